#pragma once
// A UI slider over [minValue, maxValue]. Every value it takes is clamped to the range and, with wholeNumbers,
// rounded to the nearest whole number (halves to even, as the original engine rounds). Setting a value that
// ends up different runs `onValueChanged` with it; SetValueWithoutNotify does not. Changing the range or the
// rounding applies them to the current value, which notifies like a set. A value that is not a number is
// refused and logged.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider final : public Selectable {
    NV_COMPONENT(Slider, Selectable)

public:
    Slider() = default;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetWholeNumbers(bool whole);
    // Range and rounding at once (the usual scene setting), then the value; notifies nothing.
    void Configure(float min, float max, bool wholeNumbers, float value);

    void AddBinding(MethodBinding binding) { onValueChanged.AddBinding(std::move(binding)); }

    UiEvent<float> onValueChanged;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;

    float min_ = 0;
    float max_ = 1;
    bool whole_ = false;
    float value_ = 0;
};

}  // namespace engine
