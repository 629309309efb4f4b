#pragma once
// The remote configuration document: one member record per consumer, in the order of the document, plus
// whether the special record is passed on. A member record the document leaves out (or gives as null) is
// nullopt, not a record of defaults: the distribution fails at the consumer that needs it. Members a record
// does not declare are ignored; a value of the wrong kind (also a float for an int member, or null for a
// flag or number) fails the whole parse, naming the member.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/json/JsonRecord.h"
#include "game/services/AdsMetaData.h"
#include "game/services/AppOpenAdsMetaData.h"
#include "game/services/CrossPromoMetaData.h"
#include "game/services/MoreGManagerMetaData.h"
#include "game/services/OneGamePromoMetaData.h"
#include "game/services/RatingManagerMetaData.h"
#include "game/services/ServersSyncMetaData.h"
#include "game/services/SocialMediaMetaData.h"
#include "game/services/SpecialGameMetaDataRemoteData.h"

namespace game {

struct AllGameMetaData {
    std::optional<SocialMediaMetaData> socialMetaData;
    std::optional<MoreGManagerMetaData> moreGamesPromMetaData;
    std::optional<ServersSyncMetaData> internetMonitorMetaData;
    std::optional<OneGamePromoMetaData> oneGamePromoMetaData;
    std::optional<RatingManagerMetaData> ratingManagerMetaData;
    std::optional<CrossPromoMetaData> gleyCrossPromoMetaData;
    std::optional<AdsMetaData> gleyAdsMetaData;
    std::optional<AppOpenAdsMetaData> appOpenAdsMetaData;
    bool gameHasSpecialRemoteMetaData = true;
    std::optional<SpecialGameMetaDataRemoteData> specialGameMetaData;

    template <class B>
    void Bind(B& b) {
        b("socialMetaData", socialMetaData);
        b("moreGamesPromMetaData", moreGamesPromMetaData);
        b("internetMonitorMetaData", internetMonitorMetaData);
        b("oneGamePromoMetaData", oneGamePromoMetaData);
        b("ratingManagerMetaData", ratingManagerMetaData);
        b("gleyCrossPromoMetaData", gleyCrossPromoMetaData);
        b("gleyAdsMetaData", gleyAdsMetaData);
        b("appOpenAdsMetaData", appOpenAdsMetaData);
        b("gameHasSpecialRemoteMetaData", gameHasSpecialRemoteMetaData);
        b("specialGameMetaData", specialGameMetaData);
    }

    // The document text as a record, or what is wrong with it ("not JSON: ...",
    // "gleyAdsMetaData.BannerProvider: expected an integer, got a string").
    static engine::Result<AllGameMetaData> Parse(std::string_view text);
    // The record as indented JSON, members in the order above, null for absent records and texts: the form of
    // the local copy.
    std::string ToJson() const;
};

}  // namespace game
