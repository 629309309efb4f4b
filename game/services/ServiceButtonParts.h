#pragma once
// What the rate-us and social buttons share: the image and button they switch, taken from their own object
// when the scene set none. Switching enables or disables the two components and leaves the object active, so
// the layout keeps its place.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

struct ServiceButtonParts {
    engine::Ref<engine::Image>& image;
    engine::Ref<engine::Button>& button;

    void TakeMissingFrom(const engine::Component& owner) const {
        if (!image)
            if (auto* own = owner.gameObject().GetComponent<engine::Image>())
                image = engine::Ref<engine::Image>(*own);
        if (!button)
            if (auto* own = owner.gameObject().GetComponent<engine::Button>())
                button = engine::Ref<engine::Button>(*own);
    }

    void Enable(bool enabled) const {
        if (auto* i = image.get()) i->SetEnabled(enabled);
        if (auto* b = button.get()) b->SetEnabled(enabled);
    }
};

}  // namespace game
