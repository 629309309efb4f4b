#pragma once
// The changing table: takes the carried baby, lays it down ("LayOnChangeDesk") at its fixed place and reports
// it to chapter one. Occupied until the baby is picked up again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/Interactable.h"

namespace game {

class BabyController;

class ChangingTableManaging : public engine::Component, public Interactable {
    NV_COMPONENT(ChangingTableManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<ChangingTableManaging>& m) {
        m.Bind(NV_METHOD(CheckLevelProgress));
    }

    // Takes the carried baby while it is free.
    Place InteractionPlace() const override { return {.use = 240, .prompt = 220}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override {
        return hand.isHoldingBaby() && !changingDeskIsFull ? Prompt::Shown("Put baby down") : Prompt::None();
    }

    // Called only with the baby in the hand and the table free.
    void PutBabyOnChangingDesk(engine::Ref<BabyController> baby);
    void CheckLevelProgress();

    static constexpr engine::Vector3 babyPosition{-4.95f, 0.96f, -0.4f};  // world
    static constexpr engine::Vector3 babyEulers{-75, 0, 0};               // world, degrees
    bool changingDeskIsFull = false;
};

}  // namespace game
