#pragma once
// Whether a file name that comes from outside data (a remote document, a server's answer) may be used as one
// file directly in the data folder: non-empty, at most kMaxSafeFileNameBytes bytes, no '/' or '\', not "."
// and no "..", and only printable ASCII or well-formed UTF-8 with no control characters (C0, DEL or C1).
#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMaxSafeFileNameBytes = 128;

bool IsSafeFileName(std::string_view name);

}  // namespace engine
