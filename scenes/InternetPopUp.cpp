#include "scenes/InternetPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"

namespace scenes {

engine::Ref<engine::GameObject> BuildInternetPopUp(engine::GameObject& monitor) {
    engine::GameObject& canvas = engine::GameObject::Create("ServersMsgUICanvas", &monitor.transform());
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::ScreenOverlay>();
    engine::GameObject::Create("ServersMsgText", &canvas.transform())
        .AddComponent<engine::Text>("No internet connection. Turn your internet on to go on playing.");
    return engine::Ref<engine::GameObject>(canvas);
}

}  // namespace scenes
