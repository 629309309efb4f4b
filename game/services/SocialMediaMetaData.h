#pragma once
// The social-links part of the remote configuration, for the social links manager.
#include "engine/json/JsonRecord.h"

namespace game {

struct SocialMediaMetaData {
    bool SocialPromotionIsON = false;
    engine::json::NullableString YoutubeChannelLink;
    engine::json::NullableString DiscordServerLink;
    engine::json::NullableString TwitterProfileLink;

    template <class B>
    void Bind(B& b) {
        b("SocialPromotionIsON", SocialPromotionIsON);
        b("YoutubeChannelLink", YoutubeChannelLink);
        b("DiscordServerLink", DiscordServerLink);
        b("TwitterProfileLink", TwitterProfileLink);
    }
};

}  // namespace game
