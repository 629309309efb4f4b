#pragma once
// The rating prompt's part of the remote configuration, handed to it as a whole record. Play times are in
// seconds; the request methods and the rate-us action are small enumerations the rating prompt interprets.
#include "engine/json/JsonRecord.h"

namespace game {

struct RatingManagerMetaData {
    bool RatingSystemIsON = false;
    int MinimumCumulatedPlaytime = 0;
    int MinimumSessionPlaytime = 0;
    engine::json::NullableString iOSAppleAppID;
    int androidRatingRequestMethod = 0;  // 0 to 3
    int iOSRatingRequestMethod = 0;      // 0 to 2
    bool resetCumulatedPlaytimeAfterRequest = false;
    bool forceRateUsBtnAction = false;
    int rateUsBtnActionType = 0;  // 0 to 2

    template <class B>
    void Bind(B& b) {
        b("RatingSystemIsON", RatingSystemIsON);
        b("MinimumCumulatedPlaytime", MinimumCumulatedPlaytime);
        b("MinimumSessionPlaytime", MinimumSessionPlaytime);
        b("iOSAppleAppID", iOSAppleAppID);
        b("androidRatingRequestMethod", androidRatingRequestMethod);
        b("iOSRatingRequestMethod", iOSRatingRequestMethod);
        b("resetCumulatedPlaytimeAfterRequest", resetCumulatedPlaytimeAfterRequest);
        b("forceRateUsBtnAction", forceRateUsBtnAction);
        b("rateUsBtnActionType", rateUsBtnActionType);
    }
};

}  // namespace game
