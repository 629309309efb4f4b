/*
 * Sets a button's state from what the mediation manager reports. With repeated checks on, enabling
 * the component starts a routine that waits, checks and loops; otherwise the start makes a single
 * check. Both ways use the same check, which picks the condition and passes its result on to the
 * image, the button and the companion objects.
 */
#include "game/services/AdsRelatedBtnManager.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/MediationAdsManager.h"

namespace game {

void AdsRelatedBtnManager::Awake() {
    _image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
}

void AdsRelatedBtnManager::Start() {
    if (_activateRepeatedCheck || !_checkingSystemIsOn) return;
    CheckOnce();
}

void AdsRelatedBtnManager::OnEnable() {
    if (_activateRepeatedCheck) _checkRoutine = StartRoutine(RepeatedCheckRoutine());
}

void AdsRelatedBtnManager::OnDisable() {
    if (_checkRoutine) StopRoutine(_checkRoutine);
    _checkRoutine = {};
}

engine::Routine AdsRelatedBtnManager::RepeatedCheckRoutine() {
    while (true) {
        co_await engine::Seconds(_checkingFrequency);
        // While the checking switch is off the loop keeps waiting, so switching it back on takes
        // effect at the next tick.
        if (_checkingSystemIsOn && CheckOnce()) break;
    }
    _checkRoutine = {};
}

bool AdsRelatedBtnManager::CheckOnce() {
    const MediationAdsManager* ads = MediationAdsManager::instance.get();
    if (_activateOnAdsInitialized) {
        const bool started = ads && ads->AreAdsInitialized();
        ApplyAvailability(started);
        return started;
    }
    if (_activateOnRewardAdAvailable) ApplyAvailability(ads && ads->IsRewardedVideoAdReady());
    // The rewarded-video mode returns false even when a video is ready, so polling goes on and
    // follows later changes.
    return false;
}

void AdsRelatedBtnManager::ApplyAvailability(bool available) {
    if (!_checkingSystemIsOn) return;
    engine::Image* image = _image.get();
    engine::Button* button = _button.get();
    if (_disableOnUnavailability) {
        if (image) image->SetEnabled(available);
        if (button) button->SetEnabled(available);
    } else {
        if (image) image->SetEnabled(true);
        if (button) button->interactable = available;
    }
    for (const auto& companion : _additionalStuffForStateControl)
        if (auto* object = companion.get()) object->SetActive(available);
}

}  // namespace game
