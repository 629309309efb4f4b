#pragma once
// The root of a screen of UI. Everything under an object with a Canvas is UI: its panels show while their
// objects are active, and the console prints what they show. Nothing is drawn.
#include "engine/core/Component.h"

namespace engine {

class Canvas final : public Component {
    NV_COMPONENT(Canvas, Component)

public:
    Canvas() = default;
};

}  // namespace engine
