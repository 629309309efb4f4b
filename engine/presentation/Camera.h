#pragma once
// The camera through which the player sees the house: only its field of view (degrees, vertical). The main
// camera is the first enabled camera, in creation order, on an active object tagged "MainCamera".
#include "engine/core/Component.h"

namespace engine {

class Camera final : public Component {
    NV_COMPONENT(Camera, Component)

public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;

    float fieldOfView = 60.0f;

    // nullptr when there is none; do not keep it across frames.
    static Camera* main();
};

}  // namespace engine
