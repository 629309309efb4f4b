#include "game/items/SecretCardManaging.h"

namespace game {

// The card reports nothing itself: the key-card slider reports once it has passed the reader.
void SecretCardManaging::PickTheKeyCard(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
}

void SecretCardManaging::DropTheKeyCard() {
    DropFromHand();
}

}  // namespace game
