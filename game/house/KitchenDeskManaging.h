#pragma once
// The kitchen desk "KitchenDesk ForSteak" of chapter two: the carried steak is put on it, where the medicine
// is then merged into it; the carried medicine is merged here as on the steak itself. The steak on the desk
// is on the interactable layer again, so that it can be looked at for the merge. Outside chapter two the desk
// takes nothing.
#include "engine/core/Component.h"
#include "game/shared/Interactable.h"

namespace game {

class KitchenDeskManaging : public engine::Component, public Interactable {
    NV_COMPONENT(KitchenDeskManaging, engine::Component)

public:
    Place InteractionPlace() const override { return {.use = 130, .prompt = 270}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;

    // The carried steak goes onto the desk, the hand is empty, and chapter two's manager gets (1, 1), at any
    // step: the steak stays on the desk either way.
    void PutSteakOnDesk(Hand& hand);
};

}  // namespace game
