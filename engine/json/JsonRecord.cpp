#include "engine/json/JsonRecord.h"

namespace engine::json {

Result<nlohmann::json> ParseDocument(std::string_view text) {
    // nlohmann reports where the document goes wrong only through its exception, so it is caught right here.
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        return Fail(std::string("not JSON: ") + e.what());
    }
}

std::string Dump(const nlohmann::ordered_json& value, int indent) {
    // The default handler throws on a string that is not UTF-8.
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine::json
