#pragma once
// What the player's hand holds, as the tests compare it whole: the flags, the name, the object and whether
// the drop control shows.
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "game/shared/Hand.h"

namespace testing_support {

struct HandState {
    bool handling;
    bool baby;
    std::string name;
    engine::GameObject* object;
    bool dropShown;

    static HandState Of(const game::Hand& hand, const engine::GameObject& dropControl) {
        return {hand.handlingAnItem(), hand.isHoldingBaby(), hand.lastHandledItemName(),
                hand.lastHandledItem().get(), dropControl.activeSelf()};
    }
    friend bool operator==(const HandState&, const HandState&) = default;
    friend void PrintTo(const HandState& h, std::ostream* os) {
        *os << "{handling " << h.handling << ", baby " << h.baby << ", \"" << h.name << "\", "
            << (h.object ? h.object->name : "no object") << ", drop shown " << h.dropShown << "}";
    }
};

}  // namespace testing_support
