#pragma once
// On a light that the smart-home panel or a chapter's lights-off scare dims: the intensity the light had when
// the scene started, which they dim from and come back to. It is never updated afterwards.
#include "engine/core/Component.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

class LightValueSaver : public engine::Component {
    NV_COMPONENT(LightValueSaver, engine::Component)

protected:
    void Start() override;

public:
    float savedValue = 0;

private:
    engine::Ref<engine::Light> lightCmp;
};

}  // namespace game
