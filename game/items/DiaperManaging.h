#pragma once
// A clean diaper, carried on the small-items anchor to a baby whose diaper needs changing; the baby consumes
// it. Picking it up moves chapter one on. Its pick always succeeds (it answers true, so that the interaction
// manager records it); it glides into the hand over 0.15 s (see CarriedItem). Carried on layer 12 unless the
// scene says otherwise.
#include "engine/core/Math.h"
#include "game/items/CarriedItem.h"
#include "game/shared/Layers.h"

namespace game {

class DiaperManaging : public CarriedItem {
    NV_COMPONENT(DiaperManaging, CarriedItem)

public:
    static void RegisterMethods(engine::MethodRegistrar<DiaperManaging>& m) {
        m.Bind(NV_METHOD(DropTheDiaper));
    }

    DiaperManaging();

    // Recorded in the hand before its pick, as the chain has always done, and taken when the pick answers.
    Used Use(Interactor& by, engine::GameObject& target) override;

    bool PickTheDiaper(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheDiaper();

    static constexpr engine::Vector3 heldLocalPosition{0, 0.105f, -0.195f};
    static constexpr engine::Vector3 heldLocalEuler{12.5f, 0, 0};

protected:
    void Pick(engine::Ref<engine::Transform> anchor) override { PickTheDiaper(anchor); }
    void Drop() override { DropTheDiaper(); }

private:
    void CheckLevelProgress();
};

}  // namespace game
