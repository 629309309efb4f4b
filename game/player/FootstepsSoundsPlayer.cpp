#include "game/player/FootstepsSoundsPlayer.h"

namespace game {

void FootstepsSoundsPlayer::Start() {}

void FootstepsSoundsPlayer::Update() {}

}  // namespace game
