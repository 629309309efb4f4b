#pragma once
// A fresh engine with the game's build list, its own saved settings, and the physics settings put back
// afterwards (the scenes set the project's layer matrix). LoadTutorial loads the tutorial as the game does
// and runs its first frame, so that every object has awoken and started.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/storage/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace scenes_tests {

class SceneTest : public testing_support::EngineTest {
protected:
    SceneTest() {
        engine::PlayerPrefs::Reopen();
        scenes::RegisterGameScenes(engine());
    }
    ~SceneTest() override {
        engine::PlayerPrefs::Close();
        engine::Physics::ResetSettings();
    }

    void LoadTutorial() {
        auto loaded = engine().LoadSceneNow(scenes::kTutorialScene.buildIndex);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        Step();
    }

    // An object of the active scene by name or path (nullptr when there is none).
    engine::GameObject* Find(const std::string& nameOrPath) { return engine().FindObject(nameOrPath); }
};

}  // namespace scenes_tests
