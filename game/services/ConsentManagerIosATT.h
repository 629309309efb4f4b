#pragma once
// The tracking-permission step that the consent flow runs first. This build targets Android, where the
// platform has no tracking-permission request: the step passes straight through, in the caller's frame.
#include <functional>

#include "engine/core/Component.h"

namespace game {

class ConsentManagerIosATT : public engine::Component {
    NV_COMPONENT(ConsentManagerIosATT, engine::Component)

public:
    void GetPlayerConsentForIosAtt(const std::function<void()>& onDone) {
        if (onDone) onDone();
    }
};

}  // namespace game
