#pragma once
// The single-game promo's part of the remote configuration: its icon, store page and card title.
#include "engine/json/JsonRecord.h"

namespace game {

struct OneGamePromoMetaData {
    bool PromoOneGameIsON = false;
    engine::json::NullableString PromoIconLink;
    engine::json::NullableString TargetAppStoreLink;
    engine::json::NullableString PromoTitleText;

    template <class B>
    void Bind(B& b) {
        b("PromoOneGameIsON", PromoOneGameIsON);
        b("PromoIconLink", PromoIconLink);
        b("TargetAppStoreLink", TargetAppStoreLink);
        b("PromoTitleText", PromoTitleText);
    }
};

}  // namespace game
