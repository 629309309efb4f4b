#include "engine/ui/ScreenOverlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Where an object comes in the drawing order: its canvas's sorting order, then its root's creation number,
// then the sibling index of each object on the way down. A parent's key is a prefix of its children's, so it
// sorts before them.
std::vector<std::int64_t> DrawKey(const GameObject& object) {
    std::vector<std::int64_t> key;
    const Transform* t = &object.transform();
    for (; t->parent(); t = t->parent()) key.push_back(static_cast<std::int64_t>(t->GetSiblingIndex()));
    key.push_back(static_cast<std::int64_t>(t->gameObject().instanceId()));
    const Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    key.push_back(canvas ? canvas->sortingOrder : 0);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

// Registered when made, as the touch controls are: a panel that starts hidden is known before it is first
// shown.
ScreenOverlay::ScreenOverlay() {
    Engine::Current().System<InputSystem>().Register(*this);
}

bool ScreenOverlay::shown() const {
    return alive() && enabled() && gameObject().activeInHierarchy();
}

bool ScreenOverlay::Covers(const GameObject& control) const {
    const GameObject& panel = gameObject();
    if (!shown() || &control == &panel || control.transform().IsChildOf(panel.transform())) return false;
    return DrawKey(control) < DrawKey(panel);
}

const ScreenOverlay* ScreenOverlay::CoverOf(const GameObject& control) {
    return Engine::Current().System<InputSystem>().CoverOf(control);
}

}  // namespace engine
