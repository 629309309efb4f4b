#pragma once
// The package delivered in chapter one ("Surprise Box"): opened, it hands over to chapter one's manager,
// which runs its whole sequence (the tigers, the babies on the big bed). The player must have both hands free
// to open it; outside chapter one it does nothing.
#include "engine/core/Component.h"
#include "game/shared/Interactable.h"

namespace game {

class SurpriseBoxManaging : public engine::Component, public Interactable {
    NV_COMPONENT(SurpriseBoxManaging, engine::Component)

public:
    Place InteractionPlace() const override { return {.use = 120, .prompt = 100}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override {
        return hand.IsFull() ? Prompt::Hidden("Throw your handled item") : Prompt::Shown("Open The Package");
    }
};

}  // namespace game
