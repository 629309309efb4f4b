#pragma once
// A component that the scenes carry without behaviour: it does nothing when created, when it starts or in any
// frame.
#include "engine/core/Component.h"

namespace game {

class PCScreenRecording : public engine::Component {
    NV_COMPONENT(PCScreenRecording, engine::Component)
};

}  // namespace game
