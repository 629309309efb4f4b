#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Light.h"
#include "game/chapters/SpecialBoxTriggers.h"
#include "game/chapters/SpecialScriptTrigger.h"
#include "game/creatures/DogControler.h"
#include "game/creatures/DogStateComm.h"
#include "game/house/DoorManaging.h"
#include "game/house/DrawerManaging.h"
#include "game/house/LightSwitcherManaging.h"
#include "game/house/LightValueSaver.h"
#include "game/house/PhoneManaging.h"
#include "game/house/SmartHomeManaging.h"
#include "game/house/TlajaManaging.h"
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
    Vector3 to{0, 0, 0};

protected:
    void Update() override {
        Vector3 ahead = to - transform().position();
        ahead.y = 0;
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

TEST_F(HouseFixturesScene, EveryFixtureIsWiredAsItsComponentReadsIt) {
    const scenes::HouseFixtures& f = house.fixtures;
    for (const auto& door : {f.homeEntryDoor, f.backDoor, f.babyRoomDoor}) {
        ASSERT_TRUE(door);
        SCOPED_TRACE(door->name());
        EXPECT_EQ(door->gameObject().layer, 8);
        EXPECT_TRUE(door->isCloseable);
        EXPECT_FALSE(door->isLocked);
        EXPECT_TRUE(door->GetComponent<engine::Rigidbody>()->isKinematic);
        EXPECT_EQ(door->CheckProgress, door == f.homeEntryDoor);
    }
    ASSERT_TRUE(f.fridge && f.fridge->doorTR);
    EXPECT_TRUE(f.fridge->doorTR->IsChildOf(f.fridge->transform()));
    EXPECT_EQ(f.fridge->gameObject().layer, 8);
    ASSERT_EQ(f.drawers.size(), 2u);
    EXPECT_EQ(f.drawers[0]->ObjectName, "Drawer");
    EXPECT_EQ(f.drawers[1]->ObjectName, "Cupboard");
    for (const auto& drawer : f.drawers) {
        EXPECT_EQ(drawer->moveTargetTR.get(), &drawer->transform());
        EXPECT_EQ(drawer->ClosedPosition, drawer->transform().localPosition()) << "it starts closed";
    }
    ASSERT_TRUE(f.phone);
    EXPECT_NE(f.phone->GetComponent<engine::AudioSource>(), nullptr);
    EXPECT_NE(f.phone->GetComponent<engine::Animator>(), nullptr);
    EXPECT_FALSE(f.phone->ringSong.empty());
    ASSERT_EQ(f.lightSwitches.size(), 2u);
    for (const auto& lights : f.lightSwitches) EXPECT_EQ(lights->lightsControlled.size(), 1u);
    ASSERT_TRUE(f.smartHome);
    EXPECT_EQ(f.smartHome->managedLights.size(), f.internalHomeLights.size() + f.gardenLights.size());
    for (const auto& light : f.smartHome->managedLights) {
        ASSERT_TRUE(light);
        const auto* saver = light->GetComponent<game::LightValueSaver>();
        ASSERT_NE(saver, nullptr) << light->name();
        EXPECT_FLOAT_EQ(saver->savedValue, light->intensity) << light->name();
    }
    EXPECT_EQ(f.doorLocksSpot->triggerIndex, 1);
    ASSERT_EQ(f.frontWindowSpots.size(), 2u);
    EXPECT_EQ(f.frontWindowSpots[0]->otherScriptTrigger.get(), &f.frontWindowSpots[1]->gameObject());
    EXPECT_EQ(f.frontWindowSpots[1]->otherScriptTrigger.get(), &f.frontWindowSpots[0]->gameObject());
    EXPECT_EQ(f.steakForDogSpot->triggerIndex, 3);
    for (const auto& spot :
         {f.doorLocksSpot, f.frontWindowSpots[0], f.frontWindowSpots[1], f.steakForDogSpot}) {
        EXPECT_EQ(spot->gameObject().layer, 8);
        EXPECT_TRUE(spot->GetComponent<engine::Collider>()->isTrigger) << "nothing bumps into a spot";
    }
    ASSERT_EQ(f.boxTriggers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.boxTriggers[i]->index, i + 1);
        ASSERT_TRUE(f.boxTriggers[i]->boxCollider) << "taken when it starts";
        EXPECT_TRUE(f.boxTriggers[i]->boxCollider->isTrigger);
    }
    ASSERT_TRUE(f.dog && f.dogStateBox);
    EXPECT_EQ(f.dogStateBox->dogScript.get(), f.dog.get());
    EXPECT_EQ(f.dog->points.size(), 4u);
    EXPECT_EQ(f.dog->allAnimBoolsNames.size(), 7u);
    EXPECT_TRUE(f.dog->animator && f.dog->agent) << "taken when it starts";
    EXPECT_FALSE(LoggedError(""));
}

// The doors take no part in the nav mesh: from its bed the dog reaches every room of both storeys.
TEST_F(HouseFixturesScene, TheDogsNavMeshJoinsTheGardenToEveryRoom) {
    const Vector3 bed = house.fixtures.dog->transform().position();
    const struct {
        const char* room;
        Vector3 at;
    } rooms[] = {
        {"living room", {-1.2f, 0, 1.2f}},
        {"kitchen", {3.0f, 0, 0.5f}},
        {"nursery", {-5.0f, 0, 1.5f}},
        {"bedroom", {-5.6f, scenes::GreyBoxHouse::kUpperFloorY, 0.5f}},
        {"upstairs hall", {-1.0f, scenes::GreyBoxHouse::kUpperFloorY, 2.0f}},
        {"far garden", {-13.0f, 0, 9.0f}},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.room);
        std::vector<Vector3> corners;
        ASSERT_TRUE(engine::NavMesh::CalculatePath(bed, room.at, corners));
        ASSERT_FALSE(corners.empty());
        EXPECT_LT(Flat(corners.back(), room.at), 0.3f);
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
    EXPECT_LT(Body().position().z, -4.9f) << "out through the open door";

    entry.CloseThedoor();
    walker->SetEnabled(false);
    Body().SetPosition(kLivingRoom);
    game::DogControler& dog = *house.fixtures.dog;
    dog.currentDogState = game::DogState::chasingPlayer;
    bool inside = false;
    for (int frame = 0; frame < 60 * 30 && !inside; ++frame) {
        Step();
        const Vector3 at = dog.transform().position();
        inside = at.x > -3.4f && at.x < 4.9f && at.z > -2.9f && at.z < 4.4f;
    }
    EXPECT_TRUE(inside) << "the dog came in through a closed garden door";
    EXPECT_FALSE(entry.isOpened);
    EXPECT_FALSE(house.fixtures.backDoor->isOpened);
}

}  // namespace
}  // namespace house_tests
