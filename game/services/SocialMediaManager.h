#pragma once
// Holds whether the social-link buttons are shown and where they lead (the video channel, the chat server,
// the short-message profile), as the remote configuration says. A persistent service; the buttons wait until
// it knows the answer. Links are opened through the application's link rules: one that is not an http(s)
// or store address is refused and logged, whatever the remote document held.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/services/SocialMediaProfile.h"

namespace game {

class SocialMediaManager : public engine::Component {
    NV_COMPONENT(SocialMediaManager, engine::Component)

protected:
    void Awake() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<SocialMediaManager>& m) {
        m.Bind(NV_METHOD(OnYoutubeLinkClicked));
        m.Bind(NV_METHOD(OnDiscordLinkClicked));
        m.Bind(NV_METHOD(OnTwitterLinkClicked));
    }

    void AfterMetadataGrabbing(bool socialPromotionIsOn, std::optional<std::string> youtubeChannelLink,
                               std::optional<std::string> discordServerLink,
                               std::optional<std::string> twitterProfileLink);
    // The links stay as they are; the buttons stay off.
    void OnMetaDataGrabFail();

    void OnYoutubeLinkClicked();
    void OnDiscordLinkClicked();
    void OnTwitterLinkClicked();

    bool SocialMediaPromoIsON() const { return _socialPromIsON; }
    void SetSocialMediaPromoIsON(bool on) { _socialPromIsON = on; }
    bool StateHasBeenDetected() const { return stateHasBeenDetected; }
    // A link the document gave as null reads as empty.
    const std::string& YoutubeLink() const { return youtubeLink; }
    const std::string& DiscordLink() const { return discordLink; }
    const std::string& TwitterLink() const { return twitterLink; }
    void SetYoutubeLink(std::string link) { youtubeLink = std::move(link); }
    void SetDiscordLink(std::string link) { discordLink = std::move(link); }
    void SetTwitterLink(std::string link) { twitterLink = std::move(link); }
    // The link of a button kind; nothing for a value outside the kinds.
    const std::string* LinkOf(SocialMediaProfile profile) const;

    static inline engine::Ref<SocialMediaManager> instance;

private:
    void Open(const std::string& link, const char* which) const;

    bool _socialPromIsON = false;
    std::string youtubeLink;
    std::string discordLink;
    std::string twitterLink;
    bool stateHasBeenDetected = false;
};

}  // namespace game
