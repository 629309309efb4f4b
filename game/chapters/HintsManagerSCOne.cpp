/*
 * Hands chapter one's hint table to the shared logic, with the log line for a missing video
 * switched on.
 */
#include "game/chapters/HintsManagerSCOne.h"

namespace game {

namespace {
// A pair without a row hides the button: (7, 0) shows the screwdriver hint, while (6, 0) would
// clear it.
constexpr HintRow kHints[] = {
    {5, 2, "Diapers are inside the first drawer (changing room)"},
    {7, 0, "Find a Screwdriver (near house windows)"},
    {8, 0, "There is a smart device next to the house door that controls all lights"},
    {9, 0, "Bear Toy in on top to the drawers (bedroom)"},
    {10, 0, "Find the neighbors in the garden"},
    {11, 0, "Get inside the house as fast as you can or the dog will catch you"},
};
}  // namespace

HintsManagerSCOne::HintsManagerSCOne() : HintsManager({kHints, true}) {}

void HintsManagerSCOne::Awake() {
    if (!instance) instance = engine::Ref<HintsManagerSCOne>(*this);
}

}  // namespace game
