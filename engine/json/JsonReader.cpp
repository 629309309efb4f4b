/*
 * Looks up members, converts single JSON values to C++ types with kind and range checks, and words
 * the errors. The static functions report through a path and an error string: a failure stores the
 * message with the path in front and returns false, which callers can pass straight on. Find
 * records a missing member in the reader's own error_ instead. A binary value stands for a number
 * too large for a double and carries its text, so the number code has to handle that kind as well.
 */
#include "engine/json/JsonReader.h"

#include <cmath>

namespace engine::json {
namespace {

std::string KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed; a
        // message makes no difference between them.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a floating-point number";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        // ParseDocument's stand-in for a number that does not fit a double.
        case nlohmann::json::value_t::binary:
            return "a number beyond double range";
        case nlohmann::json::value_t::discarded:
            break;
    }
    return "nothing";
}

// Path "a.b" and message "missing" give "a.b: missing"; at the root the path is empty and the
// message stands alone.
std::string AtPath(const std::string& path, const std::string& message) {
    return path.empty() ? message : path + ": " + message;
}

// Doubles at or beyond this round to infinity as a float; below it they round to a finite float.
constexpr double kFloatRoundingLimit = 0x1.ffffffp127;
// Both powers of two are exact doubles, while INT64_MAX and UINT64_MAX are not, so WholeOf
// compares against these with a strict less-than.
constexpr double kTwoTo63 = 0x1p63;
constexpr double kTwoTo64 = 0x1p64;

}  // namespace

std::string JsonReader::MemberPath(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : parent + "." + std::string(name);
}

const nlohmann::json* JsonReader::Find(std::string_view name) {
    // After the first error every lookup gives null, so a later missing member cannot overwrite
    // the message.
    if (!error_.empty()) return nullptr;
    const auto found = object_.find(name);
    if (found != object_.end()) return &*found;
    // Without this option an absent member is no error: the caller gets null and error_ stays
    // empty.
    if (options_.requireEveryMember) error_ = AtPath(MemberPath(path_, name), "missing");
    return nullptr;
}

bool JsonReader::RefuseUnknown(const nlohmann::json& object, const MemberNames& names,
                               const std::string& path, std::string& error) {
    for (const auto& [key, value] : object.items()) {
        if (names.Has(key)) continue;
        error = AtPath(MemberPath(path, key), "unknown key");
        return false;
    }
    return true;
}

// A string outside the table is named by the table alone; another kind of value also says what it was.
bool JsonReader::EnumMismatch(const nlohmann::json& value, const std::string& names, const std::string& path,
                              std::string& error) {
    error = AtPath(path, "expected one of " + names + (value.is_string() ? "" : ", got " + KindOf(value)));
    return false;
}

bool JsonReader::KeyMismatch(const std::string& path, std::string& error) {
    error = AtPath(path, "expected an integer as the key");
    return false;
}

bool JsonReader::Mismatch(const nlohmann::json& value, std::string_view expected, const std::string& path,
                          std::string& error) {
    error = AtPath(path, "expected " + std::string(expected) + ", got " + KindOf(value));
    return false;
}

bool JsonReader::OutOfRange(const nlohmann::json& value, const std::string& path, std::string& error,
                            const std::string& range) {
    // The bytes of a binary value are the text to show; dump() would not print them as a number.
    const std::string text =
        value.is_binary() ? std::string(value.get_binary().begin(), value.get_binary().end()) : value.dump();
    error = AtPath(path, text + " is out of range (" + range + ")");
    return false;
}

// The value is in signedValue unless isUnsigned is set, which marks values above INT64_MAX. ok
// says only that the number is whole: tooLarge can be set along with it, and then neither value
// field holds the number.
JsonReader::Whole JsonReader::WholeOf(const nlohmann::json& value, bool fromWholeFloat) {
    Whole whole;
    if (value.is_number_unsigned()) {
        whole.unsignedValue = value.get<std::uint64_t>();
        whole.isUnsigned = whole.unsignedValue > static_cast<std::uint64_t>(INT64_MAX);
        whole.signedValue = static_cast<std::int64_t>(whole.isUnsigned ? 0 : whole.unsignedValue);
        whole.ok = true;
    } else if (value.is_number_integer()) {
        whole.signedValue = value.get<std::int64_t>();
        whole.ok = true;
    } else if (value.is_number_float() && fromWholeFloat) {
        const double d = value.get<double>();
        // 3.0 goes on as 3, while 3.5, an infinity or a NaN returns with ok not set.
        if (!std::isfinite(d) || std::trunc(d) != d) return whole;
        whole.ok = true;
        // The range is tested before the cast because converting a double that does not fit is
        // undefined behaviour. -2^63 still fits the signed type; 2^63 does not and takes the
        // unsigned branch; 2e19 is above 2^64 and ends as tooLarge.
        if (d >= -kTwoTo63 && d < kTwoTo63) {
            whole.signedValue = static_cast<std::int64_t>(d);
        } else if (d >= 0 && d < kTwoTo64) {
            whole.isUnsigned = true;
            whole.unsignedValue = static_cast<std::uint64_t>(d);
        } else {
            whole.tooLarge = true;
        }
    }
    return whole;
}

// out is written only after the checks have passed, so a refused value leaves the caller's
// variable as it was. ReadNumber and ReadString keep to this too.
bool JsonReader::ReadBool(const nlohmann::json& value, bool& out, const std::string& path,
                          std::string& error) {
    if (!CheckKind(value, value.is_boolean(), "true or false", path, error)) return false;
    out = value.get<bool>();
    return true;
}

bool JsonReader::ReadNumber(const nlohmann::json& value, double& out, bool forFloat, const std::string& path,
                            std::string& error) {
    if (!CheckKind(value, value.is_number() || value.is_binary(), "a number", path, error)) return false;
    const double d = value.is_binary() ? HUGE_VAL : value.get<double>();
    // 1e300 is accepted for a double and refused for a float. Only large magnitudes are refused:
    // 1e-60 passes for both.
    if (!std::isfinite(d) || (forFloat && std::fabs(d) >= kFloatRoundingLimit))
        return OutOfRange(value, path, error, forFloat ? "not a finite float" : "not a finite double");
    out = d;
    return true;
}

bool JsonReader::ReadString(const nlohmann::json& value, std::string& out, const std::string& path,
                            std::string& error) {
    if (!CheckKind(value, value.is_string(), "a string", path, error)) return false;
    // get_ref reads the stored string in place, without the temporary copy that get would make.
    out = value.get_ref<const std::string&>();
    return true;
}

}  // namespace engine::json
