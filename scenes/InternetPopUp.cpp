#include "scenes/InternetPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"

namespace scenes {
namespace {
constexpr int kPopUpSortingOrder = 100;
}

engine::Ref<engine::GameObject> BuildInternetPopUp(engine::GameObject& monitor) {
    engine::GameObject& canvas = engine::GameObject::Create("ServersMsgUICanvas", &monitor.transform());
    // Made once for the whole run, before any chapter's canvas: its order puts it over all of them.
    canvas.AddComponent<engine::Canvas>().sortingOrder = kPopUpSortingOrder;
    canvas.AddComponent<engine::ScreenOverlay>();
    engine::GameObject::Create("ServersMsgText", &canvas.transform())
        .AddComponent<engine::Text>("No internet connection. Turn your internet on to go on playing.");
    return engine::Ref<engine::GameObject>(canvas);
}

}  // namespace scenes
