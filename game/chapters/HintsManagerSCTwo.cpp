/*
 * Hands chapter two's hint table to the shared logic, without the log line for a missing video.
 */
#include "game/chapters/HintsManagerSCTwo.h"

namespace game {

namespace {
// Matched by exact pair: (1, 1) has a hint, (1, 0) has none.
constexpr HintRow kHints[] = {
    {1, 1, "Medecine box is inside the first drawer in the bedroom"},
    {2, 0, "There is a weapon in the gaming room"},
    {5, 1, "Search in the garden"},
};
}  // namespace

HintsManagerSCTwo::HintsManagerSCTwo() : HintsManager({kHints, false}) {}

void HintsManagerSCTwo::Awake() {
    if (!instance) instance = engine::Ref<HintsManagerSCTwo>(*this);
}

}  // namespace game
