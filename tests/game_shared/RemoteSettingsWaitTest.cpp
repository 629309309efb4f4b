/*
 * Starts a component whose routine awaits the shared wait for remote settings and stores the game
 * time at which it got through, then steps the engine in frames of 0.05 s and compares that time
 * with the expected one. The received flag is static, so the fixture resets it before and after
 * each test. A doneAt below 0 means the routine is still waiting.
 */
#include "game/shared/RemoteSettingsWait.h"

#include "engine/core/Time.h"
#include "game/shared/SpecialRemoteData.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Time;

// Records the game time at which the shared wait let it through.
class RemoteWaiter : public engine::Component {
    NV_COMPONENT(RemoteWaiter, engine::Component)

public:
    double doneAt = -1;
    void Begin() { StartRoutine(Run()); }

private:
    engine::Routine Run() {
        co_await game::WaitForRemoteSettings();
        doneAt = Time::time();
    }
};

class GameSharedRemoteSettingsWait : public testing_support::EngineTest {
protected:
    GameSharedRemoteSettingsWait() { game::SpecialRemoteData::ResetToStart(); }
    ~GameSharedRemoteSettingsWait() override { game::SpecialRemoteData::ResetToStart(); }

    RemoteWaiter& waiter = engine::GameObject::Create("Waiter").AddComponent<RemoteWaiter>();
    static constexpr float kFrame = 0.05f;
};

TEST_F(GameSharedRemoteSettingsWait, KnownSettingsStillWaitHalfASecond) {
    game::SpecialRemoteData::dataReceived = true;
    waiter.Begin();
    // Nine frames make 0.45 s, one short of the half second; the tenth completes it.
    Step(9, kFrame);
    EXPECT_LT(waiter.doneAt, 0);
    Step(1, kFrame);
    EXPECT_NEAR(waiter.doneAt, 0.5, 1e-6);
}

TEST_F(GameSharedRemoteSettingsWait, LateSettingsAreSeenAtTheNextPollOnly) {
    waiter.Begin();
    Step(40, kFrame);  // 2 s: the polls at 0 and 1.5 s found nothing
    game::SpecialRemoteData::dataReceived = true;
    Step(19, kFrame);  // 2.95 s
    EXPECT_LT(waiter.doneAt, 0);
    Step(20, kFrame);  // the poll at 3.0 s sees it, then 0.5 s more
    EXPECT_NEAR(waiter.doneAt, 3.5, 1e-6);
}

TEST_F(GameSharedRemoteSettingsWait, StandsStillWhileTheGameIsPaused) {
    game::SpecialRemoteData::dataReceived = true;
    waiter.Begin();
    Time::timeScale = 0;
    // With timeScale 0 these 100 frames add nothing to game time, so the full ten frames are still
    // needed afterwards.
    Step(100, kFrame);
    Time::timeScale = 1;
    EXPECT_LT(waiter.doneAt, 0);
    Step(10, kFrame);
    EXPECT_NEAR(waiter.doneAt, 0.5, 1e-6);
}

TEST_F(GameSharedRemoteSettingsWait, NeverEndsWithoutTheSettings) {
    waiter.Begin();
    Step(2000, kFrame);
    EXPECT_LT(waiter.doneAt, 0);
}

}  // namespace
