/*
 * Reads the intensity of the Light on the same object once.
 */
#include "game/house/LightValueSaver.h"

#include "engine/presentation/Light.h"

namespace game {

void LightValueSaver::Start() {
    lightCmp = GetComponent<engine::Light>();
    savedValue = lightCmp->intensity;
}

}  // namespace game
