/*
 * Copies one remote record into static fields and puts them back to their starting values. There
 * is no instance and no locking, so writer and readers must stay on one thread.
 */
#include "game/shared/SpecialRemoteData.h"

#include <utility>

namespace game {

void SpecialRemoteData::SetSpecialRemoteData(bool autoAdsMode, bool chapterFourReleased,
                                             std::optional<std::string> imageUrl,
                                             std::optional<std::string> appStoreLink,
                                             std::optional<std::string> interactionTxt) {
    dataReceived = true;
    activateAutoAdsMode = autoAdsMode;
    chapterFourIsReleased = chapterFourReleased;
    chapterFourImageUrl = std::move(imageUrl);
    chapterFourAppStoreLink = std::move(appStoreLink);
    chapterFourInteractionTxt = std::move(interactionTxt);
}

void SpecialRemoteData::OnSpecialRemoteDataFail() {}

void SpecialRemoteData::ResetToStart() {
    dataReceived = false;
    activateAutoAdsMode = false;
    chapterFourIsReleased = false;
    chapterFourImageUrl.reset();
    chapterFourAppStoreLink.reset();
    // Not nullopt like the other two texts: the prompts have something to show before a record
    // arrives. A record that carries null still replaces it with nullopt.
    chapterFourInteractionTxt = kInitialInteractionTxt;
}

}  // namespace game
