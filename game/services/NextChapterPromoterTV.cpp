#include "game/services/NextChapterPromoterTV.h"

namespace game {

void NextChapterPromoterTV::InteractWithObject() {}

}  // namespace game
