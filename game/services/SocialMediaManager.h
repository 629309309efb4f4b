#pragma once
// Holds whether the social-link buttons are shown and where they lead (the video channel, the chat server,
// the short-message profile), as the remote configuration says. A persistent service; the buttons wait until
// it knows the answer.
//
// For now it takes the remote answer or its failure; the buttons and their links join it with them.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class SocialMediaManager : public engine::Component {
    NV_COMPONENT(SocialMediaManager, engine::Component)

protected:
    void Awake() override;

public:
    void AfterMetadataGrabbing(bool socialPromotionIsOn, std::optional<std::string> youtubeChannelLink,
                               std::optional<std::string> discordServerLink,
                               std::optional<std::string> twitterProfileLink);
    // The links stay as they are; the buttons stay off.
    void OnMetaDataGrabFail();

    bool SocialMediaPromoIsON() const { return _socialPromIsON; }
    bool StateHasBeenDetected() const { return stateHasBeenDetected; }
    // A link the document gave as null reads as empty.
    const std::string& YoutubeLink() const { return youtubeLink; }
    const std::string& DiscordLink() const { return discordLink; }
    const std::string& TwitterLink() const { return twitterLink; }

    static inline engine::Ref<SocialMediaManager> instance;

private:
    bool _socialPromIsON = false;
    std::string youtubeLink;
    std::string discordLink;
    std::string twitterLink;
    bool stateHasBeenDetected = false;
};

}  // namespace game
