/*
 * Returns at once and leaves the key card it is given untouched.
 */
#include "game/player/CardSliderManaging.h"

namespace game {

void CardSliderManaging::PlayTheCardOpenEvent(engine::Ref<engine::Transform> /*keyCard*/) {}

}  // namespace game
