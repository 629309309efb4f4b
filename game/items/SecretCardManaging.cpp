#include "game/items/SecretCardManaging.h"

#include "game/shared/HandNames.h"

namespace game {

namespace {
constexpr CarriedItem::Carrying kCarrying{
    .handName = HandNames::secretCard,
    .place = {.use = 90, .prompt = 300},
    .pickText = "Pick the Card",
};
}  // namespace

// The card reports nothing itself: the key-card slider reports once it has passed the reader.
SecretCardManaging::SecretCardManaging() : CarriedItem(kCarrying) {}

void SecretCardManaging::PickTheKeyCard(engine::Ref<engine::Transform> hand) {
    PickIntoHand(hand, heldLocalPosition, heldLocalEuler, kGlideSeconds);
}

void SecretCardManaging::DropTheKeyCard() {
    DropFromHand();
}

}  // namespace game
