#pragma once
// "line 3, column 14" for a byte offset into a text, so that a parse error can say where it is without
// quoting what it read (a settings file holds secrets), and the parse of the local files that says only that.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine::json {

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

namespace local_json {

// Builds the document and keeps where the parse stopped and whether a number overflowed there.
class Builder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;
    std::size_t byte = 0;
    bool numberOutOfRange = false;

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::detail::exception& e) {
        constexpr int kNumberOverflow = 406;
        byte = position;
        numberOutOfRange = e.id == kNumberOverflow;
        return false;
    }
};

}  // namespace local_json

// The settings file and the simulation profiles: a text that is not JSON, or holds a number beyond double
// range, is refused with where it went wrong. The library's own messages quote the text, so they are dropped.
inline Result<nlohmann::json> ParseLocalJson(std::string_view text) {
    nlohmann::json root;
    local_json::Builder builder(root, false);
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return root;
    const std::string where = " (" + JsonTextPosition(text, builder.byte) + ")";
    return Fail(builder.numberOutOfRange ? "a number beyond double range" + where : "not valid JSON" + where);
}

}  // namespace engine::json
