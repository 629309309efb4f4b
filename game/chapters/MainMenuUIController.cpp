/*
 * Runs the main menu from its first loading panel to the load of the saved chapter. Awake settles
 * which chapter to continue, and the intro then waits, applies the app-open ad rule and shows the
 * main panel. Play passes through an interstitial to a loading panel and the scene load.
 * `menuFlowStarted` and `_playRequested` let the intro and the play request each run once for this
 * menu.
 */
#include "game/chapters/MainMenuUIController.h"

#include <cstddef>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/AdbomAdsManager.h"
#include "game/services/AfterConsentsSystemsInitializers.h"
#include "game/services/MediationAdsManager.h"
#include "game/shared/PersistedKeys.h"

namespace game {

namespace {
// An interstitial first when the mediation ads manager is there; its continuation reaches the menu only while
// the menu still exists.
void AfterInterstitial(MainMenuUIController& menu, void (MainMenuUIController::*next)()) {
    auto then = [self = engine::Ref<MainMenuUIController>(menu), next] {
        if (auto* live = self.get()) (live->*next)();
    };
    // Without an ads manager the next step runs at once, so the menu works without ads.
    if (auto* mediation = MediationAdsManager::instance.get())
        mediation->ShowInterstitialsAds(then);
    else
        then();
}
}  // namespace

void MainMenuUIController::Awake() {
    if (!instance) instance = *this;
    ShowMenuPanel(MenuPanel::firstLaunchLoadingPanel);
    if (!engine::PlayerPrefs::HasKey(PersistedKeys::lastLevel))
        engine::PlayerPrefs::SetInt(PersistedKeys::lastLevel, kFirstChapterScene);
    // Resolved once, here: a chapter saved later while this menu is open does not change what play
    // loads.
    lastLevelIndex = ChapterToContinue();
    engine::Screen::sleepTimeout = kSleepTimeoutSeconds;
}

void MainMenuUIController::Start() {
    // Covers systems that were ready before this menu started. Otherwise the flow waits for a call
    // to StartMainMenuFlow, and the flag there keeps the two ways from starting two intros.
    if (AfterConsentsSystemsInitializers::SystemsHaveBeenInitialized() && !menuFlowStarted)
        StartMainMenuFlow();
}

int MainMenuUIController::ChapterToContinue() {
    const int saved = engine::PlayerPrefs::GetInt(PersistedKeys::lastLevel, kFirstChapterScene);
    // Both ends count as chapters. A value outside them is replaced only in the result; the stored
    // one stays as it is.
    if (saved >= kFirstChapterScene && saved <= kLastChapterScene) return saved;
    engine::Log::Warning("MainMenuUIController: the saved chapter " + std::to_string(saved) +
                         " is no chapter's build index; the tutorial is continued");
    return kFirstChapterScene;
}

void MainMenuUIController::StartMainMenuFlow() {
    if (menuFlowStarted) return;
    menuFlowStarted = true;
    StartRoutine(MainMenuIntroRoutine(kIntroSeconds));
    _chapterOneAndTwoPromPanel->SetActive(false);
}

engine::Routine MainMenuUIController::MainMenuIntroRoutine(double delay) {
    // The delay is split so that the ad rule runs shortly before the main panel: with a delay of 5
    // and a lead of 1, the rule would come at 4 seconds and the panel at 5. The delay must not be
    // shorter than the lead.
    co_await engine::Seconds(delay - kAppOpenLeadSeconds);
    if (auto* ads = AdbomAdsManager::Instance.get()) ads->ApplyMainMenuAppOpenRule();
    co_await engine::Seconds(kAppOpenLeadSeconds);
    ShowMenuPanel(MenuPanel::mainPanel);
}

// The enum's value is the position in `mainMenuPanels`, so the scene's list must keep the enum's
// order. Every other panel is switched off, and empty entries are skipped.
void MainMenuUIController::ShowMenuPanel(MenuPanel index) {
    for (std::size_t i = 0; i < mainMenuPanels.size(); ++i)
        if (auto* panel = mainMenuPanels[i].get()) panel->SetActive(i == static_cast<std::size_t>(index));
}

void MainMenuUIController::OnPlayBtnClicked() {
    // A second press while the first one's interstitial or loading runs would load the chapter twice.
    if (_playRequested) return;
    // Set before the interstitial is asked for, since its continuation may run at once. Nothing
    // here clears it again.
    _playRequested = true;
    engine::Log::Info("Main menu: play asks for an interstitial");
    AfterInterstitial(*this, &MainMenuUIController::StartGameLoading);
}

void MainMenuUIController::StartGameLoading() {
    StartRoutine(LoadLastLevelRoutine());
}

engine::Routine MainMenuUIController::LoadLastLevelRoutine() {
    // The panel is shown first and held for the wait, so the player sees it before loading begins.
    ShowMenuPanel(MenuPanel::loadingPanel);
    co_await engine::Seconds(kLoadingSeconds);
    engine::SceneManager::LoadSceneAsync(lastLevelIndex);
}

// The panel stays up until the interstitial's continuation hides it.
void MainMenuUIController::CloseChapterOneAndTwoPromoPanel() {
    AfterInterstitial(*this, &MainMenuUIController::HideChapterPromoPanel);
}

void MainMenuUIController::HideChapterPromoPanel() {
    _chapterOneAndTwoPromPanel->SetActive(false);
}

void MainMenuUIController::OnOpenNVKChapterOneClick() {
    engine::Application::OpenURL(_chapterOneStoreLink);
}

void MainMenuUIController::OnOpenNVKChapterTwoClick() {
    engine::Application::OpenURL(_chapterTwoStoreLink);
}

}  // namespace game
