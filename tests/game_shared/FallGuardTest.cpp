// Nothing falls for ever: a body that falls through the hole in the floor of a small scene comes back where
// it last rested, or to the player's feet when it never rested, still, on the interactable layer, with a
// warning that names it.
#include "game/shared/FallGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/items/MilkBottleManaging.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/shared/Layers.h"
#include "scenes/CarriedThing.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayerRigFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 0.02f;
constexpr Vector3 kOnTheFarFloor{2, 0.1f, 0};
constexpr Vector3 kOverTheHole{0, 0.5f, 0};
constexpr Vector3 kPlayerFeet{-2, 0, 0};

// Two floors 0.2 m thick with their tops at 0 and a metre-wide hole between them (x from -0.5 to 0.5); the
// player stands on the near one facing the hole and the far floor.
class FallGuardScene : public testing_support::EngineTest {
protected:
    FallGuardScene() {
        for (float x : {-3.0f, 3.0f}) {
            GameObject& floor = GameObject::Create(x < 0 ? "NearFloor" : "FarFloor");
            floor.transform().SetPosition({x, -0.1f, 0});
            floor.AddComponent<engine::BoxCollider>(Vector3(5, 0.2f, 4));
        }
        rig = testing_support::BuildPlayerRig({.position = kPlayerFeet + Vector3(0, 0.76f, 0), .yaw = 90});
    }
    ~FallGuardScene() override { engine::Physics::ResetSettings(); }

    // A crate on the default layer with a body of its own, made before the scene's first frame.
    static GameObject& Crate(const Vector3& at) {
        GameObject& crate = GameObject::Create("Crate");
        crate.transform().SetPosition(at);
        crate.AddComponent<engine::BoxCollider>(Vector3(0.2f, 0.2f, 0.2f));
        crate.AddComponent<engine::Rigidbody>().mass = 1;
        return crate;
    }
    void Seconds(double s) { Step(static_cast<int>(s / kFrame + 0.5), kFrame); }
    static bool Warned(const std::string& fragment) {
        for (const engine::LogEntry& e : engine::Log::Entries())
            if (e.level == engine::LogLevel::Warning && e.message.find(fragment) != std::string::npos)
                return true;
        return false;
    }
    game::FallGuard& Guard() const { return *rig.body().GetComponent<game::FallGuard>(); }

    testing_support::PlayerRigFixture rig;
};

}  // namespace

TEST_F(FallGuardScene, TheSceneLosesABodyBelowItsLowestGround) {
    Seconds(0.1);
    EXPECT_FLOAT_EQ(Guard().lostBelow(), -0.2f - game::FallGuard::kMargin);
}

namespace {

// A crate in the scene from its start (every body the guard watches is): resting on the far floor, then
// pushed into the hole; or never at rest, over the hole from the first frame.
struct Fall {
    const char* what;
    Vector3 start;
    bool pushedAfterARest;
    const char* backTo;
    std::function<bool(const Vector3&)> where;
};

const Fall kFalls[] = {
    {"a crate at rest, pushed into the hole", kOnTheFarFloor, true, "where it last rested",
     [](const Vector3& p) { return glm::length(p - kOnTheFarFloor) < 0.05f; }},
    {"a crate that never rested", kOverTheHole, false, "at the player's feet",
     [](const Vector3& p) {
         return p.y > -0.01f && p.y < 0.3f && p.x > kPlayerFeet.x + 0.3f && p.x < -0.5f;
     }},
};

void PrintTo(const Fall& fall, std::ostream* os) {
    *os << fall.what;
}

class FallGuardFall : public FallGuardScene, public testing::WithParamInterface<Fall> {};

}  // namespace

TEST_P(FallGuardFall, ComesBackWithinReach) {
    const Fall& c = GetParam();
    GameObject& crate = Crate(c.start);
    Seconds(3);
    if (c.pushedAfterARest) crate.transform().SetPosition(kOverTheHole);
    Seconds(3);
    const Vector3 p = crate.transform().position();
    EXPECT_TRUE(c.where(p)) << "back at (" << p.x << ", " << p.y << ", " << p.z << ")";
    EXPECT_EQ(crate.layer, game::Layers::interactable) << "the player can take it";
    EXPECT_TRUE(Warned("Crate fell below the ground of ")) << "a warning names it";
    EXPECT_TRUE(Warned(std::string("put back ") + c.backTo));
    const Vector3 still = crate.transform().position();
    Seconds(2);
    EXPECT_LT(glm::length(crate.transform().position() - still), 0.02f) << "and lies still there";
}

INSTANTIATE_TEST_SUITE_P(ThroughTheHole, FallGuardFall, testing::ValuesIn(kFalls),
                         [](const testing::TestParamInfo<Fall>& fall) {
                             return fall.param.pushedAfterARest ? std::string("AfterARest")
                                                                : std::string("NeverAtRest");
                         });

// Picked from the far floor and dropped over the hole from its edge: it goes back to where it lay before.
TEST_F(FallGuardScene, AThingDroppedIntoTheHoleGoesBackWhereItLay) {
    auto& bottle = scenes::CarriedThing<game::MilkBottleManaging>("MilkBottle", nullptr, kOnTheFarFloor,
                                                                  {0.08f, 0.2f, 0.08f}, "MilkBottle");
    rig.player().blockMovementOnly = true;
    Seconds(3);
    const Vector3 lay = bottle.transform().position();
    game::InteractionManager& hand = *rig.rig.interaction;
    bottle.Use(hand, bottle.gameObject());
    Seconds(0.4);
    ASSERT_TRUE(hand.hand().Holds("milkBottle"));
    rig.body().transform().SetPosition({-0.8f, 0.76f, 0});  // at the hole's edge, the hand over it
    rig.rig.camera->SetLocalEulerAngles({20, 0, 0});
    Seconds(0.1);
    ASSERT_TRUE(engine::TouchInput::PressButton("Drop"));
    Seconds(4);
    EXPECT_FALSE(hand.hand().handlingAnItem());
    EXPECT_LT(glm::length(bottle.transform().position() - lay), 0.05f) << "back where it lay";
    EXPECT_EQ(bottle.transform().parent(), nullptr) << "no longer under the hand";
    EXPECT_TRUE(Warned("MilkBottle fell below the ground"));
}
