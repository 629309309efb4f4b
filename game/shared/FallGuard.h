#pragma once
// Nothing falls for ever. A body that leaves the world (through a gap between two colliders, pushed through a
// floor, dropped where nothing is below) would fall for the rest of the game, and with it whatever a chapter
// still needs. The guard watches every rigid body of its scene (those there when the scene starts, shown or
// hidden), notes where each last rested (kinematic and not in the hand, asleep, or still on something for a
// moment), and once one is below the scene's lowest ground (the bottom of its lowest static collider, less
// kMargin) puts it back where it last rested, or at the player's feet if it never rested, still, on the
// interactable layer so that the player can take it again, with a warning that names it.
//
// The scenes put one on the player's body (the player rig).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

class FallGuard : public engine::Component {
    NV_COMPONENT(FallGuard, engine::Component)

public:
    // How far below the lowest ground a body counts as lost.
    static constexpr float kMargin = 0.5f;
    // A dynamic body this slow for kStillSeconds rests where it is.
    static constexpr float kStillSpeed = 0.05f;
    static constexpr float kStillSeconds = 0.2f;

    // Below this height a body is lost; none (-infinity) in a scene without static colliders.
    float lostBelow() const { return lostBelow_; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Watched {
        engine::Ref<engine::Rigidbody> body;
        bool rested = false;
        engine::Vector3 restPosition{0};
        engine::Quaternion restRotation{1, 0, 0, 0};
        float stillFor = 0;
        // When a body held by the scene or asleep was last noted: it has not moved since unless its
        // transform (or a parent's) was written after that, so a still scene costs no pose reads.
        bool noted = false;
        std::uint64_t notedAt = 0;
    };
    void NoteRest(Watched& watched, engine::Rigidbody& body);
    void PutBack(Watched& watched, engine::Rigidbody& body);

    std::vector<Watched> watched_;
    float lostBelow_ = 0;
};

}  // namespace game
