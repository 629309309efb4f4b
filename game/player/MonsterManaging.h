#pragma once
// A small tiger monster, on the monster's model object under a holder node. The chapters spring monsters on
// the player as scares; the player can carry one on the monster anchor and drop it.
#include "engine/core/Component.h"

namespace game {

class MonsterManaging : public engine::Component {
    NV_COMPONENT(MonsterManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<MonsterManaging>& m) {
        m.Bind(NV_METHOD(DropTheMonster));
    }

    // Carries the monster's holder node into `hand`, at once or gliding; answers true (it always takes it).
    bool PickTheMonster(engine::Ref<engine::Transform> hand, bool placeAtOnce);
    // Ends by telling the interaction manager that the hand is empty.
    void DropTheMonster();
};

}  // namespace game
