/*
 * Copies text byte by byte and turns what would garble a message into escapes: a newline comes out
 * as \x0a.
 */
#include "engine/core/ShownText.h"

#include <cstdio>

namespace engine {

std::string ShownText(std::string_view text, std::size_t maxBytes) {
    std::string out;
    for (const char c : text.substr(0, maxBytes)) {
        // Unsigned, or bytes from 0x80 up could be negative and pass for control characters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return text.size() > maxBytes ? out + "..." : out;
}

}  // namespace engine
