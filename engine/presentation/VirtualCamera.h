#pragma once
// A camera rig of the player (or of a cut scene) that would drive the real camera: its lens field of view
// (degrees) and its priority among rigs. Only state: the sofa narrows the view, tests and the console read
// it.
#include "engine/core/Component.h"

namespace engine {

class VirtualCamera final : public Component {
    NV_COMPONENT(VirtualCamera, Component)

public:
    VirtualCamera() = default;

    float fieldOfView = 60.0f;
    int priority = 10;
};

}  // namespace engine
