// Where a drop lets go of what the hand holds: on the player's side of whatever stands between the eye and
// the hand (a wall, a closed door, a hedge, the floor looked down at, the ceiling looked up at), never in the
// storey below, outside the house or under the world. Each carried kind, in the scene that holds it, dropped
// through the rig's drop control in each of those places.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "game/player/InteractionManager.h"
#include "game/shared/HandNames.h"
#include "scenes/GreyBoxHouse.h"
#include "tests/support/ScenePlayFixture.h"

namespace {

using engine::Vector3;
using testing_support::CarriedThingIn;
using testing_support::CarriedThingNamed;
namespace names = game::HandNames;

constexpr float kUp = scenes::GreyBoxHouse::kUpperFloorY;
constexpr float kCeiling = kUp - 0.2f;  // the ground floor's, under the upper floor
constexpr float kOnAFloor = -0.05f;     // a resting thing's lowest point, at worst

struct Situation {
    const char* name;
    Vector3 feet;
    float yaw;
    float pitchDown;
    // Whether a thing that came to rest with this box lies on the player's side.
    std::function<bool(const engine::Bounds&)> onPlayersSide;
};

const Situation kSituations[] = {
    {"a wall ahead (the upstairs hall's north wall)",
     {0.0f, kUp, 4.18f},
     0,
     10,
     [](const engine::Bounds& b) { return b.center.z < 4.5f && b.min().y > kUp + kOnAFloor; }},
    {"the floor below (the upper floor, looking down)",
     {-1.0f, kUp, 1.4f},
     180,
     70,
     [](const engine::Bounds& b) { return b.min().y > kUp + kOnAFloor; }},
    {"looking down (the ground floor)",
     {-1.5f, 0, 2.0f},
     180,
     70,
     [](const engine::Bounds& b) { return b.min().y > kOnAFloor; }},
    {"looking up (the ground floor's ceiling)",
     {-1.5f, 0, 2.0f},
     180,
     -70,
     [](const engine::Bounds& b) { return b.min().y > kOnAFloor && b.max().y < kCeiling; }},
    {"a closed door (the entry door from inside)",
     {-0.7f, 0, -2.75f},
     180,
     10,
     [](const engine::Bounds& b) { return b.center.z > -3.075f && b.min().y > kOnAFloor; }},
    {"a hedge (the west hedge from the garden)",
     {-14.65f, 0, 1.0f},
     -90,
     10,
     [](const engine::Bounds& b) { return b.center.x > -15.0f && b.min().y > kOnAFloor; }},
};

// A small item, the long bat, the wand, the flat key card, a monster carried far ahead, a baby.
const std::string_view kKinds[] = {names::milkBottle, names::baseballBat,   names::magicWand,
                                   names::secretCard, names::littleMonster, names::none};

class DropClearance : public testing_support::ScenePlay,
                      public testing::WithParamInterface<std::tuple<std::string_view, int>> {};

std::string CaseName(const testing::TestParamInfo<std::tuple<std::string_view, int>>& info) {
    return testing_support::CaseNameOf(CarriedThingNamed(std::get<0>(info.param))) + "_" +
           std::to_string(std::get<1>(info.param));
}

}  // namespace

TEST_P(DropClearance, LetsGoOnThePlayersSide) {
    const CarriedThingIn& kind = CarriedThingNamed(std::get<0>(GetParam()));
    const Situation& at = kSituations[std::get<1>(GetParam())];
    SCOPED_TRACE(std::string(kind.object) + " dropped at " + at.name);
    engine::GameObject* held = StartHolding(kind);
    ASSERT_NE(held, nullptr);
    engine::GameObject& thing = *held;
    StandAt(at.feet, at.yaw, at.pitchDown);
    Play("press Drop");
    EXPECT_FALSE(interaction().hand().handlingAnItem());
    Play("wait 4");
    const engine::Bounds rest = SeenBounds(thing);
    EXPECT_LT(rest.min().y, at.feet.y + 1) << "it lies on the floor, not on the player's head";
    EXPECT_TRUE(at.onPlayersSide(rest))
        << "came to rest round (" << rest.center.x << ", " << rest.center.y << ", " << rest.center.z << ")";
}

INSTANTIATE_TEST_SUITE_P(EachKindInEachPlace, DropClearance,
                         testing::Combine(testing::ValuesIn(kKinds),
                                          testing::Range(0, static_cast<int>(std::size(kSituations)))),
                         CaseName);
