#pragma once
// The remote consent-settings document: whether the game's own consent pop-up comes before the consent
// platform's form, whether its play button waits for the accept toggle, and which of its two styles shows. A
// key the document lacks keeps its default.
#include "engine/json/JsonRecord.h"

namespace game {

struct CustomGdprPopUpSettings {
    bool showCustomPopupUIBeforeCmp = true;
    bool forceAcceptPopupToContinue = true;
    bool useNormalStylePopUp = true;

    template <class B>
    void Bind(B& b) {
        b("showCustomPopupUIBeforeCmp", showCustomPopupUIBeforeCmp);
        b("forceAcceptPopupToContinue", forceAcceptPopupToContinue);
        b("useNormalStylePopUp", useNormalStylePopUp);
    }
};

}  // namespace game
