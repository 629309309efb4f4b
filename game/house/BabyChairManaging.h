#pragma once
// The high chair: takes the carried baby and seats it ("SitOnTable") at its fixed place. Chapter two's
// manager also seats a baby here itself. It never reports progress. Occupied until the baby is picked up
// again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/Interactable.h"

namespace game {

class BabyController;

class BabyChairManaging : public engine::Component, public Interactable {
    NV_COMPONENT(BabyChairManaging, engine::Component)

public:
    // Takes the carried baby while it is free.
    Place InteractionPlace() const override { return {.use = 230, .prompt = 140}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override {
        return hand.isHoldingBaby() && !chairIsFull ? Prompt::Shown("Put Down the Baby") : Prompt::None();
    }

    // Called only with the chair free.
    void PutDownTheBaby(engine::Ref<BabyController> baby);

    static constexpr engine::Vector3 babyPosition{1.87f, 0.535f, 0.92f};  // world
    static constexpr engine::Vector3 babyEulers{0, 0, 0};                 // world, degrees
    bool chairIsFull = false;
};

}  // namespace game
