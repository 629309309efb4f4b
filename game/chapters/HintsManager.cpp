/*
 * Carries one current hint from a chapter's check to its unlocked text. A check replaces the hint
 * and locks it again; the button opens the pop-up, which shows either the text or the offer of a
 * video, and the video's result comes back through OnHintAdRewarded. Update polls while an open
 * pop-up waits for a video. `hintRevealed`, `hintPanelOpen` and `waitingForConnection` decide
 * together what is visible, and `_hintSerial` ties a video's result to the hint it was asked for.
 */
#include "game/chapters/HintsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/MediationAdsManager.h"
#include "game/shared/PauseKeeper.h"

namespace game {

namespace {

// For references to components: switches the whole game object the component sits on. An empty or
// dead reference is skipped, here and in the overload below.
template <class T>
void Show(const engine::Ref<T>& object, bool shown) {
    if (T* live = object.get()) live->gameObject().SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) live->SetActive(shown);
}

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void HintsManager::Update() {
    const engine::GameObject* button = hintButton.get();
    // The button must be visible in the scene, so the touch press can't open a pop-up while no
    // hint is on offer.
    if (button && button->activeInHierarchy() && engine::TouchInput::GetButtonDown("Hint"))
        OnHintBtnClicked();
    if (hintPanelOpen && waitingForConnection && CanOfferHint()) ShowWaitOver();
}

bool HintsManager::IsRewardedVideoReady() {
    const MediationAdsManager* ads = MediationAdsManager::instance.get();
    return ads && ads->IsRewardedVideoAdReady();
}

bool HintsManager::CanOfferHint() const {
    return activateHintsDirectly || (Online() && IsRewardedVideoReady());
}

// The first matching row wins. The result points into the chapter's table, and null means that the
// pair has no hint.
const HintRow* HintsManager::FindHint(int groupIndex, int stoneIndex) const {
    for (const HintRow& row : profile_.hints)
        if (row.group == groupIndex && row.stone == stoneIndex) return &row;
    return nullptr;
}

void HintsManager::CheckIfHintAvailable(int groupIndex, int stoneIndex) {
    // Only the video is asked about here; the connection is tested when the pop-up opens, in
    // CanOfferHint.
    rewardedAdReady = IsRewardedVideoReady();
    if (!rewardedAdReady && !activateHintsDirectly) {
        if (profile_.logsNoVideoStatus) engine::Log::Info("Show Hints Boolean Status: False");
        SetHint(nullptr);
        return;
    }
    SetHint(FindHint(groupIndex, stoneIndex));
}

void HintsManager::SetHint(const HintRow* hint) {
    // Counts even when the new hint is null. A video asked for under serial 4 is ignored once a
    // check has made it 5, so its reward can't unlock another hint.
    ++_hintSerial;
    hintRevealed = false;
    Show(hintButton, hint != nullptr);
    if (engine::Text* text = hintContentSpot.get()) text->SetText(hint ? std::string(hint->text) : "");
}

// A scene left with the pop-up open would otherwise leave this manager's hold on the pause behind.
void HintsManager::OnDestroy() {
    PauseKeeper::Release(*this);
}

void HintsManager::OnHintBtnClicked() {
    PauseKeeper::Take(*this);
    Show(hintPopUpPanel, true);
    hintPanelOpen = true;
    // An unlocked hint goes straight to its text, without a second video.
    if (hintRevealed) {
        ShowRevealed();
        return;
    }
    Show(hintRewardedVidBtn, true);
    Show(hintContentSpot, false);
    ShowOffer();
}

void HintsManager::ShowOffer() {
    const bool offered = CanOfferHint();
    Show(noInternetErrorMsg, !offered);
    if (engine::Button* unlock = hintRewardedVidBtn.get()) unlock->interactable = offered;
    // Lets Update look for a video in each frame until one can be offered.
    waitingForConnection = !offered;
}

// Update has just found that a hint can be offered, so this sets the offered state without asking
// again.
void HintsManager::ShowWaitOver() {
    Show(noInternetErrorMsg, false);
    if (engine::Button* unlock = hintRewardedVidBtn.get()) unlock->interactable = true;
    waitingForConnection = false;
}

void HintsManager::OnWatchRewardedAdForHintClicked() {
    if (activateHintsDirectly) {
        Reveal();
        return;
    }
    MediationAdsManager* ads = MediationAdsManager::instance.get();
    if (!ads) {
        OnHintAdRewarded(false);
        return;
    }
    // The ads manager outlives the scene: its result reaches this manager only while it lives, and only
    // for the hint it was asked for.
    ads->ShowRewardedVideoForAReward(
        [self = engine::Ref<HintsManager>(*this), hint = _hintSerial](bool rewarded) {
            HintsManager* live = self.get();
            if (live && live->_hintSerial == hint) live->OnHintAdRewarded(rewarded);
        });
}

void HintsManager::OnHintAdRewarded(bool rewarded) {
    if (rewarded) {
        Reveal();
    } else if (hintPanelOpen) {
        // With the pop-up closed nothing needs redrawing: the next opening builds the offer
        // afresh.
        ShowOffer();
    }
}

void HintsManager::Reveal() {
    // Set even when the pop-up is closed, so that its next opening shows the text.
    hintRevealed = true;
    waitingForConnection = false;
    if (hintPanelOpen) ShowRevealed();
}

void HintsManager::ShowRevealed() {
    Show(noInternetErrorMsg, false);
    Show(hintRewardedVidBtn, false);
    Show(hintContentSpot, true);
}

void HintsManager::OnCloseHintPanelBtnClick() {
    // A stray call must stop here: with no hint set `hintRevealed` is false, and the line that
    // restores the button would show it for nothing.
    if (!hintPanelOpen) return;
    Show(noInternetErrorMsg, false);
    Show(hintPopUpPanel, false);
    hintPanelOpen = false;
    // Closing the pop-up on an unlocked hint hides the button. A hint unlocked after the close
    // keeps its button until it has been opened and closed once more.
    Show(hintButton, waitingForConnection || !hintRevealed);
    PauseKeeper::Release(*this);  // a game another owner holds stays paused
}

}  // namespace game
