#pragma once
// Strict binding of JSON documents (the remote configuration records, the settings, the simulation profiles)
// to C++ records with a Bind member; see JsonReader.h for what each member type accepts. Nothing here throws:
// a document that is not JSON, not an object, or has a member of the wrong kind gives an error naming the
// member.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonTextPosition.h"
#include "engine/json/JsonWriter.h"

namespace engine::json {

// A string member that may be null, kept apart from "".
using NullableString = std::optional<std::string>;

// The document as a JSON value, or why it is not JSON.
Result<nlohmann::json> ParseDocument(std::string_view text);

template <BindableRecord T>
Result<T> FromJson(const nlohmann::json& document) {
    T record{};
    std::string error;
    if (!JsonReader::Read(document, record, "", error)) return Fail(std::move(error));
    return record;
}

template <BindableRecord T>
Result<T> Parse(std::string_view text) {
    auto document = ParseDocument(text);
    if (!document) return Fail(document.error());
    return FromJson<T>(*document);
}

// A file of the game's own (the settings, the simulation profiles): not JSON, or a number beyond double range
// anywhere in it, refuses the whole text with a position and never a quote of it (see ParseLocalJson).
template <BindableRecord T>
Result<T> ParseLocal(std::string_view text) {
    auto document = ParseLocalJson(text);
    if (!document) return Fail(document.error());
    return FromJson<T>(*document);
}

template <BindableRecord T>
nlohmann::ordered_json ToJsonValue(const T& record) {
    return JsonWriter::Write(record);
}

// Compact unless an indent is given. Bytes that are not UTF-8 in a string are written as U+FFFD.
std::string Dump(const nlohmann::ordered_json& value, int indent = -1);

template <BindableRecord T>
std::string ToJson(const T& record, int indent = -1) {
    return Dump(ToJsonValue(record), indent);
}

}  // namespace engine::json
