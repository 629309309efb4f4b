/*
 * Picking ignores the hand, and dropping changes nothing either.
 */
#include "game/player/SecretCardManaging.h"

namespace game {

void SecretCardManaging::PickTheKeyCard(engine::Ref<engine::Transform> /*hand*/) {}

void SecretCardManaging::DropTheKeyCard() {}

}  // namespace game
