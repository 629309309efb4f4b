#pragma once
// What the guard dog does; the dog acts on it in its next frame. The player controller, the chapter managers
// and the trigger volumes write it directly.
namespace game {

enum class DogState : int {
    sleeping = 0,
    chasingPlayer = 1,
    patroling = 2,
    dead = 3,
};

}  // namespace game
