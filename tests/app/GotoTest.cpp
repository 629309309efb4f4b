#include <sstream>

#include "app/ScriptDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "tests/support/EngineFixture.h"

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
