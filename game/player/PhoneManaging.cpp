/*
 * Answering has no effect, so isRinging keeps its value.
 */
#include "game/player/PhoneManaging.h"

namespace game {

void PhoneManaging::AnswerThePhoneCall() {}

}  // namespace game
