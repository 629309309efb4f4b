#pragma once
// A UI button. A click (a touch, or the console's `click`) runs `onClick` only while the button is
// interactable, enabled and shown; a greyed-out or hidden button does nothing.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable {
    NV_COMPONENT(Button, Selectable)

public:
    Button() = default;

    // For scene builders: a by-name receiver of the click.
    void AddBinding(MethodBinding binding) { onClick.AddBinding(std::move(binding)); }
    // False, with nothing run, when the button cannot be touched.
    bool Click();

    UiEvent<> onClick;
};

}  // namespace engine
