/*
 * Keeps the more-games button off until MoreGManager reports its data ready. Start switches
 * everything off and makes the first check, which calls itself again through Invoke until the data
 * is there or the attempts run out. Success wires the click to open the panel and run the extra
 * callback.
 */
#include "game/services/MoreGBtnActivator.h"

#include "engine/core/Log.h"
#include "game/services/MoreGManager.h"

namespace game {

void MoreGBtnActivator::Start() {
    if (!_moreGBtn) _moreGBtn = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
    if (!_moreGImage) _moreGImage = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    if (!_moreGBtn || !_moreGImage)
        engine::Log::Error("MoreGBtnActivator on " + gameObject().path() +
                           ": no button or no image to enable; the more-games button stays off");
    if (auto* button = _moreGBtn.get()) button->interactable = false;
    if (auto* image = _moreGImage.get()) image->SetEnabled(false);
    if (auto* panel = _moreGamesPanel.get()) panel->SetActive(false);
    ShowCompanions(false);
    CheckMoreGamesState();
}

void MoreGBtnActivator::CheckMoreGamesState() {
    const auto* manager = MoreGManager::instance.get();
    if (!manager || !manager->HAS_GRABBED_DATA()) {
        // With the defaults, 300 repeats 0.25 seconds apart give up after about 75 seconds.
        if (checkingAttemptsDone >= _maxCheckingAttempts) return;
        ++checkingAttemptsDone;
        Invoke("CheckMoreGamesState", _checkingDelay);
        return;
    }
    auto* button = _moreGBtn.get();
    auto* image = _moreGImage.get();
    if (!button || !image) return;
    button->interactable = true;
    image->SetEnabled(true);
    ShowCompanions(true);
    // Clears earlier listeners, including any added elsewhere in code, so a repeated check does
    // not make one click act twice.
    button->onClick.RemoveAllListeners();
    // Holds a Ref instead of a bare pointer, so a click after the activator has gone does nothing.
    button->onClick.AddListener([self = engine::Ref<MoreGBtnActivator>(this)] {
        if (auto* activator = self.get()) activator->OnMoreGBtnPressed();
    });
}

void MoreGBtnActivator::HandleOnMoreGBtnClicked() {
    if (auto* panel = _moreGamesPanel.get()) panel->SetActive(true);
}

void MoreGBtnActivator::OnMoreGBtnPressed() {
    HandleOnMoreGBtnClicked();
    _additionalCallback.Invoke(*this, "more-games extra action");
}

void MoreGBtnActivator::ShowCompanions(bool shown) {
    if (auto* label = _textChildren.get()) label->SetActive(shown);
    for (const auto& stuff : _additionalStuff)
        if (auto* o = stuff.get()) o->SetActive(shown);
}

}  // namespace game
