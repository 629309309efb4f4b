#pragma once
// The little baby bed: takes the carried baby, lays it down ("LayOnBed") at its fixed place and reports it to
// the running chapter (the tutorial's and chapter two's bedtime); in chapter two the baby's head follower is
// switched off as well. Occupied until the baby is picked up again (the baby frees it).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/Interactable.h"

namespace game {

class BabyController;

class BabyBedManaging : public engine::Component, public Interactable {
    NV_COMPONENT(BabyBedManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<BabyBedManaging>& m) {
        m.Bind(NV_METHOD(CheckLevelProgress));
    }

    // Takes the carried baby while it is free.
    Place InteractionPlace() const override { return {.use = 250, .prompt = 240}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override {
        return hand.isHoldingBaby() && !isBabyOnBed ? Prompt::Shown("Put baby in bed") : Prompt::None();
    }

    // Called only with the baby in the hand and the bed free.
    void PutTheBabyInBed(engine::Ref<BabyController> baby);
    void CheckLevelProgress();

    bool isBabyOnBed = false;
    static constexpr engine::Vector3 babyPosition{-5.6f, 2.95f, 1.83f};  // world
    static constexpr engine::Vector3 babyEulers{-85, 0, 0};              // world, degrees
};

}  // namespace game
