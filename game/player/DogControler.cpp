#include "game/player/DogControler.h"

namespace game {}  // namespace game
