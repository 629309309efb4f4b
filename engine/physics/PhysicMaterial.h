#pragma once
// A physics material: how rough and how bouncy a surface is. Scene builders make one and share it between the
// colliders that use it (`sharedMaterial`); a change to its values reaches those colliders at the next
// physics step. Bullet combines the values of two touching surfaces by multiplying them.
#include <string>

namespace engine {

struct PhysicMaterial {
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;  // kept for scene data; Bullet has one friction value per surface
    float bounciness = 0.0f;      // 0 = no bounce, 1 = keeps all of its speed
};

}  // namespace engine
