#include "game/shared/SpecialRemoteData.h"

#include <utility>

namespace game {

void SpecialRemoteData::SetSpecialRemoteData(bool activateAutoAdsMode, bool chapterFourIsReleased,
                                             std::optional<std::string> chapterFourImageUrl,
                                             std::optional<std::string> chapterFourAppStoreLink,
                                             std::optional<std::string> chapterFourInteractionTxt) {
    dataReceived = true;
    SpecialRemoteData::activateAutoAdsMode = activateAutoAdsMode;
    SpecialRemoteData::chapterFourIsReleased = chapterFourIsReleased;
    SpecialRemoteData::chapterFourImageUrl = std::move(chapterFourImageUrl);
    SpecialRemoteData::chapterFourAppStoreLink = std::move(chapterFourAppStoreLink);
    SpecialRemoteData::chapterFourInteractionTxt = std::move(chapterFourInteractionTxt);
}

void SpecialRemoteData::OnSpecialRemoteDataFail() {}

void SpecialRemoteData::ResetForTests() {
    dataReceived = false;
    activateAutoAdsMode = false;
    chapterFourIsReleased = false;
    chapterFourImageUrl.reset();
    chapterFourAppStoreLink.reset();
    chapterFourInteractionTxt = kInitialInteractionTxt;
}

}  // namespace game
