/*
 * Checks when the internet monitor raises its pop-up, how the pop-up's hold on the game combines
 * with another holder's, and what ends up in the saved preferences. The fixture builds the monitor
 * on a simulated device without a connection; both share the preferences, the reachability and the
 * time scale as global state. The timed tests start the monitor through one of its two metadata
 * callbacks, let simulated seconds pass, and then read the pop-up, the time scale and the
 * preferences.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/ServersSynchronizationManager.h"
#include "game/shared/PauseKeeper.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StandInPauseOwner.h"

using game::ServersSynchronizationManager;

namespace {

// The monitor with its pop-up, on a device that goes offline at once.
class InternetMonitor : public testing_support::EngineTest {
protected:
    InternetMonitor() {
        engine::PlayerPrefs::Reopen();
        engine::GameObject& object = engine::GameObject::Create("Monitor");
        popUp_ = &engine::GameObject::Create("PopUp", &object.transform());
        monitor_ = &object.AddComponent<ServersSynchronizationManager>();
        monitor_->_serversMsgUICanvasObj = engine::Ref<engine::GameObject>(*popUp_);
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }
    ~InternetMonitor() override {
        // The time scale is global: a test that stops at a failed ASSERT while the pop-up is up
        // would otherwise leave it at 0 for the next test.
        engine::Time::timeScale = 1;
        engine::PlayerPrefs::Close();
    }
    void Seconds(double s) { RunFor(s, 1.0f / 60.0f); }

    engine::GameObject* popUp_ = nullptr;
    ServersSynchronizationManager* monitor_ = nullptr;
};

}  // namespace

// The expected values follow base / (1 + min(shown, 3)): with 600 s, one showing gives 600 / 2 =
// 300, three give 600 / 4 = 150, and seven still give 150.
TEST_F(InternetMonitor, TheThresholdShrinksWithTheShownCountDownToAQuarter) {
    struct Case {
        int shownCount;
        float threshold;
    };
    const Case kCases[] = {{0, 600}, {1, 300}, {2, 200}, {3, 150}, {7, 150}};
    for (const Case& c : kCases) {
        // For 0 nothing is written, so the first case covers preferences that hold no count yet.
        if (c.shownCount)
            engine::PlayerPrefs::SetInt(ServersSynchronizationManager::PREF_SHOWN_COUNT, c.shownCount);
        monitor_->AfterMetadataGrabbing(true, 600);
        EXPECT_FLOAT_EQ(monitor_->MonitoringThreshold(), c.threshold) << "shown " << c.shownCount;
    }
}

// The pop-up holds the game while it is up; its hiding ends that hold only, so a game the pause panel holds
// stays paused.
TEST_F(InternetMonitor, ThePopUpHoldsTheGameAndItsHidingEndsOnlyItsOwnHold) {
    auto& pausePanel = testing_support::MakeStandInPauseOwner("PausePanel");
    pausePanel.Take();
    monitor_->OnMetaDataGrabFail(true);  // on at 50 s
    // The panel already holds the game here, so the monitor has to reach its threshold while the
    // game is paused.
    Seconds(61);
    ASSERT_TRUE(monitor_->PopUpIsUp());
    EXPECT_TRUE(popUp_->activeSelf());
    EXPECT_TRUE(game::PauseKeeper::IsHeldBy(*monitor_));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ServersSynchronizationManager::PREF_SHOWN_COUNT), 1);
    pausePanel.Release();
    EXPECT_EQ(engine::Time::timeScale, 0) << "the pop-up still holds the game";
    // The panel takes its hold again before the connection returns, so that two holds exist when
    // the pop-up hides and only one may end.
    pausePanel.Take();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Seconds(1);
    EXPECT_FALSE(monitor_->PopUpIsUp());
    EXPECT_FALSE(popUp_->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0) << "the pause panel still holds the game";
    EXPECT_TRUE(engine::Log::Contains("Internet monitor: pop-up hidden, time scale 0"));
    pausePanel.Release();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(InternetMonitor, SwitchedOffWhileThePopUpIsUpItHidesThePopUpAndTheGameGoesOn) {
    monitor_->OnMetaDataGrabFail(true);
    Seconds(61);
    ASSERT_TRUE(monitor_->PopUpIsUp());
    // The pop-up has been shown once by now, so the missing count checked below means that
    // switching off removes the key.
    monitor_->AfterMetadataGrabbing(false, 0);
    EXPECT_FALSE(monitor_->MonitorIsRunning());
    EXPECT_FALSE(monitor_->PopUpIsUp());
    EXPECT_FALSE(popUp_->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(ServersSynchronizationManager::PREF_SHOWN_COUNT));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ServersSynchronizationManager::PREF_LAST_STATE), 0);
}

TEST_F(InternetMonitor, RemoteDataTwiceRunsOneMonitor) {
    // The second call must not start a second routine beside the first: with both counting to 10
    // s, the pop-up would be counted twice within the 21 s.
    monitor_->AfterMetadataGrabbing(true, 10);
    monitor_->AfterMetadataGrabbing(true, 10);
    Seconds(21);
    EXPECT_TRUE(monitor_->PopUpIsUp());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ServersSynchronizationManager::PREF_SHOWN_COUNT), 1)
        << "one routine shows the pop-up once";
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(ServersSynchronizationManager::PREF_LAST_VALUE), 10);
}
