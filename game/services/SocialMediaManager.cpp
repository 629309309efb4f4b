#include "game/services/SocialMediaManager.h"

#include "engine/core/Engine.h"

namespace game {

void SocialMediaManager::Awake() {
    engine::MakeSingleton(*this, instance);
}

void SocialMediaManager::AfterMetadataGrabbing(bool socialPromotionIsOn,
                                               std::optional<std::string> youtubeChannelLink,
                                               std::optional<std::string> discordServerLink,
                                               std::optional<std::string> twitterProfileLink) {
    youtubeLink = youtubeChannelLink.value_or("");
    discordLink = discordServerLink.value_or("");
    twitterLink = twitterProfileLink.value_or("");
    stateHasBeenDetected = true;
    _socialPromIsON = socialPromotionIsOn;
}

void SocialMediaManager::OnMetaDataGrabFail() {
    stateHasBeenDetected = true;
    _socialPromIsON = false;
}

}  // namespace game
