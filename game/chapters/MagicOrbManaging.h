#pragma once
// The magic wand of chapter three, carried like an item on the main hand anchor. With it the player breaks
// the invisible shields and heals the horror babies; each use strikes with the wand first.
#include "engine/core/Component.h"

namespace game {

class MagicOrbManaging : public engine::Component {
    NV_COMPONENT(MagicOrbManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<MagicOrbManaging>& m) {
        m.Bind(NV_METHOD(DropTheMagicOrb));
        m.Bind(NV_METHOD(SlapWithMagicOrb));
    }

    // Answers true (it always takes the wand).
    bool PickTheMagicWand(engine::Ref<engine::Transform> hand);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheMagicOrb();
    // The strike before a healing or a shield break; the wand stays in the hand.
    void SlapWithMagicOrb();
};

}  // namespace game
