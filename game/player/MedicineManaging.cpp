/*
 * Picking, dropping and the progress check do nothing to the object or chapter.
 */
#include "game/player/MedicineManaging.h"

namespace game {

void MedicineManaging::PickTheMedecine(engine::Ref<engine::Transform> /*hand*/) {}

void MedicineManaging::DropTheMedecine() {}

void MedicineManaging::CheckLevelProgress() {}

}  // namespace game
