#pragma once
// "line 3, column 14" for a byte offset into a text, so that a parse error can say where it is without
// quoting what it read (a settings file holds secrets).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline std::string JsonTextPosition(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < text.size() && i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace engine
