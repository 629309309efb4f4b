/*
 * Drives the promo card through a chain of routines: wait for the switch, wait for the icon, fill
 * the card and, if asked, hide it after a while. The widget learns of changes by polling the
 * OneGamePromoManager singleton. The handles of the waiting and hiding routines are kept so that
 * disabling or destroying the widget can stop them.
 */
#include "game/services/OneGamePromoWidget.h"

#include "engine/core/Application.h"
#include "game/services/OneGamePromoManager.h"

namespace game {

namespace {

// Looked up afresh at each use, so a manager that appears after this widget is still found; until
// then the result is null.
const OneGamePromoManager* Manager() {
    return OneGamePromoManager::instance.get();
}

// A missing manager counts as switched off.
bool SwitchIsOn() {
    return Manager() && Manager()->PromoteChapterTwoIsON();
}

}  // namespace

void OneGamePromoWidget::Awake() {
    if (auto* content = _contentObj.get()) content->SetActive(false);
    const bool iOS = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    if (auto* cta = _CTAImage.get()) PromoPictures::ShowOn(*cta, iOS ? _iOSCTASprite : _androidCTASprite);
}

void OneGamePromoWidget::Start() {
    if (SwitchIsOn())
        StartRoutine(ShowPromoWhenReady());
    else
        waitingRoutine = StartRoutine(WaitForPromoActivation());
}

void OneGamePromoWidget::OnDisable() {
    StopWaitingRoutine();
    StopHidingRoutine();
}

void OneGamePromoWidget::OnDestroy() {
    StopWaitingRoutine();
    StopHidingRoutine();
}

engine::Routine OneGamePromoWidget::WaitForPromoActivation() {
    while (!SwitchIsOn()) co_await engine::RealSeconds(kActivationPollSeconds);
    StartRoutine(ShowPromoWhenReady());
}

engine::Routine OneGamePromoWidget::ShowPromoWhenReady() {
    while (!Manager() || !Manager()->HasGrabbedTexture()) co_await engine::Seconds(kIconPollSeconds);
    // The loop above ends only with a live manager, and nothing suspends from there to the end of
    // FillCard, which is why neither tests the pointer again. A co_await added in between would
    // break that.
    const std::string iconName = Manager()->PromotedGameTextureName();
    auto icon = PromoPictures::LoadSpriteFromFile(iconName);
    // A failed load ends the routine without another try, leaving the card hidden as Awake set it.
    if (!icon) co_return;
    FillCard(std::move(icon), iconName);
    if (!_showForALimitedTime) co_return;
    StopWaitingRoutine();
    // A hide timer left from an earlier showing would cut the new one short.
    StopHidingRoutine();
    hidingRoutine = StartRoutine(HideAfterShowingDuration());
}

// Expects a live manager and live scene references. The content is activated last, so the card
// appears already filled.
void OneGamePromoWidget::FillCard(std::shared_ptr<const engine::Sprite> icon, const std::string& iconName) {
    PromoPictures::ShowOn(*_chapTwoPromoImg, std::move(icon), iconName);
    // Without this, filling the card twice would leave two listeners, and one click would open two
    // links.
    _realCTAButton->onClick.RemoveAllListeners();
    _tilteText->SetText(Manager()->PromoTitleText().value_or(""));
    // The link of the moment the card is filled; the platform refuses what is no web or store link.
    _realCTAButton->onClick.AddListener(
        [link = Manager()->TargetAppStoreLink().value_or("")] { engine::Application::OpenURL(link); });
    _contentObj->SetActive(true);
}

engine::Routine OneGamePromoWidget::HideAfterShowingDuration() {
    co_await engine::RealSeconds(_showingDuration);
    // The content object may have gone during the wait, so it is looked up again here.
    if (auto* content = _contentObj.get()) content->SetActive(false);
}

// The running check allows calls with an empty or finished handle, so OnDisable and OnDestroy may
// both call this.
void OneGamePromoWidget::StopWaitingRoutine() {
    if (IsRoutineRunning(waitingRoutine)) StopRoutine(waitingRoutine);
    waitingRoutine = {};
}

void OneGamePromoWidget::StopHidingRoutine() {
    if (IsRoutineRunning(hidingRoutine)) StopRoutine(hidingRoutine);
    hidingRoutine = {};
}

}  // namespace game
