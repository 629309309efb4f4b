/*
 * Picking moves nothing and answers false, and dropping has no effect.
 */
#include "game/player/MonsterManaging.h"

namespace game {

bool MonsterManaging::PickTheMonster(engine::Ref<engine::Transform> /*hand*/, bool /*placeAtOnce*/) {
    return false;
}

void MonsterManaging::DropTheMonster() {}

}  // namespace game
