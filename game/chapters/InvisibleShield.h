#pragma once
// A breakable invisible shield around the house in chapter three. The player breaks it with the carried wand:
// glass sounds, and the shield and its companion pieces vanish. The shield that carries the chapter's
// milestone starts the last cut scene when it breaks at its step, and stays in place, invisible; at any
// other step it does not break.
#include <vector>

#include "engine/core/Component.h"
#include "game/shared/HandNames.h"
#include "game/shared/Interactable.h"

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class InvisibleShield : public engine::Component, public Interactable {
    NV_COMPONENT(InvisibleShield, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<InvisibleShield>& m) {
        m.Bind(NV_METHOD(DestroyTheShields));
        m.Bind(NV_METHOD(AfterShieldsBroken));
    }
    static void RegisterFields(engine::FieldRegistrar<InvisibleShield>& f) {
        f.Optional(NV_FIELD(otherShieldsToDestroy));
        f.Optional(NV_FIELD(meshesToDisable));
        f.Optional(NV_FIELD(skinnedToDisable));
    }

    // Broken by the carried wand, which strikes first.
    Place InteractionPlace() const override { return {.use = 350, .prompt = 350}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override {
        return hand.Holds(HandNames::magicWand) ? Prompt::Shown("Destroy The Shield") : Prompt::None();
    }

    // Called right after the wand's strike.
    void DestroyTheShields();

    std::vector<engine::Ref<engine::GameObject>> otherShieldsToDestroy;  // break together with this one
    std::vector<engine::Ref<engine::MeshRenderer>> meshesToDisable;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedToDisable;
    bool triggerAMileStone = false;
    bool IsBroken() const { return isBroken; }

private:
    engine::Routine HideShieldAfterDelay(engine::Ref<engine::GameObject> piece, float delay);
    // Delayed call after the milestone shield: the last cut scene, and the wand falls from the hand.
    void AfterShieldsBroken();

    bool isBroken = false;
};

}  // namespace game
