#pragma once
// The special part of the remote configuration, copied into SpecialRemoteData: automatic interstitials in the
// chapters and the next-chapter promotion on the TV. Its prompt text differs from the store's initial one on
// purpose: a record that arrives without it says "Play Chapter 4".
#include <string>

#include "engine/json/JsonRecord.h"

namespace game {

struct SpecialGameMetaDataRemoteData {
    // The default of both links: the placeholder address of the settings ("" while they are not loaded).
    static std::string PlaceholderLink();

    bool activateAutoAdsMode = false;
    bool chapterFourIsReleased = false;
    engine::json::NullableString chapterFourImageUrl = PlaceholderLink();
    engine::json::NullableString chapterFourAppStoreLink = PlaceholderLink();
    engine::json::NullableString chapterFourInteractionTxt = "Play Chapter 4";

    template <class B>
    void Bind(B& b) {
        b("activateAutoAdsMode", activateAutoAdsMode);
        b("chapterFourIsReleased", chapterFourIsReleased);
        b("chapterFourImageUrl", chapterFourImageUrl);
        b("chapterFourAppStoreLink", chapterFourAppStoreLink);
        b("chapterFourInteractionTxt", chapterFourInteractionTxt);
    }
};

}  // namespace game
