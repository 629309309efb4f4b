/*
 * Keeps a list of references to pausing owners and derives the time scale from whether that list
 * is empty. Changes to the list are followed by Apply.
 */
#include "game/shared/PauseKeeper.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void PauseKeeper::Take(engine::Component& owner) {
    DropGone();
    if (!IsHeldBy(owner)) holds_.emplace_back(owner);
    Apply();
}

void PauseKeeper::Release(engine::Component& owner) {
    // Remembered because dropping a dead owner may empty the list: even if `owner` holds nothing,
    // the scale must then go back to 1.
    const bool gone = DropGone();
    const auto held = std::find_if(holds_.begin(), holds_.end(),
                                   [&owner](const engine::Ref<engine::Component>& h) { return h == &owner; });
    if (held == holds_.end() && !gone) return;
    if (held != holds_.end()) holds_.erase(held);
    Apply();
}

bool PauseKeeper::IsHeld() {
    // An owner gone without its release must not leave the game stopped.
    if (DropGone()) Apply();
    return !holds_.empty();
}

bool PauseKeeper::IsHeldBy(const engine::Component& owner) {
    // Dead references needn't be dropped first: they read as null, which never equals the address
    // of `owner`.
    return std::any_of(holds_.begin(), holds_.end(),
                       [&owner](const engine::Ref<engine::Component>& h) { return h.get() == &owner; });
}

bool PauseKeeper::DropGone() {
    return std::erase_if(holds_, [](const engine::Ref<engine::Component>& h) { return !h; }) > 0;
}

void PauseKeeper::Apply() {
    engine::Time::timeScale = holds_.empty() ? 1.0f : 0.0f;
}

}  // namespace game
