#pragma once
// The player's sign-in to the platform's game services, achievements and leaderboards, each request and each
// answer recorded as an analytics event. A persistent service; nothing in the chapters calls it: its
// operations are entry points for buttons and scene events.
//
// Each answer names the achievement or score it answers, also when submissions overlap; the request event
// "AchievementSUBMITTED" is recorded before the package is asked, so it always comes before its answer's
// event. Submissions are dropped silently while the switch is off or the player is not signed in.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/sdk/GameServices.h"
#include "game/services/AchievementId.h"
#include "game/services/LeaderboardId.h"

namespace game {

class GameServicesManager : public engine::Component {
    NV_COMPONENT(GameServicesManager, engine::Component)

protected:
    void Awake() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<GameServicesManager>& m) {
        m.Bind(NV_METHOD(LoginThePlayerAtStart));
        m.Bind(NV_METHOD(ShowAchievementsUI));
        m.Bind(NV_METHOD(ShowLeaderboardsUI));
    }

    void LoginThePlayerAtStart();
    void SubmitAnAchievement(AchievementId achievement);
    void SubmitScoreToLeaderboard(std::int64_t score, LeaderboardId leaderboard);
    // The package's views, whatever the switch and the sign-in say.
    void ShowAchievementsUI();
    void ShowLeaderboardsUI();

    // The package's answers; these name the last submission.
    void OnLoginDone(bool success);
    void OnAchievementSubmitted(bool success, engine::GameServicesResult result);
    void OnScoreSubmitted(bool success, engine::GameServicesResult result);

    bool AreGameServicesON() const { return _areGameServicesON; }
    AchievementId LastAchievement() const { return lastAchievement; }
    std::int64_t LastSubmittedScore() const { return lastSubmittedScore; }

    static inline engine::Ref<GameServicesManager> instance;

    bool _areGameServicesON = true;  // set in the scene

private:
    bool MaySubmit() const;
    static void ReportAchievementAnswer(AchievementId achievement, bool success,
                                        engine::GameServicesResult result);
    static void ReportScoreAnswer(std::int64_t score, bool success, engine::GameServicesResult result);

    AchievementId lastAchievement{};
    std::int64_t lastSubmittedScore = 0;
};

}  // namespace game
