#pragma once
// An interactable spot that runs a chapter step when the player uses it: the door locks to twist (1), the
// window to look through (2), the place to throw the steak to the dog (3). Once used in effect it shows no
// prompt any more.
#include "engine/core/Component.h"
#include "game/shared/Interactable.h"

namespace game {

class SpecialScriptTrigger : public engine::Component, public Interactable {
    NV_COMPONENT(SpecialScriptTrigger, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<SpecialScriptTrigger>& m) {
        m.Bind(NV_METHOD(TriggerDesiredFunction));
    }
    static void RegisterFields(engine::FieldRegistrar<SpecialScriptTrigger>& f) {
        f.Optional(NV_FIELD(otherScriptTrigger));
    }

    // Only the looked-at object's own spot runs; one found above it takes its turn in the chain and does
    // nothing. The prompt is the spot's own only, and none once it has been used.
    Place InteractionPlace() const override { return {.use = 150, .prompt = 120, .useFromAbove = true}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;

    // The player has used the spot.
    void TriggerDesiredFunction();

    int triggerIndex = 1;  // 1 the locks, 2 the window, 3 the steak for the dog
    bool alreadyTriggered = false;
    engine::Ref<engine::GameObject> otherScriptTrigger;  // retired together with this spot

private:
    // Off the interactable layer: the look-at ray no longer finds it.
    static void Retire(const engine::Ref<engine::GameObject>& spot);
};

}  // namespace game
