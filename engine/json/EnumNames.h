#pragma once
// The one name table of an enumeration, read and written by the JSON binder and printed by ToString, so that
// each name is written once. An enumeration takes part by declaring, beside itself,
//     std::span<const json::EnumName<E>> NamesOf(E);
// which argument-dependent lookup finds. Small on purpose: SDK headers include it.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::json {

template <class E>
struct EnumName {
    std::string_view name;  // a string literal, so that name.data() ends in a null
    E value;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { NamesOf(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// "?" for a value the table does not name.
template <NamedEnum E>
std::string_view NameOf(E value) {
    for (const EnumName<E>& entry : NamesOf(value))
        if (entry.value == value) return entry.name;
    return "?";
}

template <NamedEnum E>
std::optional<E> ValueNamed(std::string_view name) {
    for (const EnumName<E>& entry : NamesOf(E{}))
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// "fill, no-fill, error"
template <NamedEnum E>
std::string NameList() {
    std::string all;
    for (const EnumName<E>& entry : NamesOf(E{})) all += (all.empty() ? "" : ", ") + std::string(entry.name);
    return all;
}

}  // namespace engine::json
