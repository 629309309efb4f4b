#pragma once
// The key-card reader of chapter three. Used while the player carries the secret key card, it takes the card
// from the hand, swipes it through and, once the card has passed, opens the way to the secret room, reports
// to chapter three and closes its drawers. It works once: afterwards it is off the interactable layer.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class DrawerManaging;

class CardSliderManaging : public engine::Component {
    NV_COMPONENT(CardSliderManaging, engine::Component)

public:
    static void RegisterFields(engine::FieldRegistrar<CardSliderManaging>& f) {
        f.Optional(NV_FIELD(colorBtns));
        f.Optional(NV_FIELD(drawersToClose));
    }

    // Starts the card's slide and returns at once.
    void PlayTheCardOpenEvent(engine::Ref<engine::Transform> keyCard);

    engine::Ref<engine::GameObject> colorBtns;  // pushed in once the card has passed
    std::vector<engine::Ref<DrawerManaging>> drawersToClose;

private:
    engine::Routine CardOpenRoutine(engine::Ref<engine::Transform> keyCard);
};

}  // namespace game
