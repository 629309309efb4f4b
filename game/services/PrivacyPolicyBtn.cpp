/*
 * Decides once, at Start, whether the privacy-policy button is offered on this platform, and
 * either wires its click to the link from ConsentsManager or switches the button off.
 */
#include "game/services/PrivacyPolicyBtn.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/ConsentsManager.h"

namespace game {

void PrivacyPolicyBtn::Start() {
    // Every platform other than Android follows _activateOnIOS, so the defaults offer the button
    // on Android alone.
    const bool offered = engine::Application::platform() == engine::RuntimePlatform::Android
                             ? _activateOnAndroid
                             : _activateOnIOS;
    if (!offered) {
        HidePrivacyPolicyBtn();
        return;
    }
    _ppBtn->onClick.RemoveAllListeners();
    _ppBtn->onClick.AddListener([this] { OnPrivacyPolicyBtnClick(); });
}

void PrivacyPolicyBtn::OnPrivacyPolicyBtnClick() {
    OpenPrivacyPolicy();
}

void PrivacyPolicyBtn::OpenPrivacyPolicy() {
    engine::Application::OpenURL(ConsentsManager::DevPrivacyPolicyLink());
}

void PrivacyPolicyBtn::HidePrivacyPolicyBtn() {
    _btnImg->SetEnabled(false);
    _ppBtn->SetEnabled(false);
    // Entries without a live object are skipped.
    for (const auto& other : _otherComponents)
        if (auto* live = other.get()) live->SetActive(false);
}

}  // namespace game
