/*
 * Carries a chapter from its intro to the load of the next scene, while the chapter's own tables
 * and hooks decide what happens in between. Reports and cues are weighed against levelStepCount:
 * the queries here only read it, and the header's AcceptMilestone moves it when an accepted row
 * advances. Delays, event values and scene indices come from the profile copied at construction.
 * Objective lines are reached through Line and SubLine, which give an empty reference for a bad
 * index; the line helpers take one and do nothing, so a missing line does not halt the chapter.
 */
#include "game/chapters/ChapterManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/presentation/Animator.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerController.h"
#include "game/services/AdsStateManager.h"
#include "game/services/AutoInterstiPanelUI.h"
#include "game/services/CrossPromoManager.h"
#include "game/services/MediationAdsManager.h"
#include "game/services/NewRatingManager.h"
#include "game/shared/PersistedKeys.h"
#include "game/shared/RemoteSettingsWait.h"
#include "game/shared/RunningChapter.h"
#include "game/shared/SpecialRemoteData.h"

namespace game {

namespace {
constexpr const char* kOnDuty = "OnDuty";
// Both the visible mark and the stored state of a completed line: CompleteLine appends it and
// IsLineComplete looks for it, so the two must share this exact text, leading space included.
constexpr const char* kCompleteSuffix = " (Complete)";
constexpr engine::Color kCompleteColour = engine::Color::Green();

void RequestInterstitial() {
    if (auto* ads = MediationAdsManager::instance.get()) ads->ShowInterstitialsAds();
}
}  // namespace

ChapterManager::ChapterManager(const ChapterProfile& profile) : profile_(profile) {}

void ChapterManager::TakeChaptersPlace() {
    RunningChapter::Register(profile_.levelNumber, *this);
}

// A pair the chapter has no step for counts as taken, so a caller can test pairs of several
// chapters in one condition. With a pair set for step 4, the answer is false at counter 3 and true
// at 4; an unknown pair gives true at both.
bool ChapterManager::TakesMilestoneNow(int groupIndex, int stoneIndex) const {
    const std::optional<int> step = StepOf(groupIndex, stoneIndex);
    return !step || *step == levelStepCount;
}

bool ChapterManager::AwaitsMilestone(int groupIndex, int stoneIndex) const {
    // An empty optional never equals an int, so an unknown pair gives false here, the opposite of
    // TakesMilestoneNow.
    return StepOf(groupIndex, stoneIndex) == levelStepCount;
}

// Asking runs nothing: the question goes without an object.
bool ChapterManager::TakesCue(ChapterCue cue) {
    return AnswerCue(cue, nullptr);
}

bool ChapterManager::Cue(ChapterCue cue, engine::GameObject& from) {
    return AnswerCue(cue, &from);
}

void ChapterManager::OnDestroy() {
    if (remoteSettingsWaitRoutine) StopRoutine(remoteSettingsWaitRoutine);
    remoteSettingsWaitRoutine = {};
}

void ChapterManager::SendMilestoneEvent(int groupIndex, int stoneIndex) {
    // For group 5 and stone 1 the value is "groupIndex=5;stoneIndex=1;".
    const std::string value =
        "groupIndex=" + std::to_string(groupIndex) + ";stoneIndex=" + std::to_string(stoneIndex) + ";";
    engine::Sdk::analytics().CustomEvent(profile_.milestoneEvent, value);
}

void ChapterManager::SendLevelEvent(std::string_view eventName) const {
    engine::Sdk::analytics().CustomEvent(eventName, profile_.levelValue);
}

engine::Routine ChapterManager::IntroRoutine(float delay) {
    co_await engine::Seconds(delay);
    Switch(introPanel, false);
    OnIntroEnded();
    if (profile_.levelStartAtIntroEnd) SendLevelEvent("Level Start");
}

void ChapterManager::BeginLevelEnd() {
    // Set before the routine starts, so HasEnded already answers true during the delay ahead of
    // the win panel.
    ended_ = true;
    StartRoutine(LevelEndRoutine());
}

engine::Routine ChapterManager::LevelEndRoutine() {
    // Chapter three has no first delay: its win panel comes with the end signal itself.
    if (profile_.endFirstDelay > 0) co_await engine::Seconds(profile_.endFirstDelay);
    Switch(levelWinPanel, true);
    if (auto* promo = CrossPromoManager::instance.get()) promo->ShowCrossPromoPopUp(false);
    // One interstitial is requested on either path: here when there is no rating prompt, otherwise
    // after "Level Complete", so that it does not compete with the prompt.
    if (profile_.asksForRating) {
        if (auto* rating = NewRatingManager::Instance.get()) rating->RequestGameRating();
    } else {
        RequestInterstitial();
    }
    co_await engine::Seconds(profile_.endSecondDelay);
    // Stored only after the second delay, so a scene left before this point keeps the earlier
    // continue index.
    engine::PlayerPrefs::SetInt(PersistedKeys::lastLevel, profile_.continueSceneIndex);
    SendLevelEvent("Level Complete");
    if (profile_.asksForRating) RequestInterstitial();
    engine::SceneManager::LoadSceneAsync(profile_.nextSceneIndex);
}

void ChapterManager::ArrangeAutoInterstitials() {
    if (!profile_.usesAutoInterstitials) return;
    if (SpecialRemoteData::dataReceived) {
        ApplyAutoInterstitialSettings();
        return;
    }
    remoteSettingsWaitRoutine = StartRoutine(WaitForRemoteSettingsRoutine());
}

engine::Routine ChapterManager::WaitForRemoteSettingsRoutine() {
    co_await WaitForRemoteSettings();
    // Cleared once the wait is over, so OnDestroy stops the routine only while it is still
    // waiting.
    remoteSettingsWaitRoutine = {};
    ApplyAutoInterstitialSettings();
}

void ChapterManager::ApplyAutoInterstitialSettings() {
    // Copied even when off, so the field reflects the remote switch whether or not a panel exists
    // to launch.
    autoInterstitialsOn = SpecialRemoteData::activateAutoAdsMode;
    if (!autoInterstitialsOn) return;
    auto* panel = AutoInterstiPanelUI::Instance.get();
    if (!panel) return;
    // Without the saved ad state the panel takes its default cool-down when it is launched.
    if (auto* adsState = AdsStateManager::instance.get())
        panel->SetAutoShowAdsInterval(adsState->InterstitialCountDown());
    panel->LaunchAutoAdsSystem();
}

void ChapterManager::Switch(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) o->SetActive(active);
}

void ChapterManager::SetPlayerBlocked(bool blocked) {
    if (auto* player = PlayerController::instance.get()) player->blockPlayer = blocked;
}

engine::Ref<engine::Text> ChapterManager::Line(int k) const {
    // The index is checked before the cast to an unsigned type, where -1 would turn into a huge
    // value.
    if (k < 0 || k >= static_cast<int>(allGroups.size())) {
        engine::Log::Error(name() + ": no objective line " + std::to_string(k));
        return {};
    }
    return allGroups[static_cast<std::size_t>(k)];
}

engine::Ref<engine::Text> ChapterManager::SubLine(int k, int i) const {
    // Line has already logged a bad k, so an empty result returns without a second message.
    engine::Text* line = Line(k).get();
    if (!line) return {};
    engine::Transform& t = line->transform();
    if (i < 0 || i >= t.childCount()) {
        engine::Log::Error(name() + ": objective line " + std::to_string(k) + " has no sub-line " +
                           std::to_string(i));
        return {};
    }
    return t.GetChild(i).gameObject().GetComponent<engine::Text>();
}

void ChapterManager::SetOnDuty(engine::Ref<engine::Text> line) {
    engine::Text* text = line.get();
    if (!text) return;
    if (auto* animator = text->gameObject().GetComponent<engine::Animator>())
        animator->SetBool(kOnDuty, true);
}

void ChapterManager::CompleteLine(engine::Ref<engine::Text> line) {
    engine::Text* text = line.get();
    if (!text) return;
    // Switched off first, so the "OnDuty" animation no longer drives the line when its text and
    // colour are set.
    if (auto* animator = text->gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // Appends without checking for an earlier suffix, so a line should be completed once;
    // IsLineComplete tells whether it has been.
    text->SetText(text->text() + kCompleteSuffix);
    text->color = kCompleteColour;
}

void ChapterManager::ActivateLine(engine::Ref<engine::Text> line) {
    engine::Text* text = line.get();
    if (!text) return;
    text->gameObject().SetActive(true);
    SetOnDuty(line);
}

void ChapterManager::ActivateLineAtFirstSubLine(int k) {
    engine::Text* line = Line(k).get();
    if (!line) return;
    line->gameObject().SetActive(true);
    SetOnDuty(SubLine(k, 0));
}

// Needs a sub-line after i: with three sub-lines, i = 1 completes the second and activates the
// third, while i = 2 completes the third, then logs an error and activates nothing.
void ChapterManager::AdvanceSubLine(int k, int i) {
    CompleteLine(SubLine(k, i));
    ActivateLine(SubLine(k, i + 1));
}

void ChapterManager::HideSubLines(int k, int last) {
    for (int i = 0; i <= last; ++i)
        if (engine::Text* sub = SubLine(k, i).get()) sub->gameObject().SetActive(false);
}

bool ChapterManager::IsLineComplete(engine::Ref<engine::Text> line) {
    const engine::Text* text = line.get();
    return text && std::string_view(text->text()).ends_with(kCompleteSuffix);
}

// Leaves the text alone, so a line that is only recoloured still counts as not complete for
// IsLineComplete.
void ChapterManager::RecolourLine(engine::Ref<engine::Text> line) {
    if (engine::Text* text = line.get()) text->color = kCompleteColour;
}

}  // namespace game
