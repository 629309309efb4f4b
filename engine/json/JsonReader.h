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
//   std::map<integer, T>        an object whose keys are integers ("3"), each holding what T accepts
//   an enumeration              one of the names of its table (EnumNames.h)
//   a record (has Bind)         an object
// A member missing from the document keeps its default; members the record does not declare are ignored,
// whatever they hold (a number beyond double range included: only a declared number member refuses it). When
// a member name is repeated, the last one wins. A record's kJsonOptions may refuse unknown members or require
// every member, and a member's Rule may check its value (MemberRules.h).
// The first mismatch stops the read with its member path, e.g. "ads.cooldowns[2]: expected an integer, got a
// string". Nothing here throws.
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/EnumNames.h"
#include "engine/json/MemberRules.h"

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
template <class T>
struct IsIntegerMap : std::false_type {};
template <class K, class T, class C, class A>
struct IsIntegerMap<std::map<K, T, C, A>> : std::bool_constant<std::is_integral_v<K>> {};

template <class R>
constexpr RecordOptions OptionsOf() {
    if constexpr (requires { R::kJsonOptions; })
        return R::kJsonOptions;
    else
        return RecordOptions{};
}

// The names a record's Bind declares, so that a strict read can tell the unknown ones.
class MemberNames {
public:
    template <class V>
    void operator()(std::string_view name, const V& /*member*/) {
        names_.push_back(name);
    }
    template <class V>
    void operator()(std::string_view name, const V& /*member*/, const Rule<V>& /*rule*/) {
        names_.push_back(name);
    }
    bool Has(std::string_view name) const {
        for (std::string_view known : names_)
            if (known == name) return true;
        return false;
    }

private:
    std::vector<std::string_view> names_;
};

class JsonReader {
public:
    // Whether an integer member also takes a floating-point number without a fraction (3.0). Documents from
    // some servers write every number as a float; 3.5 is refused either way.
    static constexpr bool kIntegerFromWholeFloat = false;

    JsonReader(const nlohmann::json& object, std::string path, RecordOptions options = {})
        : object_(object), path_(std::move(path)), options_(options) {}

    template <class V>
    void operator()(std::string_view name, V& member) {
        if (const nlohmann::json* value = Find(name)) Read(*value, member, MemberPath(path_, name), error_);
    }

    template <class V>
    void operator()(std::string_view name, V& member, const Rule<V>& rule) {
        const nlohmann::json* value = Find(name);
        if (!value) return;
        V checked = member;
        const std::string path = MemberPath(path_, name);
        if (!Read(*value, checked, path, error_) || !rule.valid(checked)) {
            error_ = path + ": expected " + rule.expected;
            return;
        }
        member = std::move(checked);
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
    // The member's value, or nullptr when it is absent (an error when every member is required) or the read
    // has already failed.
    const nlohmann::json* Find(std::string_view name);
    // The first key of the object its record does not declare, as an error.
    static bool RefuseUnknown(const nlohmann::json& object, const MemberNames& names, const std::string& path,
                              std::string& error);
    static bool EnumMismatch(const nlohmann::json& value, const std::string& names, const std::string& path,
                             std::string& error);
    static bool KeyMismatch(const std::string& path, std::string& error);

    template <class E>
    static bool ReadEnum(const nlohmann::json& value, E& out, const std::string& path, std::string& error);
    template <class M>
    static bool ReadMap(const nlohmann::json& value, M& out, const std::string& path, std::string& error);
    template <class R>
    static bool ReadRecord(const nlohmann::json& value, R& out, const std::string& path, std::string& error);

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
    RecordOptions options_;
    std::string error_;
};

template <class E>
bool JsonReader::ReadEnum(const nlohmann::json& value, E& out, const std::string& path, std::string& error) {
    static_assert(NamedEnum<E>, "an enumeration member needs a name table (NamesOf, see EnumNames.h)");
    const std::optional<E> named =
        value.is_string() ? ValueNamed<E>(value.get_ref<const std::string&>()) : std::nullopt;
    if (!named) return EnumMismatch(value, NameList<E>(), path, error);
    out = *named;
    return true;
}

template <class M>
bool JsonReader::ReadMap(const nlohmann::json& value, M& out, const std::string& path, std::string& error) {
    if (!CheckKind(value, value.is_object(), "an object", path, error)) return false;
    M items;
    for (const auto& [key, item] : value.items()) {
        typename M::key_type number{};
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), number);
        const std::string at = MemberPath(path, key);
        if (ec != std::errc() || end != key.data() + key.size()) return KeyMismatch(at, error);
        if (!Read(item, items[number], at, error)) return false;
    }
    out = std::move(items);
    return true;
}

template <class R>
bool JsonReader::ReadRecord(const nlohmann::json& value, R& out, const std::string& path,
                            std::string& error) {
    static_assert(
        BindableRecord<R>,
        "a JSON member must be a bool, number, string, enumeration, optional, vector, map or record");
    if (!CheckKind(value, value.is_object(), "an object", path, error)) return false;
    constexpr RecordOptions options = OptionsOf<R>();
    if constexpr (options.refuseUnknownMembers) {
        MemberNames names;
        out.Bind(names);
        if (!RefuseUnknown(value, names, path, error)) return false;
    }
    JsonReader reader(value, path, options);
    out.Bind(reader);
    error = reader.error();
    return error.empty();
}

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
    } else if constexpr (IsIntegerMap<V>::value) {
        return ReadMap(value, out, path, error);
    } else if constexpr (std::is_enum_v<V>) {
        return ReadEnum(value, out, path, error);
    } else {
        return ReadRecord(value, out, path, error);
    }
}

}  // namespace engine::json
