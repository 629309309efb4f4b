#pragma once
// The poses chapter three's design fixes as numbers: where its manager puts the babies, the player and the
// tigers. They stay numbers in the code, here, so that the chapter's scene is laid out round them (the big
// bed under the girls' places, the prison shield on the scared player, the living room under the healed
// babies); the way points of the girls and of a healed baby, and the player's place in the secret room, are
// the scene's own and come as marker transforms. World positions unless named local.
#include "engine/core/Math.h"

namespace game::ChapterThreePoses {

// The clown baby boy in the neighbours' cage, under the cage.
inline constexpr engine::Vector3 inCageLocalPosition{-0.127f, 0.155f, -0.475f};
inline constexpr engine::Vector3 inCageLocalEuler{0, -110, 0};

// The girls on the big bed, under `babiesOnBedParentTR`.
inline constexpr engine::Vector3 clownGirlOnBedLocalPosition{-2.82f, 2.788f, 0.39f};
inline constexpr engine::Vector3 clownGirlOnBedLocalEuler{0, 162, 0};
inline constexpr engine::Vector3 blueGirlOnBedLocalPosition{-2.46f, 2.775f, 0.48f};
inline constexpr engine::Vector3 blueGirlOnBedLocalEuler{0, 165, 0};

// The horror surprise: where the player is turned to, where the girls stand (still under the bed), the
// centre the tigers circle (above the player) and the tigers round it, in the order they come.
inline constexpr engine::Vector3 scaredPlayerPosition{-1.27f, 3.3f, 1.44f};
inline constexpr engine::Vector3 scaredPlayerEuler{0, -85, 0};
inline constexpr engine::Vector3 clownGirlScaryLocalPosition{-1.55f, 3.43f, 1.22f};
inline constexpr engine::Vector3 blueGirlScaryLocalPosition{-1.53f, 3.38f, 1.78f};
inline constexpr engine::Vector3 tigersCentreRise{0, 0.2f, 0};
struct TigerPlace {
    engine::Vector3 localPosition;
    engine::Vector3 localEuler;
};
inline constexpr TigerPlace tigerPlaces[] = {
    {{-0.95f, 0, 0}, {0, -90, 0}},
    {{0, 0, 0.95f}, {0, 0, 0}},
    {{0, 0, -0.95f}, {0, 180, 0}},
    {{0.95f, 0, 0}, {0, 90, 0}},
};

// Where the babies wait, out of the house, from the player's way out of the secret room to the last cut
// scene.
inline constexpr engine::Vector3 farAway{100, 100, 100};
// The player's turn once carried into the secret room.
inline constexpr engine::Vector3 inSecretRoomEuler{0, -90, 0};

// Where each healed baby is set back, by its model: the boy and the blue girl on the living room's floor,
// the clown girl in the high chair.
struct HealedPlace {
    engine::Vector3 position;
    engine::Vector3 euler;
    const char* state;
};
inline constexpr HealedPlace clownBoyHealed{{-1.05f, 0.095f, 3.203f}, {0, 180, 0}, "StayOnGround"};
inline constexpr HealedPlace clownGirlHealed{{1.87f, 0.535f, 0.92f}, {0, 0, 0}, "SitOnTable"};
inline constexpr HealedPlace blueGirlHealed{{-1.867f, 0.1f, 3.197f}, {0, 180, 0}, "StayOnGround"};

// The horror babies behind the player in the last cut scene.
inline constexpr engine::Vector3 clownBoyBehindPlayer{9.44f, 0.94f, -0.54f};
inline constexpr engine::Vector3 clownGirlBehindPlayer{10.02f, 1.05f, -0.16f};
inline constexpr engine::Vector3 blueGirlBehindPlayer{8.85f, 0.95f, -0.83f};

}  // namespace game::ChapterThreePoses
