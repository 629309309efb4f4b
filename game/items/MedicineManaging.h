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

    void PickTheMedecine(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheMedecine();

    static constexpr engine::Vector3 heldLocalPosition{0.03f, 0.18f, -0.36f};
    static constexpr engine::Vector3 heldLocalEuler{0, -90, 0};

private:
    // The item's milestone for the running chapter, sent at once on every pick.
    void CheckLevelProgress();
};

}  // namespace game
