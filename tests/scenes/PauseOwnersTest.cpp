// The six owners of the game's pause in chapter one's scene, with the run's persistent pop-ups over it: the
// pause panel, the settings, the hint pop-up, the rating pop-ups, the automatic-interstitial countdown and
// the internet pop-up. Whatever the order in which they take and release their holds, the game stands still
// exactly while one of them holds it, and goes on once the last one has let go.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "game/chapters/HintsManagerSCOne.h"
#include "game/player/InteractionManager.h"
#include "game/player/SettingsPanelManager.h"
#include "game/services/AdsStateManager.h"
#include "game/services/AutoInterstiPanelUI.h"
#include "game/services/MediationAdsManager.h"
#include "game/services/NewRatingManager.h"
#include "game/services/ServersSynchronizationManager.h"
#include "game/services/Settings.h"
#include "game/shared/PauseKeeper.h"
#include "scenes/InternetPopUp.h"
#include "scenes/RatingPanels.h"
#include "tests/scenes/SceneFixture.h"

namespace scenes_tests {
namespace {

using engine::Time;
using game::PauseKeeper;
using testing_support::SetOnline;

constexpr int kServicesScene = 60;  // the run's persistent services, as the consent and menu scenes make them

class PauseOwners : public SceneTest {
protected:
    PauseOwners() {
        EXPECT_TRUE(game::Settings::Load(game::Settings::DefaultFile(NORVASK_SOURCE_DIR)).ok());
        game::MediationAdsManager::s_lastInterstitialTime = 0;
        engine().RegisterScene(kServicesScene, "Services", [](engine::Scene& scene) {
            auto& monitor = engine::GameObject::Create("ServersSynchronizationManager")
                                .AddComponent<game::ServersSynchronizationManager>();
            monitor._serversMsgUICanvasObj = scenes::BuildInternetPopUp(monitor.gameObject());
            engine::GameObject::Create("MediationAdsManager").AddComponent<game::MediationAdsManager>();
            engine::GameObject::Create("AdsStateManager").AddComponent<game::AdsStateManager>();
            engine::GameObject::Create("NewRatingManager").AddComponent<game::NewRatingManager>();
            scenes::BuildRatingPopUps(scene);
        });
        EXPECT_TRUE(engine().LoadSceneNow(kServicesScene).ok());
        Step();
        game::MediationAdsManager::instance->InitMediationAds();
        RunFor(2);
        EXPECT_TRUE(game::MediationAdsManager::instance->CanShowForcedInterstitialsAdsNow());
    }
    ~PauseOwners() override { SetOnline(true); }

    // Chapter one afresh, its first frame shown, every owner's component at hand.
    void LoadChapterOne() {
        auto loaded = engine().LoadSceneNow(scenes::kChapterOneScene.buildIndex);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        Step();
        owners_ = {
            {'P', game::InteractionManager::instance.get()},
            {'S', Find("SettingsPanel")->GetComponent<game::SettingsPanelManager>()},
            {'H', game::HintsManagerSCOne::instance.get()},
            {'R', game::NewRatingManager::Instance.get()},
            {'C', game::AutoInterstiPanelUI::Instance.get()},
            {'N', game::ServersSynchronizationManager::instance.get()},
        };
        for (const auto& [name, component] : owners_) ASSERT_NE(component, nullptr) << name;
    }
    engine::Component& Owner(char name) {
        for (const auto& [owner, component] : owners_)
            if (owner == name) return *component;
        throw std::logic_error("no owner " + std::string(1, name));
    }
    // Steps frames until `done`, at most `seconds` of real time.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const double end = Time::realtimeSinceStartup() + seconds;
        while (!done() && Time::realtimeSinceStartup() < end) Step();
        return done();
    }

    // One take ('+') or release ('-') of an owner, through the entry point its button, binding or routine
    // uses (which of them a finger could reach under another panel is the panels' business, not the pause's).
    void Act(char owner, char what) {
        const bool take = what == '+';
        game::AutoInterstiPanelUI& countdown = *game::AutoInterstiPanelUI::Instance;
        game::ServersSynchronizationManager& monitor = *game::ServersSynchronizationManager::instance;
        switch (owner) {
            case 'P':  // the pause press (the rig is free: every other owner's panel would cover it), resume
                if (take) {
                    ASSERT_TRUE(engine::TouchInput::PressButton("Pause"));
                } else {
                    game::InteractionManager::instance->OnResumeGameBtnClick();
                }
                break;
            case 'S':  // the pause panel's settings button and the panel's back button
                Find("SettingsPanel")->SetActive(take);
                break;
            case 'H':
                if (take)
                    game::HintsManagerSCOne::instance->OnHintBtnClicked();
                else
                    game::HintsManagerSCOne::instance->OnCloseHintPanelBtnClick();
                break;
            case 'R':  // a rate-us button's star pop-up, closed with no star
                if (take)
                    game::NewRatingManager::Instance->RequestGameRating(
                        game::RateUsBtnActionSettings{game::RateUsBtnActionType::Open_Standard_PopUp});
                else
                    game::NewRatingManager::Instance->OnSubmitRatingBtnClicked();
                break;
            case 'C':  // a cycle of one second comes to its countdown; the forced interstitial ends
                if (take) {
                    countdown.SetAutoShowAdsInterval(1);
                    countdown.LaunchAutoAdsSystem();
                }
                ASSERT_TRUE(
                    StepUntil([&] { return countdown._AutoAdsCountdownPanelObj->activeSelf() == take; }, 15));
                break;
            case 'N':  // the network drops with the monitor on past its threshold; it comes back
                SetOnline(!take);
                if (take) monitor.AfterMetadataGrabbing(true, 0);
                ASSERT_TRUE(StepUntil([&] { return monitor.PopUpIsUp() == take; }, 1));
                break;
        }
        Step();
    }

    // Plays `order` ("C+ N+ C- N-"), checking after each step who holds the game and that it stands still
    // exactly while someone does; at the end the game moves again.
    void Play(const std::string& order) {
        LoadChapterOne();
        std::set<char> held;
        std::istringstream steps(order);
        for (std::string step; steps >> step;) {
            SCOPED_TRACE(step);
            Act(step[0], step[1]);
            if (step[1] == '+')
                held.insert(step[0]);
            else
                held.erase(step[0]);
            for (const auto& [name, component] : owners_)
                EXPECT_EQ(PauseKeeper::IsHeldBy(*component), held.count(name) == 1) << name;
            EXPECT_EQ(Time::timeScale, held.empty() ? 1.0f : 0.0f);
            const double gameTime = Time::time();
            Step();
            EXPECT_EQ(Time::time() > gameTime, held.empty())
                << "game time moves exactly while nobody holds it";
        }
        EXPECT_FALSE(PauseKeeper::IsHeld());
        // No new cycle comes between the end and the next row.
        game::AutoInterstiPanelUI::Instance->SetAutoShowAdsInterval(3600);
        game::AutoInterstiPanelUI::Instance->LaunchAutoAdsSystem();
        game::ServersSynchronizationManager::instance->AfterMetadataGrabbing(false, 0);
    }

    std::vector<std::pair<char, engine::Component*>> owners_;
};

// P the pause panel, S the settings, H the hint pop-up, R the rating pop-ups, C the countdown, N the internet
// pop-up. The countdown opens only over a game nobody holds, and the pause press only on a free rig.
TEST_F(PauseOwners, EveryOrderOfTakesAndReleasesStopsTheGameExactlyWhileAHoldIsKept) {
    struct Case {
        const char* what;
        const char* order;
    };
    const Case kCases[] = {
        {"the countdown ends under the internet pop-up, which then goes", "C+ N+ C- N-"},
        {"the internet pop-up goes before the countdown ends", "C+ N+ N- C-"},
        {"every owner but the countdown, let go in the order taken", "P+ S+ H+ R+ N+ P- S- H- R- N-"},
        {"every owner but the countdown, let go last taken first", "P+ S+ H+ R+ N+ N- R- H- S- P-"},
        {"the countdown under four pop-ups", "C+ H+ R+ S+ N+ C- N- S- R- H-"},
        {"the pause panel's rate-us button, and the network drops on the way", "P+ R+ N+ P- R- N-"},
        {"the settings outlast the pause panel under them", "P+ S+ P- N+ S- N-"},
        {"a second take and a release without a hold", "R- H+ H+ R+ H- H- R- R-"},
        {"the countdown after a pause", "P+ P- C+ C-"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Play(c.order);
    }
}

// The fault as it was found: the countdown stops the game, the network drops and the internet pop-up comes
// up, the countdown ends, the network returns. The game must move again, with nothing paused and resumed.
TEST_F(PauseOwners, TheCountdownAndTheInternetPopUpInterleavedLeaveTheGameMoving) {
    LoadChapterOne();
    game::AutoInterstiPanelUI& countdown = *game::AutoInterstiPanelUI::Instance;
    Act('C', '+');
    Act('N', '+');
    Act('C', '-');
    EXPECT_EQ(Time::timeScale, 0) << "the internet pop-up is still up";
    Act('N', '-');
    EXPECT_FALSE(countdown._AutoAdsCountdownPanelObj->activeSelf());
    EXPECT_EQ(Time::timeScale, 1);
    const double gameTime = Time::time();
    Step(60);
    EXPECT_NEAR(Time::time() - gameTime, 1, 1e-3);
}

// A scene load takes along the holds of the owners that went with the old scene; a persistent pop-up that
// is still up keeps holding the game in the new one.
TEST_F(PauseOwners, ASceneLoadDropsTheHoldsOfTheOwnersThatWentWithTheOldScene) {
    LoadChapterOne();
    Act('P', '+');
    Act('H', '+');
    Act('N', '+');
    LoadChapterOne();
    EXPECT_EQ(Time::timeScale, 0) << "the internet pop-up is still up";
    EXPECT_TRUE(PauseKeeper::IsHeldBy(Owner('N')));
    Act('N', '-');
    EXPECT_FALSE(PauseKeeper::IsHeld());
    EXPECT_EQ(Time::timeScale, 1);

    Act('C', '+');
    Act('S', '+');
    LoadChapterOne();
    EXPECT_FALSE(PauseKeeper::IsHeld());
    EXPECT_EQ(Time::timeScale, 1) << "the countdown and the settings went with their scene";
}

}  // namespace
}  // namespace scenes_tests
