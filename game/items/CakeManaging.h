#pragma once
// The cake for the guests of chapter one. Its pick reports nothing: the guests' table reports the cake when
// it is put on it (GuestsTableManaging). It glides into the hand over 0.25 s (see CarriedItem).
#include "engine/core/Math.h"
#include "game/items/CarriedItem.h"

namespace game {

class CakeManaging : public CarriedItem {
    NV_COMPONENT(CakeManaging, CarriedItem)

public:
    static void RegisterMethods(engine::MethodRegistrar<CakeManaging>& m) { m.Bind(NV_METHOD(DropTheCake)); }

    CakeManaging();

    void PickTheCake(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheCake();

    static constexpr engine::Vector3 heldLocalPosition{-0.035f, 0.08f, -0.29f};
    static constexpr engine::Vector3 heldLocalEuler{0, 0, 0};

protected:
    void Pick(engine::Ref<engine::Transform> anchor) override { PickTheCake(anchor); }
    void Drop() override { DropTheCake(); }

private:
    // The item's milestone for the running chapter, sent at once on every pick.
    void CheckLevelProgress();
};

}  // namespace game
