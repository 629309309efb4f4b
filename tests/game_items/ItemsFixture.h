#pragma once
// A small house for the carried-item tests: a floor, the player as the chapter scenes build it (its
// controller names the running chapter; the interaction manager's hand anchors hang under its camera), and
// one recording double per chapter manager. The player controller and the interaction manager are switched
// off and the doubles sit on an inactive object: the tests read their fields and call them directly, and
// none of their own frame logic runs.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/chapters/TutoSceneManager.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "tests/game_items/ItemCases.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingManager.h"

namespace game_items_tests {

// Degrees between two rotations.
inline float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

using testing_support::RecordingManager;
using testing_support::Report;

class ItemsTest : public testing_support::EngineTest {
protected:
    // A frame of 1/64 s: the glide and swing times are whole numbers of frames.
    static constexpr float kDt = 1.0f / 64;
    static constexpr int FramesOf(float seconds) { return static_cast<int>(seconds * 64 + 0.5f); }
    static constexpr int kCarriedLayer = 9;
    static constexpr int kDroppedLayer = 8;

    ItemsTest();
    ~ItemsTest() override { engine::Physics::ResetSettings(); }

    void Frames(int n) { Step(n, kDt); }
    void Seconds(float s) { Frames(FramesOf(s)); }

    // An object of 0.2 units with a box collider and a dynamic body, standing on the floor at (x, z).
    static engine::GameObject& Body(const std::string& name, float x, float z);
    struct Spawned {
        engine::GameObject& object;
        engine::Component& item;
        engine::Rigidbody& body;
    };
    // The item of `row` on a Body at (x, z), past its first frame (its body fetched).
    Spawned Spawn(const ItemCase& row, float x = 1, float z = 1);
    engine::Transform& AnchorOf(const ItemCase& row) const;
    // Picks through the row (recording the item in the hand first, as the use chain does), and lets the
    // glide end when `glideToo`.
    std::optional<bool> Pick(const ItemCase& row, Spawned& s, bool glideToo = true);
    // Records the item in the hand, as the interaction manager's use chain does before or after a pick.
    void TakeIntoHand(engine::GameObject& item, const std::string& handName);
    void SetChapter(int levelNumber) { player->levelNumber = levelNumber; }
    // Destroys the recording doubles (the next frame's end removes them).
    void RemoveChapterManagers();

    engine::GameObject* camera = nullptr;
    game::PlayerController* player = nullptr;
    game::InteractionManager* hand = nullptr;
    engine::GameObject* dropButton = nullptr;
    engine::GameObject* managers = nullptr;
    std::vector<Report> reports;
};

}  // namespace game_items_tests
