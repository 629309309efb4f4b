#pragma once
// An animation-rig layer (a head that follows a target, say): its weight blends it in, from 0 (off) to 1
// (full).
#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"

namespace engine {

class Rig final : public Component {
    NV_COMPONENT(Rig, Component)

public:
    Rig() = default;

    float weight() const { return weight_; }
    // Clamped to [0, 1]; a value that is no number is ignored.
    void SetWeight(float weight) {
        if (!std::isnan(weight)) weight_ = std::clamp(weight, 0.0f, 1.0f);
    }

private:
    float weight_ = 1.0f;
};

}  // namespace engine
