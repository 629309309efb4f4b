#pragma once
// The rich-text markup of UI texts: <b>, <i>, <size=N>, <color=#rgb|#rrggbb|#rgba|#rrggbbaa|name>,
// <material=N>, their closing tags, and <quad .../>. Anything else between angle brackets is shown as
// written, as the original UI does with tags it does not know.
#include <string>
#include <string_view>

namespace engine {

class RichText {
public:
    // The text as it reads on screen: every recognised tag removed, everything else kept.
    static std::string Strip(std::string_view text);
    // Whether `tag` (the part between '<' and '>') is one the markup recognises.
    static bool IsTag(std::string_view tag);
};

}  // namespace engine
