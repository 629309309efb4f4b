/*
 * Makes one disabled button for each row of a fixed table and gives it a component that holds the
 * row's profile.
 */
#include "scenes/SocialButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/SocialMediaBtns.h"
#include "scenes/ServiceUi.h"

namespace scenes {

namespace {
struct SocialButton {
    const char* name;
    const char* label;
    game::SocialMediaProfile profile;
};

// A new row is enough to add a button; its name also becomes the sprite name in ServiceButton, and
// rows are built in this order.
constexpr SocialButton kButtons[] = {
    {"YoutubeBtn", "Video channel", game::SocialMediaProfile::YOUTUBE},
    {"DiscordBtn", "Chat server", game::SocialMediaProfile::DISCORD},
    {"TwitterBtn", "Follow us", game::SocialMediaProfile::TWITTER},
};
}  // namespace

void BuildSocialButtons(engine::Scene& scene, engine::GameObject& parent) {
    for (const SocialButton& b : kButtons) {
        engine::Button& button = ServiceButton(scene, parent, b.name, b.label);
        DisabledUntilChecked(button);
        button.gameObject().AddComponent<game::SocialMediaBtns>()._buttonProfile = b.profile;
    }
}

}  // namespace scenes
