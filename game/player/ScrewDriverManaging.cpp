/*
 * Picking, dropping and the progress check leave the screwdriver and the chapter unchanged.
 */
#include "game/player/ScrewDriverManaging.h"

namespace game {

void ScrewDriverManaging::PickTheScrewdriver(engine::Ref<engine::Transform> /*hand*/) {}

void ScrewDriverManaging::DropThescrewdriver() {}

void ScrewDriverManaging::CheckLevelProgress() {}

}  // namespace game
