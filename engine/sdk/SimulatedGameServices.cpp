/*
 * Plays the login and the submissions of a game-services package from the profile. A submission
 * fixes its result from the login state at the call, records it, and hands it to Answer, which
 * delivers it after the submit delay. LogIn changes that state only when its own delay has passed,
 * so the order of the calls decides the results.
 */
#include "engine/sdk/SimulatedGameServices.h"

namespace engine {

namespace {
constexpr json::EnumName<GameServicesResult> kGameServicesResults[] = {
    {"NotLoggedIn", GameServicesResult::NotLoggedIn},
    {"Success", GameServicesResult::Success},
    {"AchievementSubmitFailed", GameServicesResult::AchievementSubmitFailed},
    {"AchievementAlreadySubmitted", GameServicesResult::AchievementAlreadySubmitted},
    {"ScoreSubmitFailed", GameServicesResult::ScoreSubmitFailed}};
}  // namespace

// The argument is only a tag: its type selects this table among the NamesOf overloads.
std::span<const json::EnumName<GameServicesResult>> NamesOf(GameServicesResult) {
    return kGameServicesResults;
}

const char* ToString(GameServicesResult result) {
    return json::NameOf(result).data();
}

void SimulatedGameServices::LogIn(SdkCallback<bool> onDone) {
    scheduler_.After(profile_.loginDelay, [this, onDone] {
        loggedIn_ = profile_.loginSucceeds;
        onDone.Call("game services login", loggedIn_);
    });
}

void SimulatedGameServices::Answer(Submitted onDone, GameServicesResult result, const char* what) {
    // Holds no pointer to this object, but keeps the bare pointer what, so callers must pass text
    // that outlives the delay, such as a literal.
    scheduler_.After(profile_.submitDelay, [onDone, result, what] {
        onDone.Call(what, result == GameServicesResult::Success, result);
    });
}

void SimulatedGameServices::SubmitAchievement(int achievementId, Submitted onDone) {
    // Stands if the login is still pending: with both delays 0.5, a submission at 0.2 s answers
    // NotLoggedIn at 0.7 s, although the login succeeded at 0.5 s.
    GameServicesResult result = GameServicesResult::NotLoggedIn;
    if (loggedIn_) {
        const auto named = profile_.achievements.find(achievementId);
        result = named != profile_.achievements.end() ? named->second : profile_.achievementResult;
    }
    achievements_.push_back({achievementId, 0, result});
    Answer(std::move(onDone), result, "achievement submission");
}

void SimulatedGameServices::SubmitScore(std::int64_t score, int leaderboardId, Submitted onDone) {
    const GameServicesResult result = loggedIn_ ? profile_.scoreResult : GameServicesResult::NotLoggedIn;
    scores_.push_back({leaderboardId, score, result});
    Answer(std::move(onDone), result, "score submission");
}

}  // namespace engine
