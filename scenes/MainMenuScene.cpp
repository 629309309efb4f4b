/*
 * Builds the menu scene by hand: it creates the objects, fills the components' fields and binds
 * button clicks to methods by name. `BuildMainMenuScene` makes the menu controller and the privacy
 * notice first, because buttons made later bind to them. The main, loading and promo panels share
 * one canvas, while the notice has its own under its manager. The menu's flow is not started while
 * the scene is built; a callback handed to the start-up object does that later.
 */
#include "scenes/MainMenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"
#include "game/chapters/ButtonStateController.h"
#include "game/chapters/MainMenuUIController.h"
#include "game/services/AfterConsentsSystemsInitializers.h"
#include "game/services/AndroidPPBoxManager.h"
#include "game/services/EventsSystemManager.h"
#include "game/services/GDPROptionsBtnController.h"
#include "game/services/PrivacyPolicyBtn.h"
#include "scenes/MenuServices.h"
#include "scenes/PromotionPanels.h"
#include "scenes/RemoteServices.h"

namespace scenes {
namespace {

using engine::GameObject;

// Under the consent pop-up (90) and the internet pop-up (100), over the menu's own canvas.
constexpr int kNoticeSortingOrder = 80;
constexpr const char* kChapterOneStoreLink =
    "https://play.google.com/store/apps/details?id=com.norvask.horror1";
constexpr const char* kChapterTwoStoreLink =
    "https://play.google.com/store/apps/details?id=com.norvask.horror2";
// Goes to the promo controller only; the two store links above go to the menu controller.
constexpr const char* kChapterPromoLink = "https://norvask.page.link/earlier-chapters";

// The state is set before the caller adds children, so the contents of a hidden panel are built
// under an inactive parent and appear once the panel is shown.
GameObject& Panel(const std::string& name, GameObject& parent, bool shown) {
    GameObject& panel = GameObject::Create(name, &parent.transform());
    panel.SetActive(shown);
    return panel;
}

// A button with its image on its object and its label as a child; `method` of `target` is its click.
engine::Button& MenuButton(engine::Scene& scene, const std::string& name, GameObject& parent,
                           const std::string& label, engine::Component* target = nullptr,
                           const char* method = nullptr) {
    GameObject& object = GameObject::Create(name, &parent.transform());
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    GameObject::Create(name + "Text", &object.transform()).AddComponent<engine::Text>(label);
    // A `target` needs a `method` with it, since both go to `Bind`. Without a target, or when the
    // bind yields nothing, the button is still built but gets no click here; the privacy options
    // and policy buttons rely on this and are handed to their own components instead.
    if (target)
        if (auto b = scene.Bind(*target, method)) button.AddBinding(*b);
    return button;
}

// The controller sits on the canvas, awake from the scene's start, so its looks at the switch keep their
// 5 s beat from then on while its elements wait on the main panel.
void BuildChapterPromoGroup(engine::Scene& scene, GameObject& canvas, GameObject& mainPanel) {
    GameObject& group = Panel("ChapterPromoGroup", mainPanel, true);
    auto& promo = GameObject::Create("ChapterPromoController", &canvas.transform())
                      .AddComponent<game::ButtonStateController>();
    promo._promoLink = kChapterPromoLink;
    // The image, buttons and text are children of the group, so they hide with the main panel,
    // while the controller reaches them through these lists.
    promo._imagesList.push_back(
        GameObject::Create("PromoImage", &group.transform()).AddComponent<engine::Image>());
    // Both buttons click the promo controller. The main panel's own chapter buttons bind methods
    // of the same names on the menu controller, so the target decides which link is used.
    promo._buttonsList.push_back(
        MenuButton(scene, "PromoChapterOneBtn", group, "Chapter 1", &promo, "OnOpenNVKChapterOneClick"));
    promo._buttonsList.push_back(
        MenuButton(scene, "PromoChapterTwoBtn", group, "Chapter 2", &promo, "OnOpenNVKChapterTwoClick"));
    promo._textsList.push_back(GameObject::Create("PromoText", &group.transform())
                                   .AddComponent<engine::Text>("Play the earlier chapters"));
}

// Needs the notice to exist already, as the last button here binds to it.
void BuildPrivacyButtons(engine::Scene& scene, GameObject& mainPanel, game::AndroidPPBoxManager& notice) {
    auto& options = mainPanel.AddComponent<game::GDPROptionsBtnController>();
    options._privacyOptionsBtn = MenuButton(scene, "PrivacyOptionsBtn", mainPanel, "Privacy options");
    options._privacyOptionsBtnObj = options._privacyOptionsBtn->gameObject();
    engine::Button& policyButton = MenuButton(scene, "PrivacyPolicyBtn", mainPanel, "Privacy Policy");
    auto& policy = policyButton.gameObject().AddComponent<game::PrivacyPolicyBtn>();
    policy._ppBtn = policyButton;
    policy._btnImg = policyButton.gameObject().GetComponent<engine::Image>();
    // The icon is the button's sibling, not its child, so switching the button's object off would
    // leave it showing; the policy component therefore gets its own reference to it.
    policy._otherComponents.push_back(GameObject::Create("PrivacyPolicyIcon", &mainPanel.transform()));
    MenuButton(scene, "PrivacyNoticeBtn", mainPanel, "Privacy notice", &notice, "ShowPpNotice");
}

game::AndroidPPBoxManager& BuildPrivacyNotice(engine::Scene& scene) {
    auto& notice = GameObject::Create("AndroidPPBoxManager").AddComponent<game::AndroidPPBoxManager>();
    // Placed under the manager rather than the menu's canvas, so hiding the main panel does not
    // hide the notice.
    GameObject& canvas = GameObject::Create("PpNoticeCanvas", &notice.transform());
    canvas.AddComponent<engine::Canvas>().sortingOrder = kNoticeSortingOrder;
    canvas.AddComponent<engine::ScreenOverlay>();
    notice._ppNoticeCanvas = canvas;
    GameObject::Create("PpNoticeText", &canvas.transform())
        .AddComponent<engine::Text>("Please read our Privacy Policy before you play.");
    // Both answers bind the same method, with nothing added to tell them apart.
    MenuButton(scene, "PpAgreeBtn", canvas, "I agree", &notice, "OnAgreeOrNotBtnClick");
    MenuButton(scene, "PpDisagreeBtn", canvas, "No, thanks", &notice, "OnAgreeOrNotBtnClick");
    MenuButton(scene, "PpLinkBtn", canvas, "Privacy Policy", &notice, "OnPpLinkBtnClick");
    return notice;
}

// The more-games panel, the promo card, the rate-us and social buttons join the main panel here.
void BuildMainPanelServiceCards(engine::Scene& scene, GameObject& mainPanel) {
    BuildMainMenuPromotions(scene, &mainPanel.transform());
    BuildMenuServices(scene, &mainPanel);
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
    // A run started here (a walkthrough of the remote services) has not passed through the consent scene.
    if (!game::EventsSystemManager::instance) BuildRemoteServices();
    auto& menu = GameObject::Create("MainMenuUIController").AddComponent<game::MainMenuUIController>();
    menu._chapterOneStoreLink = kChapterOneStoreLink;
    menu._chapterTwoStoreLink = kChapterTwoStoreLink;
    GameObject& canvas = GameObject::Create("MainMenuCanvas");
    canvas.AddComponent<engine::Canvas>();
    game::AndroidPPBoxManager& notice = BuildPrivacyNotice(scene);

    // In MenuPanel's order: main, loading, first-launch loading.
    GameObject& mainPanel = Panel("MainPanel", canvas, false);
    // The position in this list is the panel's index: 0 main, 1 loading, 2 first-launch loading.
    // Only the last starts shown, so a panel inserted in between would shift the ones after it.
    menu.mainMenuPanels.push_back(mainPanel);
    menu.mainMenuPanels.push_back(Panel("LoadingPanel", canvas, false));
    menu.mainMenuPanels.push_back(Panel("FirstLaunchLoadingPanel", canvas, true));
    MenuButton(scene, "PlayBtn", mainPanel, "Play", &menu, "OnPlayBtnClicked");
    MenuButton(scene, "ChapterOneBtn", mainPanel, "Chapter 1", &menu, "OnOpenNVKChapterOneClick");
    MenuButton(scene, "ChapterTwoBtn", mainPanel, "Chapter 2", &menu, "OnOpenNVKChapterTwoClick");
    BuildChapterPromoGroup(scene, canvas, mainPanel);
    BuildPrivacyButtons(scene, mainPanel, notice);
    BuildMainPanelServiceCards(scene, mainPanel);

    // Shown from the start and kept in its own field, outside `mainMenuPanels`, so it has no index
    // there; its button closes it through the menu controller.
    GameObject& promoPanel = Panel("ChapterOneAndTwoPromPanel", canvas, true);
    menu._chapterOneAndTwoPromPanel = promoPanel;
    MenuButton(scene, "ClosePromPanelBtn", promoPanel, "Close", &menu, "CloseChapterOneAndTwoPromoPanel");

    auto& startUp = GameObject::Create("AfterConsentsSystemsInitializers")
                        .AddComponent<game::AfterConsentsSystemsInitializers>();
    // The callback holds a `Ref` and resolves it when called, so it does nothing if the menu has
    // gone; a captured plain reference could dangle by then.
    startUp.startMainMenuFlow = [flow = engine::Ref<game::MainMenuUIController>(menu)] {
        if (auto* live = flow.get()) live->StartMainMenuFlow();
    };
}

}  // namespace scenes
