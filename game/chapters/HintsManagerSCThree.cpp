/*
 * Hands chapter three's hint table to the shared logic, with the log line for a missing video left
 * off.
 */
#include "game/chapters/HintsManagerSCThree.h"

namespace game {

namespace {
// The profile keeps only a span, so the table must outlive the manager.
constexpr HintRow kHints[] = {
    {0, 1, "You will need the Baseball Bat & Secret Card. Find out how to use them :)"},
    {3, 0, "You will need to use the Fire Extinguisher :)"},
    {6, 0, "Computer is in the gaming room"},
};
}  // namespace

HintsManagerSCThree::HintsManagerSCThree() : HintsManager({kHints, false}) {}

void HintsManagerSCThree::Awake() {
    if (!instance) instance = engine::Ref<HintsManagerSCThree>(*this);
}

}  // namespace game
