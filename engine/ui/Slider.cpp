/*
 * Sends value changes through Set(), which refuses NaN, applies Clamp() and stops if nothing
 * changed. The range and rounding setters store their field first, then pass value_ back through
 * Set() so that the new rule applies to it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

float Slider::Clamp(float value) const {
    // A range given the wrong way round still clamps to the span between its two ends.
    float clamped = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (whole_) clamped = std::nearbyint(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) {
        Log::Warning("Slider '" + gameObject().name + "': value refused, it is not a number");
        return;
    }
    const float clamped = Clamp(value);
    if (clamped == value_) return;
    // Stored before the event runs, so a receiver that reads value() sees the new value.
    value_ = clamped;
    if (notify) onValueChanged.Invoke(*this, "onValueChanged", value_);
}

float Slider::normalizedValue() const {
    // Avoids 0/0 on an empty range. A reversed range works: from 10 to 0, 7.5 gives -2.5 / -10 =
    // 0.25.
    if (max_ == min_) return 0;
    return (value_ - min_) / (max_ - min_);
}

void Slider::SetMinValue(float min) {
    if (std::isnan(min)) return;
    min_ = min;
    Set(value_, true);
}

void Slider::SetMaxValue(float max) {
    if (std::isnan(max)) return;
    max_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
}

void Slider::Configure(float min, float max, bool wholeNumbers, float value) {
    // Both ends are checked before any field is written, so a refused range changes nothing.
    if (std::isnan(min) || std::isnan(max)) {
        Log::Warning("Slider '" + gameObject().name + "': range refused, it is not a number");
        return;
    }
    min_ = min;
    max_ = max;
    whole_ = wholeNumbers;
    Set(value, false);
}

}  // namespace engine
