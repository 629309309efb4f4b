/*
 * Checks when social media buttons become usable and which link a click opens. The manager
 * receives the remote answer, a switch and three links, while each button asks it at start and, as
 * long as there is no answer, again at timed checks. Clicks go back through the manager, which
 * opens a link by way of the application, where the tests read the record of opened links. The
 * order of answer and button start therefore decides whether a test covers the waiting path or the
 * immediate one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/SocialMediaBtns.h"
#include "game/services/SocialMediaManager.h"
#include "tests/support/EngineFixture.h"

using game::SocialMediaBtns;
using game::SocialMediaManager;
using game::SocialMediaProfile;

namespace {

// Three different addresses, passed in this order, so an opened link shows which profile it came
// from.
constexpr const char* kVideo = "https://example.invalid/video";
constexpr const char* kChat = "https://example.invalid/chat";
constexpr const char* kProfile = "https://example.invalid/profile";

class SocialLinks : public testing_support::EngineTest {
protected:
    SocialLinks() {
        manager_ = &engine::GameObject::Create("SocialMediaManager").AddComponent<SocialMediaManager>();
    }
    // A button of `profile` with its image and button on its own object, started.
    SocialMediaBtns& Button(SocialMediaProfile profile) {
        engine::GameObject& object = engine::GameObject::Create("SocialBtn");
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>();
        auto& social = object.AddComponent<SocialMediaBtns>();
        // Set before Step(), which starts the component: a profile set later would miss the check
        // made at start.
        social._buttonProfile = profile;
        Step();
        return social;
    }
    // True only if both components are on, so a half-enabled button counts as disabled.
    static bool Enabled(const SocialMediaBtns& b) { return b._btnCmp->enabled() && b._imgCmp->enabled(); }
    static const std::vector<std::string>& Links() { return engine::Application::openedLinks(); }

    SocialMediaManager* manager_ = nullptr;
};

TEST_F(SocialLinks, AWaitingButtonIsEnabledAtTheFirstCheckAfterTheAnswer) {
    SocialMediaBtns& button = Button(SocialMediaProfile::DISCORD);
    EXPECT_FALSE(Enabled(button));
    RunFor(3);
    manager_->AfterMetadataGrabbing(true, kVideo, kChat, kProfile);
    // 3 + 4 = 7 s since the start, so the answer has been there for 4 s but the check at 7.5 s is
    // still to come; one more second passes it.
    RunFor(4);
    EXPECT_FALSE(Enabled(button)) << "before its 7.5 s check";
    RunFor(1);
    ASSERT_TRUE(Enabled(button));
    ASSERT_TRUE(button._btnCmp->Click());
    EXPECT_EQ(Links(), std::vector<std::string>{kChat});
}

TEST_F(SocialLinks, AButtonIsEnabledOnlyWithTheSwitchOnAndALinkOfItsOwn) {
    struct Case {
        bool on;
        std::optional<std::string> video;
        int profile;
        bool enabled;
    };
    // One manager serves all cases, and each answer replaces the one before. The null and empty
    // links follow answers that had a video link, so an old link must not keep the button enabled.
    // Profile 7 stays disabled although all three links are set.
    const Case kCases[] = {
        {true, kVideo, 0, true},  {false, kVideo, 0, false}, {true, std::nullopt, 0, false},
        {true, "", 0, false},     {true, kVideo, 2, true},  // the profile link is set
        {true, kVideo, 7, false},
    };
    for (const Case& c : kCases) {
        // The answer is in place before the button starts, so the state can be checked at once,
        // without waiting for a timed check.
        manager_->AfterMetadataGrabbing(c.on, c.video, kChat, kProfile);
        SocialMediaBtns& button = Button(static_cast<SocialMediaProfile>(c.profile));
        EXPECT_EQ(Enabled(button), c.enabled)
            << "profile " << c.profile << " link '" << c.video.value_or("null") << "'";
    }
}

TEST_F(SocialLinks, EnablingTwiceLeavesOneListenerThatFindsTheManagerAtClickTime) {
    manager_->AfterMetadataGrabbing(true, kVideo, kChat, kProfile);
    SocialMediaBtns& button = Button(SocialMediaProfile::TWITTER);
    // The button was already enabled at its start; this second call must not add another listener,
    // or one click would open the link twice.
    button.ControlBtnState(true);
    EXPECT_EQ(button._btnCmp->onClick.listenerCount(), 1u);
    // Changed after the listener was attached: a listener that had stored the link would still
    // open kProfile.
    manager_->SetTwitterLink("https://example.invalid/moved");
    ASSERT_TRUE(button._btnCmp->Click());
    EXPECT_EQ(Links(), std::vector<std::string>{"https://example.invalid/moved"});
}

TEST_F(SocialLinks, ARemoteLinkOutsideTheLinkRulesIsRefused) {
    // The first two links have a scheme other than https, the third has a space in it. The
    // handlers are called directly, so the refusal must come from the manager and not from a
    // disabled button.
    manager_->AfterMetadataGrabbing(true, "javascript:alert(1)", "intent://x#Intent;end",
                                    "https://ok.invalid/a b");
    manager_->OnYoutubeLinkClicked();
    manager_->OnDiscordLinkClicked();
    manager_->OnTwitterLinkClicked();
    EXPECT_TRUE(Links().empty());
}

TEST_F(SocialLinks, AFailedFetchOrNoManagerSettlesTheButtonsDisabled) {
    SocialMediaBtns& waiting = Button(SocialMediaProfile::YOUTUBE);
    manager_->OnMetaDataGrabFail();
    // Runs past the 7.5 s check, by which the button must have seen the failure and stopped its
    // repeated check.
    RunFor(8);
    EXPECT_FALSE(Enabled(waiting));
    EXPECT_FALSE(waiting.IsInvoking("CheckManagerState"));
    engine::Destroy(manager_->gameObject());
    Step();
    // Without a manager no answer can come, so the button must give up within its first step
    // instead of waiting.
    SocialMediaBtns& orphan = Button(SocialMediaProfile::YOUTUBE);
    EXPECT_FALSE(Enabled(orphan));
    EXPECT_FALSE(orphan.IsInvoking("CheckManagerState"));
}

}  // namespace
