#pragma once
// The root of a screen of UI. Everything under an object with a Canvas is UI: its panels show while their
// objects are active, and the console prints what they show. Nothing is drawn, but the drawing order counts
// for touches (see ScreenOverlay): a canvas of a higher `sortingOrder` lies over every canvas of a lower one,
// whatever their places in the hierarchy; within one order, the hierarchy decides.
#include "engine/core/Component.h"

namespace engine {

class Canvas final : public Component {
    NV_COMPONENT(Canvas, Component)

public:
    Canvas() = default;

    int sortingOrder = 0;
};

}  // namespace engine
