#include "game/chapters/SpecialScriptTrigger.h"

namespace game {

void SpecialScriptTrigger::TriggerDesiredFunction() {}

}  // namespace game
