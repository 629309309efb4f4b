#pragma once
// The steak of chapter two, meant for the dog. Picking it up moves chapter two on; the player puts it on the
// kitchen desk (KitchenDeskManaging) and merges the carried medicine into it, on the desk or wherever it
// lies. It glides into the hand over 0.25 s (see CarriedItem).
#include "engine/core/Math.h"
#include "game/items/CarriedItem.h"

namespace game {

class SteakManaging : public CarriedItem {
    NV_COMPONENT(SteakManaging, CarriedItem)

public:
    static void RegisterMethods(engine::MethodRegistrar<SteakManaging>& m) {
        m.Bind(NV_METHOD(DropTheSteak));
    }

    SteakManaging();

    // A free hand takes the steak; a hand with the medicine merges it into the steak (chapter two).
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& hand) const override;

    void PickTheSteak(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheSteak();

    static constexpr engine::Vector3 heldLocalPosition{0.022f, 0.18f, -0.3f};
    static constexpr engine::Vector3 heldLocalEuler{0, 0, 0};

protected:
    void Pick(engine::Ref<engine::Transform> anchor) override { PickTheSteak(anchor); }
    void Drop() override { DropTheSteak(); }

private:
    // The item's milestone for the running chapter, sent at once on every pick.
    void CheckLevelProgress();
};

}  // namespace game
