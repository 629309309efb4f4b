/*
 * Passes logins, achievements and scores to the platform's game services and records the outcomes
 * as analytics events. Submissions go through `MaySubmit` first, and their answers end in a shared
 * report method that logs an event on success, or an error and a failure event otherwise. The last
 * submitted values are also kept in members for the public answer handlers, which are not told
 * what they answer.
 */
#include "game/services/GameServicesManager.h"

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"

namespace game {

namespace {

std::string TextOf(AchievementId achievement) {
    return std::to_string(static_cast<int>(achievement));
}

// The reason travels as the event's "Failure" parameter, so different failures share one event
// name.
void RecordFailure(const char* event, engine::GameServicesResult result) {
    engine::Sdk::analytics().CustomEvent(
        event, std::map<std::string, std::string>{{"Failure", engine::ToString(result)}});
}

}  // namespace

void GameServicesManager::Awake() {
    engine::MakeSingleton(*this, instance);
}

void GameServicesManager::LoginThePlayerAtStart() {
    if (!_areGameServicesON) return;
    engine::Sdk::gameServices().LogIn({*this, [this](bool success) { OnLoginDone(success); }});
}

void GameServicesManager::OnLoginDone(bool success) {
    engine::Sdk::analytics().CustomEvent("GameServicesLogin", success ? "Success" : "Failed");
}

// Asked anew for each submission, since the login finishes some time after it was requested. What
// is refused here is dropped, not sent after a later login.
bool GameServicesManager::MaySubmit() const {
    return _areGameServicesON && engine::Sdk::gameServices().isLoggedIn();
}

void GameServicesManager::SubmitAnAchievement(AchievementId achievement) {
    if (!MaySubmit()) return;
    lastAchievement = achievement;
    engine::Sdk::analytics().CustomEvent("AchievementSUBMITTED", TextOf(achievement));
    engine::Sdk::gameServices().SubmitAchievement(
        static_cast<int>(achievement),
        {*this, [achievement](bool success, engine::GameServicesResult result) {
             ReportAchievementAnswer(achievement, success, result);
         }});
}

void GameServicesManager::OnAchievementSubmitted(bool success, engine::GameServicesResult result) {
    ReportAchievementAnswer(lastAchievement, success, result);
}

void GameServicesManager::ReportAchievementAnswer(AchievementId achievement, bool success,
                                                  engine::GameServicesResult result) {
    if (success) {
        engine::Sdk::analytics().CustomEvent("AchievementSubmitSUCCESS", TextOf(achievement));
        return;
    }
    engine::Log::Error(std::string("Achievement failed to submit: ") + engine::ToString(result));
    RecordFailure("AchievementSubmitFAILED", result);
}

void GameServicesManager::SubmitScoreToLeaderboard(std::int64_t score, LeaderboardId leaderboard) {
    if (!MaySubmit()) return;
    // Read only by `OnScoreSubmitted`. If 100 and then 250 are submitted, the answer to the first
    // still reports 100 through its capture, while `OnScoreSubmitted` would report 250.
    lastSubmittedScore = score;
    engine::Sdk::gameServices().SubmitScore(score, static_cast<int>(leaderboard),
                                            {*this, [score](bool success, engine::GameServicesResult result) {
                                                 ReportScoreAnswer(score, success, result);
                                             }});
}

void GameServicesManager::OnScoreSubmitted(bool success, engine::GameServicesResult result) {
    ReportScoreAnswer(lastSubmittedScore, success, result);
}

void GameServicesManager::ReportScoreAnswer(std::int64_t score, bool success,
                                            engine::GameServicesResult result) {
    if (success) {
        engine::Sdk::analytics().CustomEvent("LeadeboardSubmitSUCCESS", std::to_string(score));
        return;
    }
    engine::Log::Error(std::string("Score failed to submit: ") + engine::ToString(result));
    RecordFailure("LeadeboardSubmitFAILED", result);
}

// Passed on without the `MaySubmit` check, so the response for a player who is not logged in is
// left to the SDK.
void GameServicesManager::ShowAchievementsUI() {
    engine::Sdk::gameServices().ShowAchievementsUI();
}

void GameServicesManager::ShowLeaderboardsUI() {
    engine::Sdk::gameServices().ShowLeaderboardsUI();
}

}  // namespace game
