/*
 * Runs the real grey-box house, player rig and dog together to check who can go where. The
 * fixture's constructor registers a scene and loads it at once, so a test body begins with the
 * house built and one frame run. The first test only queries the baked nav mesh; the second moves
 * the player with Walker, then lets the dog chase.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "game/creatures/DogControler.h"
#include "game/house/DoorManaging.h"
#include "game/player/PlayerController.h"
#include "scenes/GreyBoxHouse.h"
#include "tests/support/HouseScene.h"

namespace house_tests {
namespace {

using engine::GameObject;
using engine::Vector3;

// Walks its character controller towards `to` at walking speed, as the move stick would.
class Walker : public engine::Component {
    NV_COMPONENT(Walker, engine::Component)

public:
    // Set this before enabling the component: left at its default, it would send the player to the
    // world origin.
    Vector3 to{0, 0, 0};

protected:
    void Update() override {
        Vector3 ahead = to - transform().position();
        ahead.y = 0;
        // Within 0.05 of the target the walker stands still, which also keeps a zero-length vector
        // away from normalize.
        const bool there = glm::length(ahead) < 0.05f;
        GetComponent<engine::CharacterController>()->SimpleMove(there ? Vector3(0)
                                                                      : glm::normalize(ahead) * 1.5f);
    }
};

float Flat(const Vector3& a, const Vector3& b) {
    return glm::distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
}

// The grey-box house as a chapter scene holds it, loaded like one (so its nav mesh is baked on load), with
// the player in the living room; chapter three, where the dog keeps what the scene gives it.
class HouseFixturesScene : public testing_support::EngineTest {
protected:
    static constexpr int kIndex = 60;
    static constexpr Vector3 kLivingRoom{-1.2f, 0.76f, 1.2f};

    HouseFixturesScene() {
        engine().RegisterScene(kIndex, "House", [this](engine::Scene& scene) {
            house = scenes::BuildGreyBoxHouse();
            auto& player = testing_support::BuildPlayerRig(scene, {.position = kLivingRoom}).player();
            player.levelNumber = 3;
            walker = player.gameObject().AddComponent<Walker>();
            // Kept off so the player stays in the living room until a test sets a target.
            walker->SetEnabled(false);
        });
        auto loaded = engine().LoadSceneNow(kIndex);
        EXPECT_TRUE(loaded.ok()) << loaded.error();
        Step();
    }
    engine::Transform& Body() { return walker->transform(); }

    scenes::GreyBoxHouse house;
    engine::Ref<Walker> walker;
};

// The doors take no part in the nav mesh: from its bed the dog reaches every room of both storeys.
TEST_F(HouseFixturesScene, TheDogsNavMeshJoinsTheGardenToEveryRoom) {
    const Vector3 bed = house.fixtures.dog->transform().position();
    const struct {
        const char* room;
        Vector3 at;
    } rooms[] = {
        {"living room", {-1.2f, 0, 1.2f}},
        {"kitchen", {3.0f, 0, 0.5f}},
        {"changing room", {-5.0f, 0, 1.5f}},
        {"bedroom", {-5.6f, scenes::GreyBoxHouse::kUpperFloorY, 0.5f}},
        {"upstairs hall", {-1.0f, scenes::GreyBoxHouse::kUpperFloorY, 2.0f}},
        {"gaming room", {3.0f, scenes::GreyBoxHouse::kUpperFloorY, -2.0f}},
        {"far garden", {-13.0f, 0, 9.0f}},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.room);
        std::vector<Vector3> corners;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(bed, room.at, corners));
        ASSERT_FALSE(corners.empty());
        EXPECT_LT(Flat(corners.back(), room.at), 0.3f);
        // Height is checked apart from the flat distance, so a path that ends on the storey below
        // an upstairs room does not pass.
        EXPECT_NEAR(corners.back().y, room.at.y, 0.15f);
    }
}

TEST_F(HouseFixturesScene, AClosedDoorStopsThePlayerButNotTheDog) {
    game::DoorManaging& entry = *house.fixtures.homeEntryDoor;
    Body().SetPosition({-0.7f, 0.76f, -2.0f});
    walker->to = {-0.7f, 0.76f, -5.0f};
    walker->SetEnabled(true);
    Step(120);
    EXPECT_GT(Body().position().z, -2.85f) << "through the closed entry door";
    entry.OpenTheDoor();
    Step(180);
    // The walker halts within 0.05 of z -5, at about -4.95, so -4.9 is as strict as this bound can
    // usefully be.
    EXPECT_LT(Body().position().z, -4.9f) << "out through the open door";

    entry.CloseThedoor();
    // The walker still aims outside, so it must be off before the player goes back indoors as the
    // dog's quarry.
    walker->SetEnabled(false);
    Body().SetPosition(kLivingRoom);
    game::DogControler& dog = *house.fixtures.dog;
    dog.currentDogState = game::DogState::chasingPlayer;
    bool inside = false;
    // Gives the dog up to 1800 frames and stops at the first one that finds it inside.
    for (int frame = 0; frame < 60 * 30 && !inside; ++frame) {
        Step();
        const Vector3 at = dog.transform().position();
        // A flat rectangle around the ground floor, which holds the living room spot (-1.2, 1.2);
        // height is ignored.
        inside = at.x > -3.4f && at.x < 4.9f && at.z > -2.9f && at.z < 4.4f;
    }
    EXPECT_TRUE(inside) << "the dog came in through a closed garden door";
    // Both doors must still be shut, or the dog might merely have used an open one.
    EXPECT_FALSE(entry.isOpened);
    EXPECT_FALSE(house.fixtures.backDoor->isOpened);
}

}  // namespace
}  // namespace house_tests
