#include "game/chapters/MagicOrbManaging.h"

namespace game {

bool MagicOrbManaging::PickTheMagicWand(engine::Ref<engine::Transform> /*hand*/) {
    return false;
}

void MagicOrbManaging::DropTheMagicOrb() {}

void MagicOrbManaging::SlapWithMagicOrb() {}

}  // namespace game
