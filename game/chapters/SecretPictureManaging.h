#pragma once
// The picture "Picture_02-SECRET" on the upstairs hall's wall in chapter three: struck with the carried bat,
// it hands over to chapter three's manager, which breaks it and uncovers the key-card reader behind it.
#include "engine/core/Component.h"
#include "game/shared/HandNames.h"
#include "game/shared/Interactable.h"

namespace game {

class SecretPictureManaging : public engine::Component, public Interactable {
    NV_COMPONENT(SecretPictureManaging, engine::Component)

public:
    Place InteractionPlace() const override { return {.use = 290, .prompt = 290}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override {
        return hand.Holds(HandNames::baseballBat) ? Prompt::Shown("Destroy the picture") : Prompt::None();
    }
};

}  // namespace game
