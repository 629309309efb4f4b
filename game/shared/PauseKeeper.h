#pragma once
// The game's pause. Everything that stops game time behind a panel (the pause panel, the settings, the hint
// pop-up, the rating pop-ups, the automatic-interstitial countdown, the internet pop-up) takes a hold here
// and releases it when its panel goes: the time scale is 0 while any hold is kept and 1 once the last one is
// released, so one owner's release never ends another's pause, whatever the order.
//
// A hold belongs to its component: a second take by the same owner is the same hold, a release by an owner
// that holds nothing changes nothing, and an owner that is destroyed (with its scene) counts as released.
// Owners release in their OnDestroy, so the last one to go gives the game back. The keeper is the only game
// code that writes the time scale. Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PauseKeeper {
public:
    PauseKeeper() = delete;

    static void Take(engine::Component& owner);
    static void Release(engine::Component& owner);
    // Whether anyone holds the game paused now.
    static bool IsHeld();
    static bool IsHeldBy(const engine::Component& owner);

private:
    // Forgets the holds of owners that are gone; true when there were any.
    static bool DropGone();
    static void Apply();

    static inline std::vector<engine::Ref<engine::Component>> holds_;
};

}  // namespace game
