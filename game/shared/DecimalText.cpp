/*
 * Both directions go through the `<charconv>` functions, which ignore the locale; a value that
 * cannot be converted gives an empty string or nullopt.
 */
#include "game/shared/DecimalText.h"

#include <charconv>
#include <cmath>

namespace game::DecimalText {

std::string Format(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // std::round takes halves away from zero, as the settings labels always have.
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    // The largest float has 39 digits before the dot; a result too long for the buffer gives "",
    // which Parse refuses.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
    if (error != std::errc()) return {};
    return std::string(buffer, end);
}

std::optional<float> Parse(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "2.5x" fails on `stop`; it also
    // accepts "inf" and "nan", which isfinite refuses.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace game::DecimalText
