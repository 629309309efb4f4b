#include "engine/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace engine::json {

nlohmann::ordered_json JsonWriter::WriteFloat(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The shortest decimal form of the float, read as a double, is the double nlohmann prints most briefly.
    char buffer[32];
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = value;
    std::from_chars(buffer, printed.ptr, shortest);
    return shortest;
}

}  // namespace engine::json
