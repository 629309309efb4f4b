/*
 * Sitting down and getting up ignore the player passed in, and the progress routine ends without
 * waiting.
 */
#include "game/player/SofaManaging.h"

namespace game {

void SofaManaging::WatchTVOnSofa(engine::Ref<engine::Transform> /*player*/) {}

void SofaManaging::GetOutOfSofa(engine::Ref<engine::Transform> /*player*/) {}

void SofaManaging::CheckLevelProgress() {}

engine::Routine SofaManaging::DelayedProgressRoutine(float /*delay*/) {
    // A body needs a co_ keyword to be a coroutine.
    co_return;
}

}  // namespace game
