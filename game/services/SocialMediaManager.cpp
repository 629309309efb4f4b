/*
 * Stores the remote configuration's answer for the social buttons and opens the links they ask
 * for. Success and failure both mark the state as detected, which ends the buttons' repeated
 * checks.
 */
#include "game/services/SocialMediaManager.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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
    // Set on failure too; otherwise the waiting buttons would go on checking.
    stateHasBeenDetected = true;
    _socialPromIsON = false;
}

// The pointer leads into this object's own string, so it must not be kept beyond the manager's
// life, and it shows later changes to the link.
const std::string* SocialMediaManager::LinkOf(SocialMediaProfile profile) const {
    switch (profile) {
        case SocialMediaProfile::YOUTUBE:
            return &youtubeLink;
        case SocialMediaProfile::DISCORD:
            return &discordLink;
        case SocialMediaProfile::TWITTER:
            return &twitterLink;
    }
    return nullptr;
}

void SocialMediaManager::Open(const std::string& link, const char* which) const {
    // A button does not look again once enabled, so its link may have been emptied since by a
    // setter or a newer answer.
    if (link.empty()) {
        engine::Log::Warning(std::string("SocialMediaManager: no ") + which + " link to open");
        return;
    }
    engine::Application::OpenURL(link);
}

void SocialMediaManager::OnYoutubeLinkClicked() {
    Open(youtubeLink, "video channel");
}

void SocialMediaManager::OnDiscordLinkClicked() {
    Open(discordLink, "chat server");
}

void SocialMediaManager::OnTwitterLinkClicked() {
    Open(twitterLink, "profile");
}

}  // namespace game
