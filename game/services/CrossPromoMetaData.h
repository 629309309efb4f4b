#pragma once
// The cross-promotion part of the remote configuration: whether its pop-up may be shown.
#include "engine/json/JsonRecord.h"

namespace game {

struct CrossPromoMetaData {
    bool gleyCrossPromoIsON = false;

    template <class B>
    void Bind(B& b) {
        b("gleyCrossPromoIsON", gleyCrossPromoIsON);
    }
};

}  // namespace game
