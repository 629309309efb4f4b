#pragma once
// A scene event that runs by-name calls once, when its object starts: how a scene asks a service for
// something at its start without code of its own.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Methods.h"

namespace scenes {

class StartEvent final : public engine::Component {
    NV_COMPONENT(StartEvent, engine::Component)

public:
    StartEvent() = default;

    std::vector<engine::MethodBinding> onStart;

protected:
    void Start() override {
        for (const engine::MethodBinding& call : onStart) call.Invoke();
    }
};

}  // namespace scenes
