/*
 * Runs a coroutine from Start to the load of the next scene and, separately, drives a consent
 * pop-up with two interchangeable layouts. ConsentFlowRoutine waits on flags set by callbacks and
 * by the settings fetch, which runs beside it and may finish late or not at all. The grabbed
 * settings choose the layout, whether the pop-up opens and whether its play button waits for the
 * toggle. Both layouts share _popUpAccepted, and SetUpGdprPopUpTexts has to wire them before
 * ShowCustomGdprPopUpBeforeCmp opens one.
 */
#include "game/services/ConsentsManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/json/JsonRecord.h"
#include "engine/net/Http.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AdbomAdsManager.h"
#include "game/services/ConsentManagerIosATT.h"
#include "game/services/EventsSystemManager.h"
#include "game/services/Settings.h"

namespace game {

namespace {
// A play button's look: usable (interactable, white label) or not.
void SetPlayLook(engine::Button& button, engine::Image& image, engine::Text& label, engine::Color imageColor,
                 engine::Color labelColor, bool usable) {
    image.color = imageColor;
    label.color = labelColor;
    button.interactable = usable;
}
}  // namespace

void ConsentsManager::Awake() {
    engine::MakeSingleton(*this, Instance);
}

void ConsentsManager::Start() {
    // A duplicate that did not become Instance stops here, so it starts no second flow and no
    // second scene load.
    if (Instance.get() != this) return;
    _customGdprPopUpCanvasObj->SetActive(false);
    SetUpGdprPopUpTexts();
    StartRoutine(ConsentFlowRoutine());
}

std::string ConsentsManager::DevPrivacyPolicyLink() {
    return Settings::Current().privacyPolicyLink();
}

void ConsentsManager::OpenPrivacyPolicy() {
    engine::Application::OpenURL(DevPrivacyPolicyLink());
}

void ConsentsManager::SetUpGdprPopUpTexts() {
    _appNameText->SetText(_appName + " GDPR");
    _detailsOneText->SetText(
        "I hereby consent to " + _developerName +
        "'s processing of my personal data to personalize and improve the game and serving targeted "
        "advertisements in the game through advertising networks and their partners based on my personal "
        "preferences");
    _detailsTwoText->SetText(
        "By checking ON the box above, I accept that I've read and agreed with Privacy Policy and I accept "
        "that I'm over the age of sixteen. I understand that I can always withdraw my consent at any time "
        "from within Settings in the game");
    // A copy of the array plus the normal layout's button, so one loop wires the links of both
    // layouts.
    std::vector<engine::Ref<engine::Button>> links = _bomStylePpBtnsArray;
    links.push_back(_privacyPolicyBtn);
    for (auto& link : links) {
        if (!link) continue;
        // Clearing first leaves one listener even on a button that is listed twice, so a tap opens
        // the page once.
        link->onClick.RemoveAllListeners();
        link->onClick.AddListener([this] { OpenPrivacyPolicy(); });
    }
    // The two set-up calls below paint both layouts as not accepted, so the shared flag must start
    // false too; the toggles flip it and repaint from its new value.
    _popUpAccepted = false;
    SetUpNormalStyle();
    SetUpBomStyle();
}

void ConsentsManager::SetUpNormalStyle() {
    _IacceptBtnImage->color = _btnYellowColor;
    _playNowBtn->interactable = false;
    _IacceptCheckmarkObj->SetActive(false);
    _IacceptBtn->onClick.RemoveAllListeners();
    _IacceptBtn->onClick.AddListener([this] { ToggleNormalStyleAccept(); });
    _playNowText->color = kDisabledLabel;
}

void ConsentsManager::SetUpBomStyle() {
    _bomStyleConsentBtnImage->color = _blueBtnColor;
    SetPlayLook(*_bomStylePlayNowBtn, *_bomStylePlayNowBtnImage, *_bomStylePlayNowText, _greyTextColor,
                _greyTextColor, false);
    _bomStyleConsentText->color = engine::Color::White();
    _bomStyleTitleText->SetText(_appName + " asks for your consent to use your personal data to:");
    _bomStyleConsentBtn->onClick.RemoveAllListeners();
    _bomStyleConsentBtn->onClick.AddListener([this] { ToggleBomStyleConsent(); });
}

engine::Routine ConsentsManager::ConsentFlowRoutine() {
    _iOSAttConsentManager->GetPlayerConsentForIosAtt([this] { iOSConsentHasBeenGathered = true; });
    co_await engine::Until([this] { return iOSConsentHasBeenGathered.load(); });
    // Offline, neither the settings fetch nor the consent update is tried.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        engine::SceneManager::LoadScene(nextSceneToLoadIndex);
        co_return;
    }
    StartRoutine(FetchGdprPopUpSettingsRoutine());
    // The limit is tested before a frame's time is added, so the wait runs slightly over: at 0.5 s
    // a frame a sum of 5.0 still passes and the loop stops at 5.5. A failed fetch leaves the flag
    // false, so the flow then waits out the full limit. The fetch is not stopped at the limit; a
    // later answer still updates the settings.
    while (!_gdprSettingsGrabbed && _gdprSettingsWaitTime <= _gdprSettingsTimeout) {
        co_await engine::NextFrame();
        _gdprSettingsWaitTime += engine::Time::deltaTime();
    }
    // This wait has no time limit: the next scene loads only once the callback has come, so
    // UpdateConsentInformation has to call it on each of its paths.
    _adbomAdsManager->UpdateConsentInformation([this] { adbomConsentHasBeenGathered = true; });
    co_await engine::Until([this] { return adbomConsentHasBeenGathered.load(); });
    engine::SceneManager::LoadScene(nextSceneToLoadIndex);
}

engine::Routine ConsentsManager::FetchGdprPopUpSettingsRoutine() {
    _gdprSettingsGrabbed = false;
    auto base = EventsSystemManager::BuildMetaDataServerUrl();
    auto suffix = EventsSystemManager::GetMetaDataFileSuffix();
    // Each early return leaves _showCustomPopUp and _forceAcceptToContinue at their initial true,
    // so without settings the pop-up opens and play waits for the toggle.
    if (!base || !suffix) co_return;
    _request = engine::Http::Get(*base + Settings::Current().consentSettingsDocument() + *suffix);
    co_await _request;
    if (_request.outcome() == engine::HttpOutcome::ConnectionError ||
        _request.outcome() == engine::HttpOutcome::ProtocolError)
        co_return;
    auto record = engine::json::Parse<CustomGdprPopUpSettings>(_request.text());
    if (!record) {
        engine::Log::Warning("ConsentsManager: the consent settings are refused (" + record.error() +
                             "); the pop-up keeps its defaults");
        co_return;
    }
    _grabbedGdprSettings = *record;
    _showCustomPopUp = _grabbedGdprSettings.showCustomPopupUIBeforeCmp;
    _forceAcceptToContinue = _grabbedGdprSettings.forceAcceptPopupToContinue;
    _gdprSettingsGrabbed = true;
}

void ConsentsManager::ShowCustomGdprPopUpBeforeCmp(std::function<void()> next) {
    _normalStylePopUpPanelObj->SetActive(false);
    _bomStylePanelObj->SetActive(false);
    const bool normal = _grabbedGdprSettings.useNormalStylePopUp;
    engine::Button& play = normal ? *_playNowBtn : *_bomStylePlayNowBtn;
    (normal ? *_normalStylePopUpPanelObj : *_bomStylePanelObj).SetActive(true);
    // Drops the listener an earlier call left on this button, so a press runs only the latest
    // next.
    play.onClick.RemoveAllListeners();
    play.onClick.AddListener([this, next] { OnGdprPopUpPlayNowClick(next); });
    if (!_showCustomPopUp) {
        if (next) next();
        return;
    }
    // When acceptance is forced, a first opening keeps the disabled look from set-up until the
    // toggle is turned on.
    if (!_forceAcceptToContinue) {
        if (normal)
            SetPlayLook(play, *_playNowBtnImage, *_playNowText, _btnAcceptedGreenColor,
                        engine::Color::White(), true);
        else
            SetPlayLook(play, *_bomStylePlayNowBtnImage, *_bomStylePlayNowText, _blueBtnColor,
                        engine::Color::White(), true);
    }
    engine::Sdk::analytics().CustomEvent("GDPR_MyPopUp_SHOWN");
    _customGdprPopUpCanvasObj->SetActive(true);
}

void ConsentsManager::OnGdprPopUpPlayNowClick(const std::function<void()>& next) {
    if (_popUpAccepted) engine::Sdk::analytics().CustomEvent("GDPR_MyPopUp_Accepted");
    if (next) next();
    _customGdprPopUpCanvasObj->SetActive(false);
}

void ConsentsManager::ToggleNormalStyleAccept() {
    _popUpAccepted = !_popUpAccepted;
    _IacceptBtnImage->color = _btnYellowColor;
    _IacceptCheckmarkObj->SetActive(_popUpAccepted);
    // Turning the toggle off locks play again only when acceptance is forced; otherwise neither
    // branch runs and play stays usable, as it was before the first toggle.
    if (_popUpAccepted)
        SetPlayLook(*_playNowBtn, *_playNowBtnImage, *_playNowText, _btnAcceptedGreenColor,
                    engine::Color::White(), true);
    else if (_forceAcceptToContinue)
        SetPlayLook(*_playNowBtn, *_playNowBtnImage, *_playNowText, _btnYellowColor, kDisabledLabel, false);
}

void ConsentsManager::ToggleBomStyleConsent() {
    _popUpAccepted = !_popUpAccepted;
    // Accepted gives a green button with a grey label, not accepted the blue and white of
    // SetUpBomStyle. The play button follows the same rule as in ToggleNormalStyleAccept.
    _bomStyleConsentBtnImage->color = _popUpAccepted ? _btnAcceptedGreenColor : _blueBtnColor;
    _bomStyleConsentText->color = _popUpAccepted ? _greyTextColor : engine::Color::White();
    if (_popUpAccepted)
        SetPlayLook(*_bomStylePlayNowBtn, *_bomStylePlayNowBtnImage, *_bomStylePlayNowText, _blueBtnColor,
                    engine::Color::White(), true);
    else if (_forceAcceptToContinue)
        SetPlayLook(*_bomStylePlayNowBtn, *_bomStylePlayNowBtnImage, *_bomStylePlayNowText, _greyTextColor,
                    _greyTextColor, false);
}

}  // namespace game
