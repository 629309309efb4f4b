/*
 * Shows or hides the privacy button on each enable, from a stored flag and the ads manager's
 * setting, and leads a click through the consent form back to the ads manager. `Awake` must have
 * found or added the dispatcher before a click can use it.
 */
#include "game/services/GDPROptionsBtnController.h"

#include "engine/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/services/AdbomAdsManager.h"
#include "game/shared/MainThreadDispatcher.h"

namespace game {

void GDPROptionsBtnController::Awake() {
    _dispatcher = gameObject().GetComponent<MainThreadDispatcher>();
    if (!_dispatcher) _dispatcher = &gameObject().AddComponent<MainThreadDispatcher>();
}

void GDPROptionsBtnController::OnEnable() {
    if (engine::PlayerPrefs::GetInt(PREF_PLAYER_IN_EEA, 0) != 1) {
        _privacyOptionsBtnObj->SetActive(false);
        return;
    }
    const auto* ads = AdbomAdsManager::Instance.get();
    _privacyOptionsBtnObj->SetActive(ads && ads->ShowGdprOptions);
    // Without this, each enable would add another listener and one click would open the form
    // several times.
    _privacyOptionsBtn->onClick.RemoveAllListeners();
    _privacyOptionsBtn->onClick.AddListener([this] { OnPrivacyOptionsBtnClick(); });
}

void GDPROptionsBtnController::OnPrivacyOptionsBtnClick() {
    _dispatcher->mainDispatcherIsOn = true;
    // Whatever the error, the SDK start and the banner check follow.
    engine::Sdk::consent().ShowPrivacyOptionsForm({*this, [this](auto) { OnPrivacyOptionsFormDismissed(); }});
}

void GDPROptionsBtnController::OnPrivacyOptionsFormDismissed() {
    // The queued work holds a `Ref` rather than `this`, because the button may be destroyed before
    // the queue runs.
    MainThreadDispatcher::Enqueue([self = engine::Ref<GDPROptionsBtnController>(*this)] {
        if (auto* ads = AdbomAdsManager::Instance.get()) {
            ads->InitTheMobileAdsSdk();
            ads->CheckBannerStateAfterGdprOptions();
        }
        if (auto* live = self.get()) live->_dispatcher->mainDispatcherIsOn = false;
    });
}

}  // namespace game
