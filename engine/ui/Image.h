#pragma once
// A UI picture: a sprite tinted by a colour, filled from 0 to 1 (progress bars, count-downs). The sprite is
// shared with whoever made it (a scene, a downloaded picture); `spriteName` is what the console shows of it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Sprite;

class Image final : public Component {
    NV_COMPONENT(Image, Component)

public:
    Image() = default;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a value that is not a number is ignored.
    void SetFillAmount(float amount) {
        if (!std::isnan(amount)) fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    }

    std::shared_ptr<const Sprite> sprite;
    std::string spriteName;
    Color color = Color::White();

private:
    float fillAmount_ = 1;
};

}  // namespace engine
