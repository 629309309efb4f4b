#pragma once
// The more-games part of the remote configuration. MoreGJsonFileName replaces the built-in list name even
// when the document gives null; the more-games manager decides what a null name means.
#include "engine/json/JsonRecord.h"

namespace game {

struct MoreGManagerMetaData {
    bool PromoteMoreGIsON = false;
    engine::json::NullableString MoreGJsonFileName;

    template <class B>
    void Bind(B& b) {
        b("PromoteMoreGIsON", PromoteMoreGIsON);
        b("MoreGJsonFileName", MoreGJsonFileName);
    }
};

}  // namespace game
