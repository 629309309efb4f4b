#pragma once
// The simulated game-services package: login, achievement and score answers come after the profile's delays
// with the profile's results (per achievement where the profile names one); a submission while logged out
// answers NotLoggedIn. Submissions and the views opened are kept for tests and the console.
#include <cstdint>
#include <vector>

#include "engine/sdk/GameServices.h"
#include "engine/sdk/SimulationProfile.h"
#include "engine/sdk/SimulationScheduler.h"

namespace engine {

class SimulatedGameServices : public GameServices {
public:
    struct Submission {
        int id;  // achievement or leaderboard
        std::int64_t score;
        GameServicesResult result;
    };

    SimulatedGameServices(SimulationScheduler& scheduler, const SimulationProfile::Games& profile)
        : scheduler_(scheduler), profile_(profile) {}

    void LogIn(SdkCallback<bool> onDone) override;
    bool isLoggedIn() const override { return loggedIn_; }
    void SubmitAchievement(int achievementId, Submitted onDone) override;
    void SubmitScore(std::int64_t score, int leaderboardId, Submitted onDone) override;
    void ShowAchievementsUI() override { ++achievementViews_; }
    void ShowLeaderboardsUI() override { ++leaderboardViews_; }

    const std::vector<Submission>& achievements() const { return achievements_; }
    const std::vector<Submission>& scores() const { return scores_; }
    int achievementViews() const { return achievementViews_; }
    int leaderboardViews() const { return leaderboardViews_; }

private:
    void Answer(Submitted onDone, GameServicesResult result, const char* what);

    SimulationScheduler& scheduler_;
    SimulationProfile::Games profile_;
    bool loggedIn_ = false;
    std::vector<Submission> achievements_;
    std::vector<Submission> scores_;
    int achievementViews_ = 0;
    int leaderboardViews_ = 0;
};

}  // namespace engine
