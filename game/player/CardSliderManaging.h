#pragma once
// The key-card reader of chapter three. Used while the player carries the secret key card, it takes the card
// from the hand, swipes it through and, once the card has passed, opens the way to the secret room.
#include "engine/core/Component.h"

namespace game {

class CardSliderManaging : public engine::Component {
    NV_COMPONENT(CardSliderManaging, engine::Component)

public:
    // Starts the card's slide and returns at once.
    void PlayTheCardOpenEvent(engine::Ref<engine::Transform> keyCard);
};

}  // namespace game
