#include "engine/files/SafeFileName.h"

#include <cstdint>

namespace engine {
namespace {

// The four UTF-8 lead byte forms: the bits that mark the form, the sequence length, the least code point.
struct Form {
    unsigned char mask;
    unsigned char marker;
    std::size_t length;
    std::uint32_t minimum;
};
constexpr Form kForms[] = {
    {0x80, 0x00, 1, 0}, {0xe0, 0xc0, 2, 0x80}, {0xf0, 0xe0, 3, 0x800}, {0xf8, 0xf0, 4, 0x10000}};

// Length of the well-formed UTF-8 sequence starting at name[at] and its code point; 0 when malformed
// (a stray continuation byte, a truncated sequence, an overlong form, a surrogate or a value past U+10FFFF).
std::size_t DecodeUtf8(std::string_view name, std::size_t at, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(name[at]);
    for (const Form& form : kForms) {
        if ((lead & form.mask) != form.marker) continue;
        if (at + form.length > name.size()) return 0;
        codePoint = lead & static_cast<unsigned char>(~form.mask);
        for (std::size_t i = 1; i < form.length; ++i) {
            const auto next = static_cast<unsigned char>(name[at + i]);
            if ((next & 0xc0) != 0x80) return 0;
            codePoint = (codePoint << 6) | (next & 0x3f);
        }
        const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
        if (codePoint < form.minimum || surrogate || codePoint > 0x10ffff) return 0;
        return form.length;
    }
    return 0;
}

bool IsControl(std::uint32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7f && codePoint <= 0x9f);
}

}  // namespace

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxSafeFileNameBytes) return false;
    if (name == "." || name.find("..") != std::string_view::npos) return false;
    for (std::size_t at = 0; at < name.size();) {
        std::uint32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(name, at, codePoint);
        if (length == 0 || IsControl(codePoint) || codePoint == '/' || codePoint == '\\') return false;
        at += length;
    }
    return true;
}

}  // namespace engine
