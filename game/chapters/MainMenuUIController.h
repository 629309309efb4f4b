#pragma once
// The main menu of build index 1: a loading panel while the start-up services settle, then, 13 seconds after
// its flow starts, the app-open ad rule of the mobile ads manager and the main panel, whose play button asks
// the mediation ads manager for an interstitial and then continues the chapter saved by the last chapter
// completion ("Last_LevelPROG", the tutorial when absent). It also opens the store pages of chapters one
// and two and closes the promo panel of those chapters.
//
// The start-up initialiser starts the flow on the first visit of a run; every later visit starts it from
// the menu's own start. Play loads once per visit however often it is pressed, and only a chapter's build
// index (2 to 5) is continued, so a damaged value never loads another scene. The menu sets no time scale: a
// chapter left with the game paused took its pause holds along (PauseKeeper), and a persistent pop-up still
// up over the menu (the internet or a rating pop-up) keeps the menu's waits standing until it closes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

enum class MenuPanel { mainPanel = 0, loadingPanel = 1, firstLaunchLoadingPanel = 2 };

class MainMenuUIController : public engine::Component {
    NV_COMPONENT(MainMenuUIController, engine::Component)

protected:
    void Awake() override;
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<MainMenuUIController>& m) {
        m.Bind(NV_METHOD(StartMainMenuFlow));
        m.Bind(NV_METHOD(OnPlayBtnClicked));
        m.Bind(NV_METHOD(CloseChapterOneAndTwoPromoPanel));
        m.Bind(NV_METHOD(OnOpenNVKChapterOneClick));
        m.Bind(NV_METHOD(OnOpenNVKChapterTwoClick));
    }
    static void RegisterFields(engine::FieldRegistrar<MainMenuUIController>& f) {
        f.Required(NV_FIELD(mainMenuPanels));
        f.Required(NV_FIELD(_chapterOneAndTwoPromPanel));
    }

    static constexpr int kFirstChapterScene = 2;
    static constexpr int kLastChapterScene = 5;
    static constexpr double kIntroSeconds = 13;
    static constexpr double kAppOpenLeadSeconds = 0.5;
    static constexpr double kLoadingSeconds = 5;
    static constexpr int kSleepTimeoutSeconds = 150;

    // The opening: the main panel 13 s from now, the app-open rule 0.5 s before it. Once per visit.
    void StartMainMenuFlow();
    void OnPlayBtnClicked();
    void CloseChapterOneAndTwoPromoPanel();
    void OnOpenNVKChapterOneClick();
    void OnOpenNVKChapterTwoClick();
    // Shows exactly the panel at `index` of mainMenuPanels.
    void ShowMenuPanel(MenuPanel index);
    // The saved chapter's build index, the tutorial's when it is absent or not a chapter's.
    static int ChapterToContinue();

    std::vector<engine::Ref<engine::GameObject>> mainMenuPanels;
    engine::Ref<engine::GameObject> _chapterOneAndTwoPromPanel;
    bool menuFlowStarted = false;
    int lastLevelIndex = kFirstChapterScene;
    std::string _chapterOneStoreLink;
    std::string _chapterTwoStoreLink;

    bool PlayRequested() const { return _playRequested; }

    static inline engine::Ref<MainMenuUIController> instance;

private:
    engine::Routine MainMenuIntroRoutine(double delay);
    engine::Routine LoadLastLevelRoutine();
    void StartGameLoading();
    void HideChapterPromoPanel();

    bool _playRequested = false;
};

}  // namespace game
