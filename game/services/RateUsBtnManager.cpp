/*
 * Keeps a rate-us button off until NewRatingManager knows its state, then applies that state once.
 * CheckManagerState repeats itself through a delayed call until the state is detected, and
 * ControlBtnState switches the button with its extras and wires the click. The click passes the
 * button's action settings to the manager.
 */
#include "game/services/RateUsBtnManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/NewRatingManager.h"
#include "game/services/ServiceButtonParts.h"

namespace game {

void RateUsBtnManager::Start() {
    ServiceButtonParts{_imgCmp, _btnCmp}.TakeMissingFrom(*this);
    CheckManagerState();
}

void RateUsBtnManager::CheckManagerState() {
    const NewRatingManager* manager = NewRatingManager::Instance.get();
    // This branch schedules no further check, so the button stays off unless CheckManagerState or
    // ControlBtnState is called again.
    if (!manager || !_activateAutoCheck) {
        ControlBtnState(false);
        return;
    }
    if (manager->StateHasBeenDetected()) {
        ControlBtnState(manager->RatingSystemIsON());
        return;
    }
    ControlBtnState(false);
    Invoke("CheckManagerState", kRecheckSeconds);
}

void RateUsBtnManager::ControlBtnState(bool state) {
    ServiceButtonParts{_imgCmp, _btnCmp}.Enable(state);
    for (const auto& other : _otherStuff)
        if (auto* object = other.get()) object->SetActive(state);
    engine::Button* button = _btnCmp.get();
    // Being switched off needs no listener, and a missing button cannot take one.
    if (!state || !button) return;
    // A forced action overwrites the button's own setting, so the click sends it.
    if (const NewRatingManager* manager = NewRatingManager::Instance.get();
        manager && manager->RateUsBtnActionIsForced())
        _btnActionSettings.actionType = manager->ForcedRateUsBtnActionType();
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = engine::Ref<RateUsBtnManager>(*this)] {
        if (auto* live = self.get()) live->OnRateUsBtnClicked();
    });
}

void RateUsBtnManager::OnRateUsBtnClicked() {
    if (auto* manager = NewRatingManager::Instance.get()) manager->RequestGameRating(_btnActionSettings);
}

}  // namespace game
