/*
 * Answers each pick with false, and takes drop and progress calls without changing any state.
 */
#include "game/player/DiaperManaging.h"

namespace game {

bool DiaperManaging::PickTheDiaper(engine::Ref<engine::Transform> /*hand*/) {
    return false;
}

void DiaperManaging::DropTheDiaper() {}

void DiaperManaging::CheckLevelProgress() {}

}  // namespace game
