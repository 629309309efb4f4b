/*
 * Builds promotion widgets parent first: each game component is added to its object, and its
 * reference fields are then filled with the children as they are made. The menu part puts the
 * more-games button, its panel and the promo card on one canvas, while the TV part hangs a canvas
 * under a screen found in the house. Nothing is returned, so the result lives in the components'
 * fields and click bindings.
 */
#include "scenes/PromotionPanels.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"
#include "game/services/MoreGBtnActivator.h"
#include "game/services/NextChapterPromoterTV.h"
#include "game/services/OneGamePromoWidget.h"
#include "game/services/PanelMoreGUser.h"
#include "scenes/PanelSwitch.h"
#include "scenes/SceneLayers.h"
#include "scenes/TouchCanvas.h"

namespace scenes {
namespace {

using engine::GameObject;

GameObject& Child(const std::string& name, engine::Transform& parent) {
    return GameObject::Create(name, &parent);
}

// An object with a picture and a button on it, as the promotions' tappable pictures are.
GameObject& PictureButton(const std::string& name, engine::Transform& parent) {
    GameObject& object = Child(name, parent);
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    return object;
}

// Depth-first search in child order that checks a child before its own descendants and never
// checks the root itself. With duplicate names the first one met wins, and null means that the
// whole subtree has no such name.
GameObject* FindUnder(engine::Transform& root, const std::string& name) {
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform& child = root.GetChild(i);
        if (child.gameObject().name == name) return &child.gameObject();
        if (GameObject* deeper = FindUnder(child, name)) return deeper;
    }
    return nullptr;
}

void BuildMoreGames(engine::Scene& scene, engine::Transform& canvas) {
    GameObject& button = PictureButton("MoreGamesBtn", canvas);
    auto& activator = button.AddComponent<game::MoreGBtnActivator>();
    activator._textChildren = &AddLabel("MoreGamesBtnText", button.transform(), "More Games").gameObject();

    engine::Transform& panel = AddPanel("MoreGamesPanel", canvas, false);
    panel.gameObject().AddComponent<engine::ScreenOverlay>();
    auto& user = panel.gameObject().AddComponent<game::PanelMoreGUser>();
    // Fills the list in index order, so entry 2 is the object "MoreGamesSpot2"; with four spots
    // the names run from 0 to 3.
    for (int i = 0; i < kMoreGamesSpots; ++i)
        user._moreGamesSpots.emplace_back(PictureButton("MoreGamesSpot" + std::to_string(i), panel));
    GameObject& close = PictureButton("MoreGamesCloseBtn", panel);
    auto& closer = close.AddComponent<PanelSwitch>();
    closer.panel = &panel.gameObject();
    // Bind gives an empty result when it cannot bind, and the close button then stays without a
    // click action.
    if (auto b = scene.Bind(closer, "HidePanel")) close.GetComponent<engine::Button>()->AddBinding(*b);
    activator._moreGamesPanel = &panel.gameObject();
}

void BuildPromoCard(engine::Transform& canvas) {
    GameObject& card = Child("OneGamePromo", canvas);
    auto& widget = card.AddComponent<game::OneGamePromoWidget>();
    // The content is a child of the card that holds the widget, so hiding the content leaves the
    // widget's own object active.
    GameObject& content = Child("PromoContent", card.transform());
    widget._contentObj = &content;
    widget._chapTwoPromoImg = &Child("PromoIcon", content.transform()).AddComponent<engine::Image>();
    widget._tilteText = &AddLabel("PromoTitle", content.transform(), "");
    GameObject& cta = PictureButton("PromoCTA", content.transform());
    widget._CTAImage = cta.GetComponent<engine::Image>();
    widget._realCTAButton = cta.GetComponent<engine::Button>();
    widget._androidCTASprite.name = "GetItOnPlayStore";
    widget._iOSCTASprite.name = "DownloadOnAppStore";
}

}  // namespace

void BuildMainMenuPromotions(engine::Scene& scene, engine::Transform* parent) {
    GameObject& canvas = GameObject::Create("PromotionCanvas", parent);
    canvas.AddComponent<engine::Canvas>().sortingOrder = kPromotionSortingOrder;
    BuildMoreGames(scene, canvas.transform());
    BuildPromoCard(canvas.transform());
}

void BuildNextChapterTV(engine::Scene& scene, engine::Transform& house) {
    // Searched under this scene's house: while a scene is built, the one it replaces is still there.
    GameObject* found = FindUnder(house, "TVScreen");
    // Gives up before anything is added: the missing screen becomes an error of the scene, and the
    // house is left as it was.
    if (!found) {
        scene.ReportError("the next-chapter TV needs the house's \"TVScreen\"");
        return;
    }
    GameObject& tv = *found;
    // Just this object moves to the interactable layer; the canvas and the button made under it
    // below are not given a layer here.
    tv.layer = SceneLayers::interactable;
    auto& promoter = tv.AddComponent<game::NextChapterPromoterTV>();
    GameObject& screen = Child("TVScreenCanvas", tv.transform());
    screen.AddComponent<engine::Canvas>();
    GameObject& notLive = Child("NextChapterNotLive", screen.transform());
    notLive.AddComponent<engine::Text>("Chapter 4 is coming soon.");
    GameObject& live = Child("NextChapterIsLive", screen.transform());
    // Both screens exist side by side and the promoter holds each of them, with the picture and
    // the store button only under the live one.
    promoter._nextChapterNotLiveCanvasObj = &notLive;
    promoter._nextChapterIsLiveCanvasObj = &live;
    promoter._nextChapterPromoImg =
        &Child("NextChapterPromoImg", live.transform()).AddComponent<engine::Image>();
    GameObject& cta = PictureButton("NextChapterStoreBtn", live.transform());
    promoter._nextChapterStoreCTA = cta.GetComponent<engine::Image>();
    promoter._nextChapterClickBtn = cta.GetComponent<engine::Button>();
    promoter._appSotreCtaSprite.name = "DownloadOnAppStore";
    promoter._playStoreCtaSprite.name = "GetItOnPlayStore";
}

}  // namespace scenes
