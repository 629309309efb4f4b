#pragma once
// An animation clip of an animator's catalogue, as the scene builder describes it: a name, a length in
// seconds and the animation events that call by-name methods (each with its one argument, if any) at given
// times while the clip plays.
#include <string>
#include <vector>

#include "engine/core/Methods.h"

namespace engine {

struct AnimationEvent {
    float time = 0;
    MethodBinding method;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;  // in time order
};

}  // namespace engine
