#pragma once
// What the house-fixture tests share: a fresh engine stepped at 20 frames a second, the player as a chapter
// scene holds it (named and tagged "Player", a character controller that the test moves by hand, the player
// controller carrying the chapter number), recording doubles of the three chapter managers, and a way to walk
// the player into a trigger volume and out again.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/player/PlayerController.h"
#include "tests/support/AudioPlays.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayerRigFixture.h"
#include "tests/support/RecordingManager.h"

namespace house_tests {

// One report as a chapter manager received it: chapter, group, stone and the step it stood at.
using Report = testing_support::SteppedReport;
using Reports = std::vector<Report>;
template <class Manager, int Chapter>
using RecordingChapter = testing_support::RecordingManager<Manager, Chapter, Report>;
using testing_support::Played;

class HouseTest : public testing_support::EngineTest {
protected:
    static constexpr float kFrame = 0.05f;
    static constexpr engine::Vector3 kAway{40, 0.76f, 40};

    HouseTest() {
        engine::PlayerPrefs::Reopen();
        for (const char* item : {"DoorOPEN", "DoorCLOSE", "PickingItem", "dogBark"})
            engine::AudioCatalogue::Register(item, 1);
        player = testing_support::BuildPlayerRig({.position = kAway}).rig.controller;  // placed by the tests
        one = RecordingChapter<game::SceneOneManager, 1>::Add(engine::GameObject::Create("SceneOneManager"),
                                                              &reports);
        two = RecordingChapter<game::SceneTwoManager, 2>::Add(engine::GameObject::Create("SceneTwoManager"),
                                                              &reports);
        three = RecordingChapter<game::SceneThreeManager, 3>::Add(
            engine::GameObject::Create("SceneThreeManager"), &reports);
    }
    ~HouseTest() override { engine::PlayerPrefs::Close(); }

    void Frames(int n) { Step(n, kFrame); }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    // The running chapter and the step its manager stands at (chapters one to three).
    void RunChapter(int levelNumber, int step = 1) {
        player->levelNumber = levelNumber;
        for (game::ChapterManager* m :
             {static_cast<game::ChapterManager*>(one.get()), static_cast<game::ChapterManager*>(two.get()),
              static_cast<game::ChapterManager*>(three.get())})
            if (m) m->levelStepCount = step;
    }

    // A trigger box at `at` (2 m across), made at run time.
    static engine::GameObject& Volume(const std::string& name, const engine::Vector3& at) {
        auto& volume = engine::GameObject::Create(name);
        volume.transform().SetPosition(at);
        volume.AddComponent<engine::BoxCollider>(engine::Vector3(2, 2, 2)).isTrigger = true;
        return volume;
    }
    // `body` steps into the volume for a frame, then goes away again for a frame.
    void PassThrough(const engine::GameObject& volume, engine::GameObject& body) {
        body.transform().SetPosition(volume.transform().position());
        Frames(1);
        body.transform().SetPosition(kAway);
        Frames(1);
    }
    void PassThrough(const engine::GameObject& volume) { PassThrough(volume, player->gameObject()); }

    Reports reports;
    engine::Ref<game::PlayerController> player;
    engine::Ref<RecordingChapter<game::SceneOneManager, 1>> one;
    engine::Ref<RecordingChapter<game::SceneTwoManager, 2>> two;
    engine::Ref<RecordingChapter<game::SceneThreeManager, 3>> three;
};

}  // namespace house_tests
