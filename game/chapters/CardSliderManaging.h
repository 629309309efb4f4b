#pragma once
// The key-card reader of chapter three. Used while the player carries the secret key card, it takes the card
// from the hand, swipes it through and, once the card has passed, opens the way to the secret room, reports
// to chapter three and closes its drawers. It works once: afterwards it is off the interactable layer.
#include <vector>

#include "engine/core/Component.h"
#include "game/shared/HandNames.h"
#include "game/shared/Interactable.h"

namespace game {

class DrawerManaging;

class CardSliderManaging : public engine::Component, public Interactable {
    NV_COMPONENT(CardSliderManaging, engine::Component)

public:
    static void RegisterFields(engine::FieldRegistrar<CardSliderManaging>& f) {
        f.Optional(NV_FIELD(colorBtns));
        f.Optional(NV_FIELD(drawersToClose));
    }

    // Takes the carried key card.
    Place InteractionPlace() const override { return {.use = 300, .prompt = 310}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override {
        return hand.Holds(HandNames::secretCard) ? Prompt::Shown("Slide the Card") : Prompt::None();
    }

    // Starts the card's slide and returns at once.
    void PlayTheCardOpenEvent(engine::Ref<engine::Transform> keyCard);

    engine::Ref<engine::GameObject> colorBtns;  // pushed in once the card has passed
    std::vector<engine::Ref<DrawerManaging>> drawersToClose;

private:
    engine::Routine CardOpenRoutine(engine::Ref<engine::Transform> keyCard);
};

}  // namespace game
