#pragma once
// Writes a record to JSON through the same Bind as JsonReader, keeping the members in the order Bind names
// them. std::nullopt is written as null, an enumeration as its name from its table, a map's integer keys as
// decimal text; a float as the shortest decimal that reads back as the same float (0.1f as 0.1, not
// 0.10000000149011612). A NaN or infinite number has no JSON form and becomes null, which a float member
// then refuses on the way back in.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/json/JsonReader.h"

namespace engine::json {

class JsonWriter {
public:
    template <class V>
    void operator()(std::string_view name, const V& member) {
        object_[std::string(name)] = Write(member);
    }
    // A rule checks what is read; what is written is the member as it stands.
    template <class V>
    void operator()(std::string_view name, const V& member, const Rule<V>& /*rule*/) {
        object_[std::string(name)] = Write(member);
    }

    nlohmann::ordered_json Take() { return std::move(object_); }

    template <class V>
    static nlohmann::ordered_json Write(const V& value);

private:
    static nlohmann::ordered_json WriteFloat(float value);

    nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

template <class V>
nlohmann::ordered_json JsonWriter::Write(const V& value) {
    if constexpr (std::is_same_v<V, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_enum_v<V>) {
        return nlohmann::ordered_json(std::string(NameOf(value)));
    } else if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) {
        return nlohmann::ordered_json(value);
    } else if constexpr (IsOptional<V>::value) {
        return value ? Write(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (IsVector<V>::value) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const auto& item : value)
            items.push_back(Write(static_cast<const typename V::value_type&>(item)));
        return items;
    } else if constexpr (IsIntegerMap<V>::value) {
        nlohmann::ordered_json items = nlohmann::ordered_json::object();
        for (const auto& [key, item] : value) items[std::to_string(key)] = Write(item);
        return items;
    } else {
        static_assert(
            BindableRecord<V>,
            "a JSON member must be a bool, number, string, enumeration, optional, vector, map or record");
        JsonWriter writer;
        // Bind takes the record by non-const reference because the reader fills it; the writer only reads.
        const_cast<V&>(value).Bind(writer);
        return writer.Take();
    }
}

}  // namespace engine::json
