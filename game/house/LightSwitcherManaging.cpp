/*
 * Keeps one flag for a set of lights and pushes it to each of them, so lights that started in
 * different states agree after the first use.
 */
#include "game/house/LightSwitcherManaging.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/presentation/Light.h"
#include "game/shared/RunningChapter.h"

namespace game {

void LightSwitcherManaging::SwitchLights() {
    lightIsON = !lightIsON;
    engine::AudioToolkit::Play("PickingItem");
    for (const auto& light : lightsControlled)
        if (auto* l = light.get()) l->SetEnabled(lightIsON);
    CheckLevelProgress();
}

void LightSwitcherManaging::MultiplyLightByFactor(float factor) {
    // Factors compound: 0.5 applied twice leaves a quarter of the intensity.
    for (const auto& light : lightsControlled)
        if (auto* l = light.get()) l->intensity *= factor;
}

void LightSwitcherManaging::CheckLevelProgress() {
    RunningChapter::Report(2, 6, 2);
}

}  // namespace game
