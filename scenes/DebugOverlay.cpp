/*
 * Creates a separate canvas and, under it, one object that carries the debug component and its
 * empty text lines.
 */
#include "scenes/DebugOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/chapters/DebugTextEvents.h"

namespace scenes {

using engine::GameObject;

game::DebugTextEvents& BuildDebugOverlay() {
    GameObject& canvas = GameObject::Create("DebugTextCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = kDebugTextCanvasSortingOrder;
    GameObject& overlay = GameObject::Create("DebugText", &canvas.transform());
    auto& debug = overlay.AddComponent<game::DebugTextEvents>();
    // Lines are added in order, so debugText[i] is the object "Line" plus i: Line0 to Line3 with
    // kDebugTextLines at 4.
    for (int i = 0; i < kDebugTextLines; ++i)
        debug.debugText.push_back(GameObject::Create("Line" + std::to_string(i), &overlay.transform())
                                      .AddComponent<engine::Text>(""));
    return debug;
}

}  // namespace scenes
