#pragma once
// The guard dog of chapters one and two, on a character with an animator and a navigation agent. It sleeps,
// patrols or chases the player, and ends the trial when it catches the player. Others steer it by writing
// `currentDogState`.
#include "engine/core/Component.h"
#include "game/player/DogState.h"

namespace game {

class DogControler : public engine::Component {
    NV_COMPONENT(DogControler, engine::Component)

public:
    DogState currentDogState = DogState::sleeping;
};

}  // namespace game
