/*
 * Toggles a list of lights by intensity alone, with homeLightsAreON choosing the direction for the
 * whole list.
 */
#include "game/house/SmartHomeManaging.h"

#include "engine/audio/AudioToolkit.h"
#include "engine/core/Log.h"
#include "engine/presentation/Light.h"
#include "game/house/LightValueSaver.h"

namespace game {

void SmartHomeManaging::SwitchHomeLightsState() {
    for (const auto& light : managedLights) {
        engine::Light* l = light.get();
        if (!l) continue;
        if (homeLightsAreON) {
            // Zero overwrites the light's own value, so the way back depends on its
            // LightValueSaver.
            l->intensity = 0;
        } else if (auto* saver = l->GetComponent<LightValueSaver>()) {
            l->intensity = saver->savedValue;
        } else {
            // This light keeps its current intensity; the loop goes on with the rest.
            engine::Log::Error(l->name() + ": a managed light has no LightValueSaver to come back to");
        }
    }
    homeLightsAreON = !homeLightsAreON;
    engine::AudioToolkit::Play("PickingItem");
}

Interactable::Used SmartHomeManaging::Use(Interactor& /*by*/, engine::GameObject& target) {
    if (&target == &gameObject()) SwitchHomeLightsState();
    return Used::taken;
}

}  // namespace game
