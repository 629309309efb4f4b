#pragma once
// Reads one JSON object into a record, strictly. A record declares its members once, in order:
//     template <class B> void Bind(B& b) { b("showRating", showRating); b("minPlaytime", minPlaytime); }
// and the same Bind serves JsonReader (here) and JsonWriter. What a member accepts:
//   bool                        true or false only
//   integer types               a JSON integer within the C++ type's range (see kIntegerFromWholeFloat)
//   float, double               any finite number within the type's range
//   std::string                 a string (null is refused: declare NullableString where null may come)
//   std::optional<T>            null (-> std::nullopt) or what T accepts; so NullableString keeps null apart
//                               from "", and std::optional<Record> is a member record that may be absent
//   std::vector<T>              an array of what T accepts
//   a record (has Bind)         an object
// A member missing from the document keeps its default; members the record does not declare are ignored,
// whatever they hold (a number beyond double range included: only a declared number member refuses it). When
// a member name is repeated, the last one wins.
// The first mismatch stops the read with its member path, e.g. "ads.cooldowns[2]: expected an integer, got a
// string". Nothing here throws.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

class JsonReader;

template <class T>
concept BindableRecord = requires(T& record, JsonReader& reader) {
    record.Bind(reader);
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

class JsonReader {
public:
    // Whether an integer member also takes a floating-point number without a fraction (3.0). Documents from
    // some servers write every number as a float; 3.5 is refused either way.
    static constexpr bool kIntegerFromWholeFloat = false;

    JsonReader(const nlohmann::json& object, std::string path) : object_(object), path_(std::move(path)) {}

    template <class V>
    void operator()(std::string_view name, V& member) {
        if (!error_.empty()) return;
        const auto found = object_.find(name);
        if (found == object_.end()) return;
        Read(*found, member, MemberPath(path_, name), error_);
    }

    const std::string& error() const { return error_; }

    // Reads any supported type at the given path; false with the message in error on a mismatch.
    template <class V>
    static bool Read(const nlohmann::json& value, V& out, const std::string& path, std::string& error);

    static std::string MemberPath(const std::string& parent, std::string_view name);

    // Integer members, with the switch as a parameter so that both settings can be tried.
    template <class I>
    static bool ReadInteger(const nlohmann::json& value, I& out, const std::string& path, std::string& error,
                            bool fromWholeFloat = kIntegerFromWholeFloat);

private:
    // A whole number as the widest type that holds it; Unsigned only above INT64_MAX.
    struct Whole {
        bool ok = false;
        bool tooLarge = false;  // a whole float beyond every integer type
        bool isUnsigned = false;
        std::int64_t signedValue = 0;
        std::uint64_t unsignedValue = 0;
    };
    static Whole WholeOf(const nlohmann::json& value, bool fromWholeFloat);
    static bool Mismatch(const nlohmann::json& value, std::string_view expected, const std::string& path,
                         std::string& error);
    static bool OutOfRange(const nlohmann::json& value, const std::string& path, std::string& error,
                           const std::string& range);
    static bool ReadBool(const nlohmann::json& value, bool& out, const std::string& path, std::string& error);
    static bool ReadNumber(const nlohmann::json& value, double& out, bool forFloat, const std::string& path,
                           std::string& error);
    static bool ReadString(const nlohmann::json& value, std::string& out, const std::string& path,
                           std::string& error);
    static bool CheckKind(const nlohmann::json& value, bool ok, std::string_view expected,
                          const std::string& path, std::string& error) {
        return ok || Mismatch(value, expected, path, error);
    }

    const nlohmann::json& object_;
    std::string path_;
    std::string error_;
};

template <class I>
bool JsonReader::ReadInteger(const nlohmann::json& value, I& out, const std::string& path, std::string& error,
                             bool fromWholeFloat) {
    const Whole whole = WholeOf(value, fromWholeFloat);
    if (!whole.ok) return Mismatch(value, "an integer", path, error);
    const bool fits = whole.tooLarge     ? false
                      : whole.isUnsigned ? std::in_range<I>(whole.unsignedValue)
                                         : std::in_range<I>(whole.signedValue);
    if (!fits) {
        using Limits = std::numeric_limits<I>;
        return OutOfRange(value, path, error,
                          std::to_string(+Limits::min()) + " to " + std::to_string(+Limits::max()));
    }
    out = whole.isUnsigned ? static_cast<I>(whole.unsignedValue) : static_cast<I>(whole.signedValue);
    return true;
}

template <class V>
bool JsonReader::Read(const nlohmann::json& value, V& out, const std::string& path, std::string& error) {
    if constexpr (std::is_same_v<V, bool>) {
        return ReadBool(value, out, path, error);
    } else if constexpr (std::is_integral_v<V>) {
        return ReadInteger(value, out, path, error);
    } else if constexpr (std::is_floating_point_v<V>) {
        double number = 0;
        if (!ReadNumber(value, number, std::is_same_v<V, float>, path, error)) return false;
        out = static_cast<V>(number);
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        return ReadString(value, out, path, error);
    } else if constexpr (IsOptional<V>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        if (!out) out.emplace();
        return Read(value, *out, path, error);
    } else if constexpr (IsVector<V>::value) {
        if (!CheckKind(value, value.is_array(), "an array", path, error)) return false;
        V items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename V::value_type item{};
            if (!Read(value[i], item, path + "[" + std::to_string(i) + "]", error)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else {
        static_assert(BindableRecord<V>,
                      "a JSON member must be a bool, number, string, optional, vector or record");
        if (!CheckKind(value, value.is_object(), "an object", path, error)) return false;
        JsonReader reader(value, path);
        out.Bind(reader);
        error = reader.error();
        return error.empty();
    }
}

}  // namespace engine::json
