/*
 * Converts the configuration record to and from JSON, both ways through the one member list in
 * Bind.
 */
#include "game/services/AllGameMetaData.h"

namespace game {
namespace {
constexpr int kCopyIndent = 4;
}

engine::Result<AllGameMetaData> AllGameMetaData::Parse(std::string_view text) {
    return engine::json::Parse<AllGameMetaData>(text);
}

std::string AllGameMetaData::ToJson() const {
    return engine::json::ToJson(*this, kCopyIndent);
}

}  // namespace game
