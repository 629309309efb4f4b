#pragma once
// The first scene's consent flow: it lets the tracking-permission step run, checks connectivity, fetches the
// consent-settings document (waiting at most 5 s of game time), asks the mobile ads manager to bring consent
// up to date and, once that reports back, loads the main menu. It also owns the game's own consent pop-up,
// which the ads manager opens just before the consent platform's form; it survives scene loads so the pop-up
// can open in a later scene too.
//
// "GDPR_MyPopUp_Accepted" is recorded only when the user turned the accept toggle on before pressing play:
// with the toggle not forced, play alone is no acceptance.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/net/HttpRequest.h"
#include "game/services/CustomGdprPopUpSettings.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class AdbomAdsManager;
class ConsentManagerIosATT;

class ConsentsManager : public engine::Component {
    NV_COMPONENT(ConsentsManager, engine::Component)

protected:
    void Awake() override;
    void Start() override;

public:
    static void RegisterFields(engine::FieldRegistrar<ConsentsManager>& f) {
        f.Required(NV_FIELD(_iOSAttConsentManager));
        f.Required(NV_FIELD(_adbomAdsManager));
        f.Required(NV_FIELD(_customGdprPopUpCanvasObj));
        f.Required(NV_FIELD(_normalStylePopUpPanelObj));
        f.Required(NV_FIELD(_appNameText));
        f.Required(NV_FIELD(_detailsOneText));
        f.Required(NV_FIELD(_detailsTwoText));
        f.Required(NV_FIELD(_IacceptBtn));
        f.Required(NV_FIELD(_IacceptBtnImage));
        f.Required(NV_FIELD(_IacceptCheckmarkObj));
        f.Required(NV_FIELD(_playNowBtn));
        f.Required(NV_FIELD(_playNowBtnImage));
        f.Required(NV_FIELD(_playNowText));
        f.Required(NV_FIELD(_privacyPolicyBtn));
        f.Required(NV_FIELD(_bomStylePanelObj));
        f.Required(NV_FIELD(_bomStyleTitleText));
        f.Required(NV_FIELD(_bomStyleConsentBtn));
        f.Required(NV_FIELD(_bomStyleConsentBtnImage));
        f.Required(NV_FIELD(_bomStyleConsentText));
        f.Required(NV_FIELD(_bomStylePlayNowBtn));
        f.Required(NV_FIELD(_bomStylePlayNowBtnImage));
        f.Required(NV_FIELD(_bomStylePlayNowText));
        f.Optional(NV_FIELD(_bomStylePpBtnsArray));
    }

    static constexpr engine::Color kDisabledLabel{54.0f / 255, 52.0f / 255, 45.0f / 255, 1};

    // Shows the pop-up; `next` runs when its play button is pressed, or at once when the pop-up is off.
    void ShowCustomGdprPopUpBeforeCmp(std::function<void()> next);
    static std::string DevPrivacyPolicyLink();
    void ToggleNormalStyleAccept();
    void ToggleBomStyleConsent();

    int nextSceneToLoadIndex = 1;
    std::atomic<bool> adbomConsentHasBeenGathered = false;
    std::atomic<bool> iOSConsentHasBeenGathered = false;
    float _gdprSettingsTimeout = 5;
    std::string _appName = "Norvask 3";
    std::string _developerName = "Pellvane";
    engine::Color _btnYellowColor{1, 0.8f, 0.2f, 1};
    engine::Color _btnAcceptedGreenColor{0.3f, 0.75f, 0.3f, 1};
    engine::Color _blueBtnColor{0.2f, 0.45f, 0.9f, 1};
    engine::Color _greyTextColor{0.6f, 0.6f, 0.6f, 1};

    engine::Ref<ConsentManagerIosATT> _iOSAttConsentManager;
    engine::Ref<AdbomAdsManager> _adbomAdsManager;
    engine::Ref<engine::GameObject> _customGdprPopUpCanvasObj;
    engine::Ref<engine::GameObject> _normalStylePopUpPanelObj;
    engine::Ref<engine::Text> _appNameText;
    engine::Ref<engine::Text> _detailsOneText;
    engine::Ref<engine::Text> _detailsTwoText;
    engine::Ref<engine::Button> _IacceptBtn;
    engine::Ref<engine::Image> _IacceptBtnImage;
    engine::Ref<engine::GameObject> _IacceptCheckmarkObj;
    engine::Ref<engine::Button> _playNowBtn;
    engine::Ref<engine::Image> _playNowBtnImage;
    engine::Ref<engine::Text> _playNowText;
    engine::Ref<engine::Button> _privacyPolicyBtn;
    engine::Ref<engine::GameObject> _bomStylePanelObj;
    engine::Ref<engine::Text> _bomStyleTitleText;
    engine::Ref<engine::Button> _bomStyleConsentBtn;
    engine::Ref<engine::Image> _bomStyleConsentBtnImage;
    engine::Ref<engine::Text> _bomStyleConsentText;
    engine::Ref<engine::Button> _bomStylePlayNowBtn;
    engine::Ref<engine::Image> _bomStylePlayNowBtnImage;
    engine::Ref<engine::Text> _bomStylePlayNowText;
    std::vector<engine::Ref<engine::Button>> _bomStylePpBtnsArray;

    const CustomGdprPopUpSettings& GrabbedGdprSettings() const { return _grabbedGdprSettings; }
    bool GdprSettingsGrabbed() const { return _gdprSettingsGrabbed; }
    bool PopUpAccepted() const { return _popUpAccepted; }

    static inline engine::Ref<ConsentsManager> Instance;

private:
    engine::Routine ConsentFlowRoutine();
    engine::Routine FetchGdprPopUpSettingsRoutine();
    void SetUpGdprPopUpTexts();
    void SetUpNormalStyle();
    void SetUpBomStyle();
    void OnGdprPopUpPlayNowClick(const std::function<void()>& next);
    void OpenPrivacyPolicy();

    CustomGdprPopUpSettings _grabbedGdprSettings;
    bool _showCustomPopUp = true;
    bool _forceAcceptToContinue = true;
    bool _gdprSettingsGrabbed = false;
    float _gdprSettingsWaitTime = 0;
    bool _popUpAccepted = false;
    engine::HttpRequest _request;
};

}  // namespace game
