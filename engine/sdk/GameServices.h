#pragma once
// The game-services package: player sign-in, achievements and leaderboards. Every answer comes later than its
// call (never inside it), on the main thread.
#include <cstdint>
#include <span>

#include "engine/json/EnumNames.h"
#include "engine/sdk/SdkCallback.h"

namespace engine {

enum class GameServicesResult {
    NotLoggedIn = 0,
    Success = 1,
    AchievementSubmitFailed = 2,
    AchievementAlreadySubmitted = 3,
    ScoreSubmitFailed = 4,
};

// The member names, as the package prints them and the simulation profiles name them.
std::span<const json::EnumName<GameServicesResult>> NamesOf(GameServicesResult);
const char* ToString(GameServicesResult result);

class GameServices {
public:
    using Submitted = SdkCallback<bool, GameServicesResult>;

    virtual ~GameServices() = default;

    virtual void LogIn(SdkCallback<bool> onDone) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void SubmitAchievement(int achievementId, Submitted onDone) = 0;
    virtual void SubmitScore(std::int64_t score, int leaderboardId, Submitted onDone) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardsUI() = 0;
};

}  // namespace engine
