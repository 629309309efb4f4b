#pragma once
// The milk bottle that the player carries to a hungry baby. Picking it up moves the tutorial and chapter one
// on; the baby consumes it when fed. It glides into the hand over 0.25 s (see CarriedItem).
#include "engine/core/Math.h"
#include "game/items/CarriedItem.h"

namespace game {

class MilkBottleManaging : public CarriedItem {
    NV_COMPONENT(MilkBottleManaging, CarriedItem)

public:
    static void RegisterMethods(engine::MethodRegistrar<MilkBottleManaging>& m) {
        m.Bind(NV_METHOD(DropTheBottle));
    }

    MilkBottleManaging();

    void PickTheBottle(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheBottle();

    static constexpr engine::Vector3 heldLocalPosition{-0.035f, 0.18f, -0.395f};
    static constexpr engine::Vector3 heldLocalEuler{-100, 0, 0};

protected:
    void Pick(engine::Ref<engine::Transform> anchor) override { PickTheBottle(anchor); }
    void Drop() override { DropTheBottle(); }

private:
    // The item's milestone for the running chapter, sent at once on every pick.
    void CheckLevelProgress();
};

}  // namespace game
