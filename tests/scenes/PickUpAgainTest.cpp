// Whatever the hand carries, dropped on any floor a player walks on, can be picked up again: the player walks
// up to it and looks at it through the rig's axes, and the look-at ray, which ends about 5 cm above the floor
// at the most the player can look down, still finds it, however flat it lies (the key card, the wand).
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/player/InteractionManager.h"
#include "tests/support/ScenePlayFixture.h"

namespace {

using testing_support::CarriedThingIn;
using testing_support::kCarriedThings;
using testing_support::kFloors;
using testing_support::Standing;

class PickUpAgain : public testing_support::ScenePlay,
                    public testing::WithParamInterface<testing_support::ThingOnFloor> {};

}  // namespace

TEST_P(PickUpAgain, AfterADropOnAnyFloor) {
    const CarriedThingIn& kind = kCarriedThings[static_cast<std::size_t>(std::get<0>(GetParam()))];
    const Standing& floor = kFloors[static_cast<std::size_t>(std::get<1>(GetParam()))];
    SCOPED_TRACE(std::string(kind.object) + " dropped on " + floor.floor);
    engine::GameObject* held = StartHolding(kind);
    ASSERT_NE(held, nullptr);
    engine::GameObject& thing = *held;
    StandAt(floor, 15);
    Play("press Drop");
    Play("wait 3");
    ASSERT_FALSE(interaction().hand().handlingAnItem());

    // What fell off the side of the stairs is reached from the floor below.
    bool reached = ReachWithTheRig(thing, kind.pickPrompt);
    if (!reached && !floor.wayDown.empty()) {
        for (const engine::Vector3& point : floor.wayDown) WalkTo(point);
        reached = ReachWithTheRig(thing, kind.pickPrompt);
    }
    ASSERT_TRUE(reached) << "the prompt shows \"" << Prompt() << "\"";
    Play("press Jump");
    Play("wait 0.4");
    EXPECT_EQ(interaction().hand().lastHandledItem().get(), &thing) << "picked up again";
}

INSTANTIATE_TEST_SUITE_P(EachThingOnEachFloor, PickUpAgain,
                         testing::Combine(testing::Range(0, static_cast<int>(kCarriedThings.size())),
                                          testing::Range(0, static_cast<int>(kFloors.size()))),
                         testing_support::ThingOnFloorName);
