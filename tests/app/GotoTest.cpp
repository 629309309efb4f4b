#include <sstream>
#include <string>
#include <tuple>

#include "app/ScriptDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScenePlayFixture.h"

using namespace engine;

namespace {

constexpr int kInteractable = 8;

GameObject& Box(const char* name, Vector3 position, Vector3 size, int layer = 0) {
    auto& o = GameObject::Create(name);
    o.layer = layer;
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider>().size = size;
    return o;
}

// A room with a table against the far wall and a bottle on it; the player starts at the door, facing away.
class Goto : public testing_support::EngineTest {
public:
    Goto() {
        Box("Floor", {0, -0.05f, 0}, {10, 0.1f, 10});
        Box("BackWall", {0, 1.5f, 2.1f}, {10, 3, 0.2f});
        Box("Table", {0, 0.4f, 1.5f}, {1.2f, 0.8f, 0.8f});
        bottle = &Box("MilkBottle", {0, 0.9f, 1.6f}, {0.1f, 0.2f, 0.1f}, kInteractable);
        Box("Vase", {2, 0.3f, -1}, {0.3f, 0.6f, 0.3f}, kInteractable);

        auto& body = GameObject::Create("Player");
        body.transform().SetPosition({0, 1, -4});
        body.transform().SetEulerAngles({0, 180, 0});
        auto& controller = body.AddComponent<CharacterController>();
        controller.height = 1.8f;
        controller.radius = 0.3f;
        player = &body.AddComponent<game::PlayerController>();
        auto& camera = GameObject::Create("Camera", &body.transform());
        camera.transform().SetLocalPosition({0, 0.7f, 0});
        looker = &camera.AddComponent<game::InteractionManager>();
        player->cameraTransform = Ref<Transform>(camera.transform());
        player->clampXaxis = {-80, 80};  // the scenes set the look range; the built-in one is flat
        looker->interactLayers = LayerMask::Of({kInteractable});
        game::PlayerController::instance = Ref<game::PlayerController>(player);
        game::InteractionManager::instance = Ref<game::InteractionManager>(looker);
        Step();
    }
    ~Goto() override {
        game::PlayerController::instance.reset();
        game::InteractionManager::instance.reset();
    }

    GameObject* LookedAt() {
        RaycastHit hit;
        auto& camera = looker->transform();
        if (!Physics::Raycast(camera.position(), camera.forward(), 1.5f, LayerMask::Of({kInteractable}), hit))
            return nullptr;
        return hit.gameObject();
    }

    GameObject* bottle = nullptr;
    game::PlayerController* player = nullptr;
    game::InteractionManager* looker = nullptr;
    std::ostringstream out;
};

}  // namespace

TEST_F(Goto, LeavesThePlayerOnTheFloorFacingTheObjectSoTheCameraRayHitsIt) {
    app::ScriptDriver driver(engine(), out);
    ASSERT_TRUE(driver.RunLine("goto MilkBottle", 1)) << out.str();
    EXPECT_EQ(LookedAt(), bottle);
    const Vector3 p = player->transform().position();
    EXPECT_LT(p.z, 1.1f) << "in front of the table, not on it or in it";
    EXPECT_NEAR(p.y, 0.9f, 0.15f) << "standing on the floor";
    EXPECT_NE(out.str().find("[goto] MilkBottle from"), std::string::npos);

    ASSERT_TRUE(driver.RunLine("goto Vase", 2));
    EXPECT_EQ(LookedAt()->name, "Vase");
}

TEST_F(Goto, FailsClearlyForAnObjectThatCannotBeSeenOrDoesNotExist) {
    Box("Lamp", {0, 6, 0}, {0.2f, 0.2f, 0.2f}, kInteractable);  // out of reach of the look-at ray
    app::ScriptDriver driver(engine(), out);
    const Vector3 start = player->transform().position();
    auto buried = driver.RunLine("goto Lamp", 1);
    ASSERT_FALSE(buried);
    EXPECT_NE(buried.error().find("no place in front of Lamp"), std::string::npos) << buried.error();
    EXPECT_EQ(player->transform().position(), start) << "a failed goto leaves the player where it was";
    EXPECT_FALSE(driver.RunLine("goto Nowhere", 2));
}

// A shelf over the first place in front of the table, at head height: the floor and path rays pass under it,
// but the capsule would stand in it and the next move push the player out. Another place is chosen.
TEST_F(Goto, PassesOverAPlaceWhereThePlayersCapsuleWouldStandInFurniture) {
    Box("Shelf", {0, 1.65f, 0.8f}, {0.4f, 0.2f, 0.4f});
    app::ScriptDriver driver(engine(), out);
    ASSERT_TRUE(driver.RunLine("goto MilkBottle", 1)) << out.str();
    const Vector3 p = player->transform().position();
    const float radius = 0.3f;
    const bool apart = std::abs(p.x) > 0.2f + radius || std::abs(p.z - 0.8f) > 0.2f + radius;
    EXPECT_TRUE(apart) << "the capsule at (" << p.x << ", " << p.z << ") overlaps the shelf";
    EXPECT_EQ(LookedAt(), bottle);
}

namespace {

using testing_support::CarriedThingIn;
using testing_support::kCarriedThings;
using testing_support::kFloors;

// `goto` in the game's own scenes: after it, and the one frame it steps, the prompt offers what it went to,
// from a place a player stands (on a floor, looking no further than the look range, its capsule clear of
// anything the next frame would push).
class GotoInTheScenes : public testing_support::ScenePlay {
protected:
    // Goes to `object`, and says what is wrong with where it stood, or "".
    std::string GoTo(engine::GameObject& object, std::string_view prompt) {
        const std::string line = "goto \"" + object.path() + "\"";
        Play(line);
        if (testing::Test::HasFatalFailure()) return line + " failed";
        game::PlayerController& p = player();
        const auto* capsule = p.GetComponent<engine::CharacterController>();
        if (!capsule || !capsule->isGrounded()) return "the player does not stand on a floor";
        if (-p.pitchAccumulator > 70.01f || -p.pitchAccumulator < -70.01f)
            return "looks " + std::to_string(-p.pitchAccumulator) + " degrees down, past the look range";
        const engine::Vector3 before = object.transform().position();
        Play("wait 0.05");
        if (glm::length(object.transform().position() - before) > 0.01f) return "the capsule pushed it away";
        if (!UseShown() || Prompt() != prompt) return "the prompt shows \"" + Prompt() + "\"";
        return "";
    }
};

class GotoADroppedThing : public GotoInTheScenes,
                          public testing::WithParamInterface<testing_support::ThingOnFloor> {};

}  // namespace

TEST_P(GotoADroppedThing, FindsItWhereverItLies) {
    const CarriedThingIn& kind = kCarriedThings[static_cast<std::size_t>(std::get<0>(GetParam()))];
    const testing_support::Standing& floor = kFloors[static_cast<std::size_t>(std::get<1>(GetParam()))];
    SCOPED_TRACE(std::string(kind.object) + " dropped on " + floor.floor);
    engine::GameObject* found = StartHolding(kind);
    ASSERT_NE(found, nullptr);
    StandAt(floor, 15);
    Play("press Drop");
    Play("wait 3");
    // From somewhere else in the house.
    StandAt(kFloors[(std::get<1>(GetParam()) + 1) % kFloors.size()]);
    if (engine().activeScene().FindAll(found->name).size() > 1) found->name += " (dropped)";  // for `goto`
    EXPECT_EQ(GoTo(*found, kind.pickPrompt), "");
}

INSTANTIATE_TEST_SUITE_P(EachThingOnEachFloor, GotoADroppedThing,
                         testing::Combine(testing::Range(0, static_cast<int>(kCarriedThings.size())),
                                          testing::Range(0, static_cast<int>(kFloors.size()))),
                         testing_support::ThingOnFloorName);

// Hung on the ground floor's walls, higher than the upper floor's height above a spot would let a probe from
// above find the ground floor: from either storey, `goto` stands the player on the ground floor under them.
TEST_F(GotoInTheScenes, ReachesWhatHangsHighOnTheGroundFloor) {
    struct Case {
        const char* object;
        float raisedTo;  // 0: where the scene hangs it
        const char* prompt;
    };
    const Case cases[] = {
        {"SmartHomePanel", 0, "Switch All House Lights"},
        {"LightSwitch_Kitchen", 1.6f, "Switch OFF lights"},
        {"FrontWindow (1)", 1.5f, "Look through the window"},
    };
    Start(scenes::kChapterTwoScene.buildIndex);
    for (const Case& c : cases) {
        engine::GameObject* object = Find(c.object);
        ASSERT_NE(object, nullptr);
        if (c.raisedTo > 0) {
            engine::Vector3 at = object->transform().position();
            object->transform().SetPosition({at.x, c.raisedTo, at.z});
        }
        for (int from : {0, 1}) {
            SCOPED_TRACE(std::string(c.object) + " from " + kFloors[static_cast<std::size_t>(from)].floor);
            StandAt(kFloors[static_cast<std::size_t>(from)]);
            EXPECT_EQ(GoTo(*object, c.prompt), "");
            EXPECT_LT(player().transform().position().y, 1) << "on the ground floor";
        }
    }
}

// A drawer's front is aimed at, not the middle of the drawer and what lies in it.
TEST_F(GotoInTheScenes, AimsAtTheObjectsOwnColliderNotItsChildren) {
    Start(scenes::kChapterOneScene.buildIndex);
    engine::GameObject* drawer = Find("KitchenDrawer");
    ASSERT_NE(drawer, nullptr);
    // Something long lies in the kitchen's drawer (open, so that it can be taken out again).
    engine::GameObject& spoon = engine::GameObject::Create("Ladle", &drawer->transform());
    spoon.transform().SetLocalPosition({0.25f, 0.0f, -0.6f});
    spoon.AddComponent<engine::BoxCollider>(engine::Vector3(0.05f, 0.05f, 1.0f));
    StandAt(kFloors[0]);
    EXPECT_EQ(GoTo(*drawer, "Open The Drawer"), "");
}

// The bat dropped on the floor across the place from which the key card, dropped beyond it, is seen best: the
// bat lies lower than the step the capsule climbs, but the capsule stood on it would push it away in the next
// frame, so `goto` stands the player beside it.
TEST_F(GotoInTheScenes, NeverStandsOnABodyTheNextFrameWouldPush) {
    Start(scenes::kChapterThreeScene.buildIndex);
    engine::GameObject* card = Find("SecretKeyCard");
    engine::GameObject* bat = Find("BaseballBat");
    ASSERT_TRUE(card && bat);
    TakeIntoHand(*card);
    StandAt(kFloors[0], 15);
    Play("press Drop");
    Play("wait 3");
    const engine::Vector3 lies = card->transform().position();
    TakeIntoHand(*bat);
    StandAt(kFloors[0], 15);
    Play("press Drop");
    bat->transform().SetPositionAndRotation({lies.x, 0.05f, lies.z + 0.6f}, engine::Euler({0, 90, 0}));
    Play("wait 1.2");  // lying still, not yet asleep
    StandAt(kFloors[0]);
    EXPECT_EQ(GoTo(*card, "Pick the Card"), "");
    // The player's own capsule, as the physics sees it, does not overlap the bat.
    const auto& capsule = *player().GetComponent<engine::CharacterController>();
    const engine::Vector3 centre = player().transform().position() + capsule.center;
    const engine::Vector3 half(0, capsule.height * 0.5f - capsule.radius, 0);
    std::vector<engine::Collider*> touched;
    engine::Physics::OverlapCapsule(centre - half, centre + half, capsule.radius,
                                    engine::LayerMask::Everything(), touched,
                                    engine::QueryTriggerInteraction::Ignore);
    for (const engine::Collider* c : touched)
        EXPECT_NE(&c->gameObject(), bat) << "the capsule stands clear of the bat";
}

// The diaper dropped behind a player who faces the changing room's first drawer, open: from the side the
// player comes from, the place nearest the diaper puts the capsule into the drawer's front at knee height,
// between the heights a few probes would look at.
TEST_F(GotoInTheScenes, NeverStandsWhereAnOpenDrawerWouldPushThePlayer) {
    Start(scenes::kChapterOneScene.buildIndex);
    engine::GameObject* diaper = Find("Diaper");
    ASSERT_NE(diaper, nullptr);
    Play("goto ChangingRoomDrawer_1");
    Play("press Jump");
    Play("wait 0.5");
    TakeIntoHand(*diaper);
    Play("press Drop");
    diaper->transform().SetPositionAndRotation({-6.31f, 0.07f, 2.73f}, engine::Euler({90, 333.6f, 0}));
    Play("wait 1.5");
    StandAt({-6.61f, 0, 3.01f}, 8.2f, 70);
    EXPECT_EQ(GoTo(*diaper, "Pick the Diaper"), "");
    EXPECT_LT(glm::length(player().GetComponent<engine::CharacterController>()->velocity()), 0.01f)
        << "the player stands where it was put";
}
