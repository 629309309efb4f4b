#pragma once
// What the chapter tests share: a fresh engine with the remote data and the interstitial clock of a new run,
// the analytics events recorded so far, and the scene pieces a chapter manager expects (objective lines with
// their animators, panels, the touch rig, the player, the babies), made as a scene builder makes them.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Rig.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/babies/BabyController.h"
#include "game/chapters/ChapterManager.h"
#include "game/player/PlayerController.h"
#include "game/services/MediationAdsManager.h"
#include "game/shared/SpecialRemoteData.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayerRigFixture.h"

namespace chapter_tests {

using Event = std::pair<std::string, std::string>;  // name, value

// The analytics events recorded since the engine started, in order.
inline std::vector<Event> Events() {
    std::vector<Event> out;
    const auto& analytics = dynamic_cast<const engine::SimulatedAnalytics&>(engine::Sdk::analytics());
    for (const auto& e : analytics.events()) out.emplace_back(e.name, e.value.value_or(""));
    return out;
}
inline std::vector<Event> EventsNamed(const std::string& name) {
    std::vector<Event> out;
    for (auto& e : Events())
        if (e.first == name) out.push_back(e);
    return out;
}

// Every error logged so far, one a line.
inline std::string LoggedErrors() {
    std::string out;
    for (const auto& e : engine::Log::Entries())
        if (e.level == engine::LogLevel::Error) out += e.message + "\n";
    return out;
}

class ChapterTest : public testing_support::EngineTest {
protected:
    // 20 frames a second: the chapters' delays fall on whole frames.
    static constexpr float kFrame = 0.05f;

    // The saved progress lives in this test's data folder.
    ChapterTest() {
        ResetRun();
        engine::PlayerPrefs::Reopen();
    }
    ~ChapterTest() override {
        ResetRun();
        engine::PlayerPrefs::Close();
    }

    static void ResetRun() {
        game::SpecialRemoteData::ResetToStart();
        game::MediationAdsManager::s_lastInterstitialTime = 0;
    }
    void Frames(int n) { Step(n, kFrame); }
    // The mediation SDK started with an interstitial loaded, and a manager that uses it without a cool-down
    // unless the test sets one.
    game::MediationAdsManager& ReadyAds() {
        auto& ads = engine::GameObject::Create("MediationAds").AddComponent<game::MediationAdsManager>();
        engine::Sdk::mediation().Init("test-app-key", {engine::MediationAdUnit::Interstitial});
        Frames(25);  // the SDK's start
        engine::Sdk::mediation().LoadInterstitial();
        Frames(15);  // the load
        EXPECT_TRUE(engine::Sdk::mediation().IsInterstitialReady());
        ads.SetAreAdsInitialized(true);
        ads.SetInterstitialsCooldown(0);
        return ads;
    }
    static const engine::SimulatedAdMediation& Mediation() {
        return dynamic_cast<const engine::SimulatedAdMediation&>(engine::Sdk::mediation());
    }
    // Steps until `seconds` of game time have passed (at the test's frame rate).
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
};

// An objective line or sub-line: a text with the "OnDuty" animator.
inline engine::Text& MakeLine(const std::string& name, engine::Transform* parent) {
    auto& object = engine::GameObject::Create(name, parent);
    object.AddComponent<engine::Animator>();
    return object.AddComponent<engine::Text>(name);
}

// Lines [k] with subLines[k] sub-lines each; line 0 and every sub-line 0 start active, the rest inactive.
inline std::vector<engine::Ref<engine::Text>> MakeObjectives(const std::vector<int>& subLines) {
    auto& root = engine::GameObject::Create("Objectives");
    std::vector<engine::Ref<engine::Text>> lines;
    for (int k = 0; k < static_cast<int>(subLines.size()); ++k) {
        engine::Text& line = MakeLine("Line " + std::to_string(k), &root.transform());
        for (int i = 0; i < subLines[static_cast<std::size_t>(k)]; ++i)
            MakeLine("Line " + std::to_string(k) + "." + std::to_string(i), &line.transform())
                .gameObject()
                .SetActive(i == 0);
        line.gameObject().SetActive(k == 0);
        lines.emplace_back(line);
    }
    return lines;
}

inline bool OnDuty(const engine::Ref<engine::Text>& line) {
    return line->gameObject().GetComponent<engine::Animator>()->GetBool("OnDuty");
}
inline bool AnimatorOn(const engine::Ref<engine::Text>& line) {
    return line->gameObject().GetComponent<engine::Animator>()->enabled();
}
inline engine::Ref<engine::Text> Sub(const engine::Ref<engine::Text>& line, int i) {
    return line->transform().GetChild(i).gameObject().GetComponent<engine::Text>();
}

// The player as the scene's rig builder makes it, standing still.
inline game::PlayerController& MakePlayer(engine::Scene& scene) {
    return testing_support::BuildPlayerRig(scene).player();
}

// A baby with the parts it reads when it wakes: spine bones, its animator, its face and its head rig.
inline game::BabyController& MakeBaby(const std::string& name) {
    auto& object = engine::GameObject::Create(name);
    object.SetActive(false);  // wired before it wakes, as a scene builder does
    object.AddComponent<engine::Animator>();
    auto& baby = object.AddComponent<game::BabyController>();
    auto bone = [&](const char* part) -> engine::Transform& {
        return engine::GameObject::Create(name + " " + part, &object.transform()).transform();
    };
    baby.spine = bone("Spine");
    baby.spineOne = bone("Spine1");
    baby.spineTwo = bone("Spine2");
    baby.headRigTR = bone("Head");
    baby.faceSkinnedMR = engine::GameObject::Create(name + " Face", &object.transform())
                             .AddComponent<engine::SkinnedMeshRenderer>(6);
    baby.additionalRig =
        engine::GameObject::Create(name + " Rig", &object.transform()).AddComponent<engine::Rig>();
    object.SetActive(true);
    return baby;
}

// The scene objects of the frame, wired into `m`.
inline void WireFrame(game::ChapterManager& m, const std::vector<int>& subLines) {
    m.allGroups = MakeObjectives(subLines);
    m.introPanel = engine::GameObject::Create("IntroPanel");
    m.instructionsPanel = engine::GameObject::Create("InstructionsPanel");
    m.levelWinPanel = engine::GameObject::Create("LevelWinPanel");
    m.levelWinPanel->SetActive(false);
    m.touchControlsRig = engine::GameObject::Create("TouchControlsRig");
    m.blackPanelForAnim = engine::GameObject::Create("BlackPanel");
    m.clownBabyGirl = MakeBaby("ClownBabyGirl");
    m.clownBabyBoy = MakeBaby("ClownBabyBoy");
    m.blueBabyGirl = MakeBaby("BlueBabyGirl");
}

}  // namespace chapter_tests
