#pragma once
// A light of the house: on or off (the component's enabled flag), intensity, colour and range. Only state;
// chapter scripts dim, colour and switch lights, and tests and the console read them.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Light final : public Component {
    NV_COMPONENT(Light, Component)

public:
    Light() = default;

    float intensity = 1.0f;
    Color color = Color::White();
    float range = 10.0f;
};

}  // namespace engine
