#pragma once
// The medicine box of chapter two. Picking it up moves chapter two on; used on the steak (or the desk that
// holds it) it is merged into the steak and destroyed. It glides into the hand over 0.25 s (see CarriedItem).
#include "engine/core/Math.h"
#include "game/items/CarriedItem.h"

namespace game {

class MedicineManaging : public CarriedItem {
    NV_COMPONENT(MedicineManaging, CarriedItem)

public:
    static void RegisterMethods(engine::MethodRegistrar<MedicineManaging>& m) {
        m.Bind(NV_METHOD(DropTheMedecine));
    }

    MedicineManaging();

    void PickTheMedecine(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheMedecine();
    // The medicine in the hand goes into the steak: it is destroyed, the hand is empty and chapter two's
    // manager gets (1, 3). Merged at another step of chapter two, the medicine would be gone before the step
    // that wants it: the hand keeps it then.
    void MergeMedicineWithSteak();

    static constexpr engine::Vector3 heldLocalPosition{0.03f, 0.18f, -0.36f};
    static constexpr engine::Vector3 heldLocalEuler{0, -90, 0};

protected:
    void Pick(engine::Ref<engine::Transform> anchor) override { PickTheMedecine(anchor); }
    void Drop() override { DropTheMedecine(); }

private:
    // The item's milestone for the running chapter, sent at once on every pick.
    void CheckLevelProgress();
};

}  // namespace game
