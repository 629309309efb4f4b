#pragma once
// A text from outside data as a message may show it, whatever bytes it holds: control characters, DEL,
// quotes and backslashes written as \xNN, and cut after `maxBytes` bytes with "..." after it.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string ShownText(std::string_view text, std::size_t maxBytes = 200);

}  // namespace engine
