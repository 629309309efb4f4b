#include "engine/json/JsonRecord.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

namespace engine::json {
namespace {

// nlohmann stops the whole parse at a number beyond double range, even in a member no record declares. So
// such numbers are found first, replaced by a 0 padded to their length (positions in later errors stay
// true), and the parse puts a binary value carrying their text in their place: JSON text never yields a
// binary value, so the reader knows it for what it was. Values are matched by their order in the document.
struct Overflows {
    std::string patched;
    std::vector<std::size_t> values;  // the indices of the overflowing ones among all scalar values
    std::vector<std::string> texts;   // their text, in the same order
};

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? and nothing more; other tokens are left to the parser to
// refuse.
bool IsJsonNumber(std::string_view t) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        return i > from;
    };
    if (i < t.size() && t[i] == '-') ++i;
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < t.size() && t[i] == '.' && (++i, !digits())) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

// Out of double range and large (tiny numbers round to zero, as the parser takes them): the decimal exponent
// of the leading digit is above zero.
bool OverflowsDouble(std::string_view t) {
    double d = 0;
    if (std::from_chars(t.data(), t.data() + t.size(), d).ec != std::errc::result_out_of_range) return false;
    std::size_t i = t.starts_with('-') ? 1 : 0;
    long long magnitude = 0;
    while (i < t.size() && t[i] == '0') ++i;
    const std::size_t firstNonZero = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i > firstNonZero) {
        magnitude = static_cast<long long>(i - firstNonZero) - 1;
    } else {
        if (i < t.size() && t[i] == '.') ++i;
        long long zeros = 0;
        while (i < t.size() && t[i] == '0') ++i, ++zeros;
        magnitude = -zeros - 1;
    }
    while (i < t.size() && t[i] != 'e' && t[i] != 'E') ++i;
    if (i == t.size()) return magnitude > 0;
    ++i;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    long long exponent = 0;
    for (; i < t.size(); ++i) exponent = std::min(exponent * 10 + (t[i] - '0'), 1'000'000'000LL);
    return magnitude + (negative ? -exponent : exponent) > 0;
}

std::size_t StringEnd(std::string_view text, std::size_t open) {
    std::size_t i = open + 1;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    return std::min(i + 1, text.size());
}

Overflows FindOverflows(std::string_view text) {
    Overflows found{std::string(text), {}, {}};
    std::size_t scalars = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            std::size_t next = i = StringEnd(text, i);
            while (next < text.size() && IsJsonSpace(text[next])) ++next;
            if (next == text.size() || text[next] != ':') ++scalars;  // a key is no value
        } else if (c == '-' || IsDigit(c) || (c >= 'a' && c <= 'z')) {
            const std::size_t start = i;
            while (i < text.size() &&
                   (IsDigit(text[i]) || std::string_view("+-.eE").find(text[i]) != std::string_view::npos ||
                    (text[i] >= 'a' && text[i] <= 'z')))
                ++i;
            const std::string_view token = text.substr(start, i - start);
            if (IsJsonNumber(token) && OverflowsDouble(token)) {
                found.values.push_back(scalars);
                found.texts.emplace_back(token);
                found.patched.replace(start, token.size(), "0" + std::string(token.size() - 1, ' '));
            }
            ++scalars;
        } else {
            ++i;
        }
    }
    return found;
}

// The library's document builder, with the overflowing values put back as binary values.
class Builder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    Builder(nlohmann::json& document, const Overflows& overflows)
        : json_sax_dom_parser(document), overflows_(overflows) {}

    bool null() { return Overflowed() || json_sax_dom_parser::null(); }
    bool boolean(bool v) { return Overflowed() || json_sax_dom_parser::boolean(v); }
    bool number_integer(number_integer_t v) { return Overflowed() || json_sax_dom_parser::number_integer(v); }
    bool number_unsigned(number_unsigned_t v) {
        return Overflowed() || json_sax_dom_parser::number_unsigned(v);
    }
    bool number_float(number_float_t v, const string_t& s) {
        return Overflowed() || json_sax_dom_parser::number_float(v, s);
    }
    bool string(string_t& v) { return Overflowed() || json_sax_dom_parser::string(v); }

private:
    // Counts the value; an overflowing one goes in as binary and true tells the caller it is done.
    bool Overflowed() {
        const std::size_t index = scalars_++;
        if (next_ == overflows_.values.size() || overflows_.values[next_] != index) return false;
        const std::string& t = overflows_.texts[next_++];
        binary_t bytes(std::vector<std::uint8_t>(t.begin(), t.end()));
        return json_sax_dom_parser::binary(bytes);
    }

    const Overflows& overflows_;
    std::size_t scalars_ = 0;
    std::size_t next_ = 0;
};

}  // namespace

Result<nlohmann::json> ParseDocument(std::string_view text) {
    // nlohmann reports where the document goes wrong only through its exception, so it is caught right here.
    try {
        const Overflows overflows = FindOverflows(text);
        nlohmann::json root;
        Builder builder(root, overflows);
        nlohmann::json::sax_parse(overflows.patched, &builder);
        return root;
    } catch (const nlohmann::json::exception& e) {
        return Fail(std::string("not JSON: ") + e.what());
    }
}

std::string Dump(const nlohmann::ordered_json& value, int indent) {
    // The default handler throws on a string that is not UTF-8.
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::json
