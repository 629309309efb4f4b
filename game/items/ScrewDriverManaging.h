#pragma once
// A screwdriver near the house windows. Picked up in chapter one while that chapter waits for it, it springs
// the next scare: one object is switched on, the first little monster off, and the house lights go down. It
// glides into the hand over 0.25 s (see CarriedItem).
#include "engine/core/Math.h"
#include "game/items/CarriedItem.h"

namespace game {

class ScrewDriverManaging : public CarriedItem {
    NV_COMPONENT(ScrewDriverManaging, CarriedItem)

public:
    static void RegisterMethods(engine::MethodRegistrar<ScrewDriverManaging>& m) {
        m.Bind(NV_METHOD(DropThescrewdriver));
    }
    static void RegisterFields(engine::FieldRegistrar<ScrewDriverManaging>& f) {
        f.Required(NV_FIELD(triggerGObjectOne));
        f.Required(NV_FIELD(littleFirstMonster));
    }

    ScrewDriverManaging();

    void PickTheScrewdriver(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropThescrewdriver();

    engine::Ref<engine::GameObject> triggerGObjectOne;   // switched on by the chapter-one pick
    engine::Ref<engine::GameObject> littleFirstMonster;  // switched off by the chapter-one pick
    static constexpr engine::Vector3 heldLocalPosition{0.045f, 0.245f, -0.29f};
    static constexpr engine::Vector3 heldLocalEuler{0, 0, 90};

protected:
    void Pick(engine::Ref<engine::Transform> anchor) override { PickTheScrewdriver(anchor); }
    void Drop() override { DropThescrewdriver(); }

private:
    void CheckLevelProgress();
};

}  // namespace game
