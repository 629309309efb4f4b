#pragma once
// A chapter scene around the player: a floor, the player and its touch canvas as the chapter scenes build
// them (tests/support/PlayerRigFixture.h), here free to walk, a dog, and a recording double of the chapter's
// manager. The scene is registered under the chapter's build index and loaded, so Awake runs
// after the whole build as in the game; a reload builds it again (`builds` counts them).
//
// The body stands at kBodyPosition facing +Z; the look-at ray of its camera passes through kTargetPoint, 1 m
// ahead at the camera's height: a target made with Target() is what the player looks at.
//
// As in the chapters, the canvas's settings panel stores the first-run walking speed and look sensitivity
// (1.8 and 90) while the scene is built, and the player reads them in its first frame; the pause panel
// covers the screen, so while it shows no control of the rig takes a touch.
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"
#include "game/chapters/SceneOneManager.h"
#include "game/chapters/SceneThreeManager.h"
#include "game/chapters/SceneTwoManager.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerController.h"
#include "game/services/MediationAdsManager.h"
#include "scenes/SceneLayers.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingManager.h"

namespace player_tests {

using testing_support::RecordingManager;
using testing_support::Report;

// What the hand holds before a case: nothing, a baby, or an item under its hand name.
struct Hand {
    enum class Kind { Empty, Baby, Item };
    Kind kind = Kind::Empty;
    std::string name;

    static Hand Empty() { return {}; }
    static Hand Baby() { return {Kind::Baby, ""}; }
    static Hand Item(std::string_view handName) { return {Kind::Item, std::string(handName)}; }
    std::string Describe() const;
};

// The members are public so that the tables of cases can reach them.
class PlayerScene : public testing_support::EngineTest {
public:
    // 20 frames a second: every delay of the player and the hand falls on a whole frame.
    static constexpr float kFrame = 0.05f;
    // On the floor: the rig's capsule ends 0.76 m below the body's origin, its camera is 0.7 m above it.
    static constexpr engine::Vector3 kBodyPosition{0, 0.76f, 0};
    static constexpr engine::Vector3 kTargetPoint{0, 1.46f, 1};
    static constexpr int kInteractable = scenes::SceneLayers::interactable;

    PlayerScene();
    ~PlayerScene() override;

    // Builds and loads the scene of chapter `levelNumber` (build index levelNumber + 2); `extra` adds to it.
    void LoadChapter(int levelNumber, std::function<void()> extra = {});
    void Frames(int n) { Step(n, kFrame); }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    // Presses the rig's button and steps the frame that sees it.
    void Press(const char* button);
    // Presses the use control as a player can. It shows only while what is looked at can be used; when it is
    // hidden, the player turns to a closed door at the side, presses while the door is in view and turns
    // back, so that the frame that sees the press finds what is ahead (or nothing).
    void PressUse();
    // Deletes the speed and sensitivity that the canvas's settings panel stored while the scene was built,
    // as before any panel has stored them; called before the first frame, when the player reads them.
    static void ForgetStoredSettings();

    // An object on the interactable layer where the player looks, with a box collider (and a kinematic body
    // when `withBody`); made at run time, so its components wake at once.
    static engine::GameObject& Target(const std::string& name = "Target", bool withBody = true);
    // Puts `hand` into the interaction manager as the use chain would leave it, with an object that carries
    // the matching component (the item component for a name, a BabyController for a baby).
    engine::GameObject* Hold(const Hand& held);
    // The component that carries the item of hand name `name`, added to `object`.
    static engine::Component& AddItem(engine::GameObject& object, std::string_view name);
    // A baby as the house makes it (ragdoll, spine, head, face, particles), from a template so that it wakes
    // once wired; its "Detection Target" collider, on the interactable layer, is centred on `at`.
    static game::BabyController& MakeBaby(const engine::Vector3& at = kTargetPoint);

    // Interstitials through the simulated mediation SDK: ready, no cool-down, one shown per request.
    game::MediationAdsManager& ReadyAds();
    static const engine::SimulatedAdMediation& Mediation();

    int builds = 0;
    std::vector<Report> reports;

    engine::GameObject* floor = nullptr;
    engine::GameObject* body = nullptr;
    game::PlayerController* player = nullptr;
    engine::GameObject* camera = nullptr;
    game::InteractionManager* hand = nullptr;
    engine::GameObject* rig = nullptr;
    engine::GameObject* interactButton = nullptr;
    engine::GameObject* dropButton = nullptr;
    engine::GameObject* standUpButton = nullptr;
    engine::GameObject* pauseButton = nullptr;
    engine::GameObject* handImage = nullptr;
    engine::GameObject* cursor = nullptr;
    engine::Text* prompt = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::Button* resumeButton = nullptr;  // on the pause panel
    engine::GameObject* gameOverPanel = nullptr;
    engine::Text* leftTrials = nullptr;
    engine::GameObject* dog = nullptr;
    engine::GameObject* managers = nullptr;     // carries the running chapter's recording manager
    engine::GameObject* guestsTable = nullptr;  // chapter one's drinks-on-table object

private:
    void Build(engine::Scene& scene, int levelNumber, const std::function<void()>& extra);
    void BuildPlayer(engine::Scene& scene, int levelNumber);
    void BuildDog();
    void BuildManagers(int levelNumber);
};

// Makers of looked-at targets for the tables of cases. Each returns the object whose component the row uses
// (for Above, the owner above the looked-at collider).
using MakeTarget = std::function<engine::GameObject&()>;

template <class C>
MakeTarget With(std::function<void(C&)> set = {}) {
    return [set]() -> engine::GameObject& {
        engine::GameObject& t = PlayerScene::Target();
        C& c = t.AddComponent<C>();
        if (set) set(c);
        return t;
    };
}
// The component on an owner object; the looked-at collider is its child (carrying `onPart`, if set).
template <class C>
MakeTarget Above(std::function<void(engine::GameObject& part)> onPart = {}) {
    return [onPart]() -> engine::GameObject& {
        engine::GameObject& owner = engine::GameObject::Create("Owner");
        owner.transform().SetPosition(PlayerScene::kTargetPoint);
        owner.AddComponent<C>();
        engine::GameObject& part = PlayerScene::Target("Part", false);
        part.transform().SetParent(&owner.transform());
        if (onPart) onPart(part);
        return owner;
    };
}
// A target carrying the item of hand name `name`.
MakeTarget Item(std::string_view name);
// A target known by its scene name (the guests' table, the surprise box, the kitchen desk, the secret
// picture), with the component the scenes give the object of that name.
MakeTarget Named(const char* name);
MakeTarget Baby(std::function<void(game::BabyController&)> set = {});

}  // namespace player_tests
