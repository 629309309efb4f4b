#pragma once
// The drink for the guests of chapter one. Picking it up moves chapter one on; the player then puts it on
// the guests' table (GuestsTableManaging). It glides into the hand over 0.25 s (see CarriedItem).
#include "engine/core/Math.h"
#include "game/items/CarriedItem.h"

namespace game {

class ColaManaging : public CarriedItem {
    NV_COMPONENT(ColaManaging, CarriedItem)

public:
    static void RegisterMethods(engine::MethodRegistrar<ColaManaging>& m) {
        m.Bind(NV_METHOD(DropTheBottle));
    }

    ColaManaging();

    void PickTheBottle(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheBottle();

    static constexpr engine::Vector3 heldLocalPosition{-0.035f, 0.08f, -0.29f};
    static constexpr engine::Vector3 heldLocalEuler{0, 0, 0};

protected:
    void Pick(engine::Ref<engine::Transform> anchor) override { PickTheBottle(anchor); }
    void Drop() override { DropTheBottle(); }

private:
    // The item's milestone for the running chapter, sent at once on every pick.
    void CheckLevelProgress();
};

}  // namespace game
