/*
 * Playing the recording has no effect and leaves both flags unchanged.
 */
#include "game/player/SecretPCManager.h"

namespace game {

void SecretPCManager::PlayRecordedAudio() {}

}  // namespace game
