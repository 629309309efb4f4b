#pragma once
// The big bed that receives the carried bear toy: the bear is parented to it and glides onto the pillow, and
// the bed reports the placement to the running chapter. It has no state and accepts the bear every time the
// running chapter can do without it.
#include "engine/core/Component.h"
#include "game/shared/Interactable.h"

namespace game {

class BigBedManaging : public engine::Component, public Interactable {
    NV_COMPONENT(BigBedManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<BigBedManaging>& m) {
        m.Bind(NV_METHOD(CheckLevelProgress));
    }

    // Takes the carried bear, found above the looked-at part as well. Chapters one and two keep the bear for
    // the step that wants it on the bed: put there earlier, it would stay there out of reach. Chapter three
    // keeps it until its horror surprise, which a pick of the bear sets off.
    Place InteractionPlace() const override {
        return {.use = 190, .prompt = 170, .useFromAbove = true, .promptFromAbove = true};
    }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;

    // The bear's use empties the hand afterwards.
    void PutBearOnBed(engine::Ref<engine::Transform> bear);
    // The bed's milestone for the running chapter (chapters one and two).
    void CheckLevelProgress();

private:
    static bool ChapterThreeStillWantsTheBear();
};

}  // namespace game
