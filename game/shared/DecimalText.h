#pragma once
// The one number format of the player's stored settings ("Char_speedo", "Char_Rot_Sens"): plain decimals with
// a dot, whatever the device's language, so that a value written on one setting reads back the same on any.
// Writing rounds half away from zero to a fixed count of decimals (2.456 -> "2.46", 87.4 -> "87"); reading
// takes the whole text as one finite number and refuses anything else, so a damaged value falls back to the
// reader's default instead of becoming a speed of NaN.
#include <optional>
#include <string>
#include <string_view>

namespace game::DecimalText {

std::string Format(float value, int decimals);
std::optional<float> Parse(std::string_view text);

}  // namespace game::DecimalText
