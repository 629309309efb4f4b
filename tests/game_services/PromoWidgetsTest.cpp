/*
 * Tests the visible side of the promotions, from the more-games button and panel to the promo card
 * and the next chapter's TV. The scenes are built by the game's own scene builders and loaded by
 * index, and objects are then looked up by name. Managers and remote data are fed separately from
 * the scenes, so a test can let the data come before a widget exists or long after. Played time
 * drives the retries and display limits, and sprite names with widths tell which picture is on
 * show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/files/Picture.h"
#include "engine/files/PictureFiles.h"
#include "engine/files/PictureSystem.h"
#include "engine/files/Sprite.h"
#include "engine/net/HttpSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/MoreGManager.h"
#include "game/services/NextChapterPromoterTV.h"
#include "game/services/OneGamePromoManager.h"
#include "game/services/OneGamePromoWidget.h"
#include "game/services/PanelMoreGUser.h"
#include "game/shared/SpecialRemoteData.h"
#include "scenes/PromotionPanels.h"
#include "tests/game_services/PromotionFixture.h"

namespace {

using engine::GameObject;

// Hidden objects too, by their name.
GameObject& Find(const std::string& name) {
    // The first object with the name is returned, so names looked up in these tests have to be
    // unique.
    for (GameObject* o : engine::Engine::Current().AllObjects())
        if (o->name == name) return *o;
    // The result is a reference and cannot be empty, so a missing name fails the test and gets a
    // new, bare object without the expected components.
    ADD_FAILURE() << "no object " << name;
    return GameObject::Create("missing " + name);
}

// Joins the sprite's name and its width, such as "a.png 8", so one comparison shows both which
// picture it is and whether it is the expected version. Without an image or a sprite the result is
// "(none)".
std::string PictureOf(const std::string& name) {
    const auto* image = Find(name).GetComponent<engine::Image>();
    if (!image || !image->sprite) return "(none)";
    return image->spriteName + " " + std::to_string(static_cast<int>(image->sprite->rect().width));
}

// Also false when the object itself is active but a parent is hidden.
bool Shown(const std::string& name) {
    return Find(name).activeInHierarchy();
}

// Registers two small scenes by index, 7 for the menu and 8 for the house with the TV, which Load
// then opens.
class Promotions : public testing_support::PromotionTest {
protected:
    Promotions() {
        engine::SceneManager::Register(7, "Menu",
                                       [](engine::Scene& scene) { scenes::BuildMainMenuPromotions(scene); });
        engine::SceneManager::Register(8, "House", [](engine::Scene& scene) {
            GameObject& house = GameObject::Create("House");
            // Put under the house before the TV is built there; the promoter component is later
            // found on this object.
            GameObject::Create("TVScreen", &house.transform());
            scenes::BuildNextChapterTV(scene, house.transform());
        });
    }
    void Load(int index) {
        engine::SceneManager::LoadScene(index);
        // Plays one frame in the new scene before the test looks at it.
        Step();
    }
    // The more-games manager with two cached games, as after its downloads.
    game::MoreGManager& MoreGamesWithTwoGames() {
        // The widths 8 and 4 tell the two pictures apart. The method returns right after the
        // switch-on, so the caller has to play time, such as 1.5 s, before the pictures are ready.
        ServePicture("pictures/a.png", 8, 8);
        ServePicture("pictures/b.png", 4, 4);
        ServeText("MoreGames/Android-MoreGames.json",
                  R"({"allData": [)" + Game("a") + "," + Game("b") + "]}");
        auto& m = GameObject::Create("MoreGManager").AddComponent<game::MoreGManager>();
        Step();
        m.AfterMetadataGrabbing(true, "Android-MoreGames.json");
        return m;
    }
    // One id gives the file name, the picture address and the store link, so an opened link shows
    // which game was clicked.
    std::string Game(const std::string& id) const {
        return R"({"gameIdentifier": ")" + id + R"(", "gameState": true, "textureFullName": ")" + id +
               R"(.png", "advertisingImageLink": ")" + Address("pictures/" + id + ".png") +
               R"(", "destinationLink": "market://details?id=)" + id + R"("})";
    }
};

TEST_F(Promotions, MoreGamesButtonWaitsForThePicturesThenItsPanelShowsTheGamesAndOpensTheirLinks) {
    MoreGamesWithTwoGames();
    Load(7);
    auto* button = Find("MoreGamesBtn").GetComponent<engine::Button>();
    // Only one frame has passed since the load, and the manager's first check comes after 1 s, so
    // the button is still off.
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(Shown("MoreGamesBtnText"));
    EXPECT_FALSE(button->Click());
    Play(1.5);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(Shown("MoreGamesBtnText"));
    ASSERT_TRUE(button->Click());
    EXPECT_TRUE(Shown("MoreGamesPanel"));
    // With fewer games than spots the games are taken in list order, so the first two spots are
    // certain and spots 2 and 3 stay hidden.
    EXPECT_EQ(PictureOf("MoreGamesSpot0"), "a.png 8");
    EXPECT_EQ(PictureOf("MoreGamesSpot1"), "b.png 4");
    EXPECT_FALSE(Shown("MoreGamesSpot2"));
    EXPECT_FALSE(Shown("MoreGamesSpot3"));
    ASSERT_TRUE(Find("MoreGamesSpot1").GetComponent<engine::Button>()->Click());
    // The whole list is compared, so opening the panel must not have opened a link of its own.
    EXPECT_EQ(engine::Application::openedLinks(), std::vector<std::string>{"market://details?id=b"});
}

TEST_F(Promotions, PanelHidesASpotWhosePictureIsGoneAndKeepsOneChainOfRetriesHoweverOftenItOpens) {
    Load(7);
    auto* panel = Find("MoreGamesPanel").GetComponent<game::PanelMoreGUser>();
    // There is no manager yet, so each opening fills the panel without data and leaves a reason to
    // retry.
    for (int i = 0; i < 3; ++i) {
        Find("MoreGamesPanel").SetActive(true);
        Find("MoreGamesPanel").SetActive(false);
    }
    Find("MoreGamesPanel").SetActive(true);
    EXPECT_EQ(panel->FillsRun(), 4);
    // One retry falls due after 7 s and takes the count from 4 to 5. A chain for each of the four
    // openings would have taken it to 8.
    Play(7.1);
    EXPECT_EQ(panel->FillsRun(), 5);  // one retry, not one per opening
    MoreGamesWithTwoGames();
    Play(1.5);
    // The list still names this picture, so the next fill has a game without a file.
    ASSERT_TRUE(engine::PictureFiles::Delete("b.png").ok());
    // The last retry ran at about 7 s and 8.6 s have passed, so this stretch takes in the next one
    // at about 14 s.
    Play(7);
    EXPECT_TRUE(Shown("MoreGamesSpot0"));
    EXPECT_FALSE(Shown("MoreGamesSpot1"));
}

TEST(PickGamesIndices, AllInOrderWhenFewerGamesThanSpotsElseDistinctRandomOnes) {
    std::vector<game::GameData> three(3), eight(8);
    EXPECT_EQ(game::PanelMoreGUser::PickGamesIndices(5, three), (std::vector<int>{0, 1, 2}));
    // The choice is random, so it is repeated to give a double or an index out of range more
    // chances to show.
    for (int round = 0; round < 20; ++round) {
        auto picks = game::PanelMoreGUser::PickGamesIndices(5, eight);
        ASSERT_EQ(picks.size(), 5u);
        // Sorting puts equal indices side by side, which std::unique needs to find them, and makes
        // front and back the smallest and largest.
        std::sort(picks.begin(), picks.end());
        EXPECT_EQ(std::unique(picks.begin(), picks.end()), picks.end());
        EXPECT_GE(picks.front(), 0);
        EXPECT_LT(picks.back(), 8);
    }
}

TEST_F(Promotions, PromoCardShowsThisRunsIconWithItsTitleAndTheStoreLinkOfThatMomentForALimitedTime) {
    // Has the same name as the new icon but is 2 wide instead of 6, so the width shows that the
    // old file is not taken for this run's.
    ASSERT_TRUE(engine::PictureFiles::StoreAsPng("OneGamePromIcon", PngOf(2, 2)).ok());  // an earlier run's
    ServePicture("pictures/icon.png", 6, 6);
    auto& manager = GameObject::Create("OneGamePromoManager").AddComponent<game::OneGamePromoManager>();
    Load(7);
    Find("OneGamePromo").GetComponent<game::OneGamePromoWidget>()->_showForALimitedTime = true;
    // With no record yet, the card stays hidden even though an icon file exists.
    Play(2);
    EXPECT_FALSE(Shown("PromoContent"));
    EXPECT_EQ(Find("PromoCTA").GetComponent<engine::Image>()->spriteName, "GetItOnPlayStore");
    manager.AfterMetadataGrabbing(true, Address("pictures/icon.png"), "market://details?id=first", "Try it");
    Play(1.6);
    ASSERT_TRUE(manager.HasGrabbedTexture());
    ASSERT_TRUE(Shown("PromoContent"));
    EXPECT_EQ(PictureOf("PromoIcon"), "OneGamePromIcon 6");
    EXPECT_EQ(Find("PromoTitle").GetComponent<engine::Text>()->text(), "Try it");
    // A new link comes while the card is already on show; the click must still open the link that
    // was current when the card appeared.
    manager.AfterMetadataGrabbing(true, Address("pictures/icon.png"), "market://details?id=later", "Try it");
    ASSERT_TRUE(Find("PromoCTA").GetComponent<engine::Button>()->Click());
    EXPECT_EQ(engine::Application::openedLinks(), std::vector<std::string>{"market://details?id=first"});
    EXPECT_EQ(Requests("pictures/icon.png"), 1);  // the record again starts no second download
    Play(28);                                     // shown within the last 1.6 s
    EXPECT_TRUE(Shown("PromoContent"));
    // The card has been up for 28 to 29.6 s before this step and for 30 to 31.6 s after it, which
    // places the limit at 30 s.
    Play(2);
    EXPECT_FALSE(Shown("PromoContent"));
}

TEST_F(Promotions, PromoIconIsRetriedAfterAFailureButABadAddressIsRefusedOnce) {
    auto& manager = GameObject::Create("OneGamePromoManager").AddComponent<game::OneGamePromoManager>();
    Step();
    manager.AfterMetadataGrabbing(true, Address("pictures/late.png"), "market://x", "t");
    // Ends before the second attempt at 15 s, so the picture served next is found by that attempt.
    Play(14);
    EXPECT_FALSE(manager.HasGrabbedTexture());
    ServePicture("pictures/late.png", 2, 2);
    Play(2);
    EXPECT_TRUE(manager.HasGrabbedTexture());
    // A second run's manager: the first one no longer holds the place (a second copy would remove itself).
    game::OneGamePromoManager::instance = {};
    auto& other = GameObject::Create("Other").AddComponent<game::OneGamePromoManager>();
    other.AfterMetadataGrabbing(true, "file:///etc/hostname", "market://x", "t");
    // Longer than the 15 s retry interval, so a retry after the refusal would have had its turn.
    Play(16);
    EXPECT_FALSE(other.HasGrabbedTexture());
    EXPECT_TRUE(LoggedError("the promo icon's address is not an http or https address"));
}

// A picture the server never has is asked for every 15 s all game long; the log tells its failure once.
TEST_F(Promotions, PromoIconThatIsNeverThereIsToldOnceHoweverOftenItIsRetried) {
    auto& manager = GameObject::Create("OneGamePromoManager").AddComponent<game::OneGamePromoManager>();
    Step();
    manager.AfterMetadataGrabbing(true, Address("pictures/missing.png"), "market://x", "t");
    // Attempts come at 0, 15, 30, 45 and 60 s, which makes the five requests expected below.
    Play(62);
    EXPECT_EQ(Requests("pictures/missing.png"), 5);
    int told = 0;
    // Messages are matched by their beginning, so whatever follows it does not affect the count.
    for (const engine::LogEntry& entry : engine::Log::Entries())
        told += entry.message.starts_with("OneGamePromoManager: the promo icon is not stored") ? 1 : 0;
    EXPECT_EQ(told, 1);
}

// Adds the next chapter's remote data to the scenes above. The data is set through a static call,
// so it can be given before the house is loaded or while it is running.
class NextChapterTV : public Promotions {
protected:
    void Release(const std::string& picture) {
        game::SpecialRemoteData::SetSpecialRemoteData(false, true, Address("pictures/" + picture),
                                                      "market://details?id=chapter4", "Play Chapter 4");
    }
    game::NextChapterPromoterTV& TV() {
        // Belongs to the loaded scene, so it is looked up anew at each use and not kept across a
        // Load.
        return *Find("TVScreen").GetComponent<game::NextChapterPromoterTV>();
    }
};

TEST_F(NextChapterTV, DataAtTheStartShowsTheDownloadedPictureAndTheTvOpensTheStorePage) {
    ServePicture("pictures/tv.png", 8, 4);
    Release("tv.png");
    Load(8);
    Play(0.1);
    EXPECT_TRUE(TV().NextChapterPromotionIsOn());
    EXPECT_TRUE(Shown("NextChapterIsLive"));
    EXPECT_FALSE(Shown("NextChapterNotLive"));
    EXPECT_EQ(PictureOf("NextChapterPromoImg"), "NextChapterSpecPromo 8");
    // Using the TV and clicking the store button both lead to the same page, which is why the link
    // is expected twice.
    TV().InteractWithObject();
    ASSERT_TRUE(Find("NextChapterStoreBtn").GetComponent<engine::Button>()->Click());
    EXPECT_EQ(engine::Application::openedLinks(),
              (std::vector<std::string>{"market://details?id=chapter4", "market://details?id=chapter4"}));
}

TEST_F(NextChapterTV, LateDataIsAppliedHalfASecondAfterTheCheckThatSeesIt) {
    ServePicture("pictures/tv.png", 8, 4);
    Load(8);
    Play(1);
    Release("tv.png");
    Play(0.5 + 0.45);  // the check at 1.5 s sees it
    EXPECT_FALSE(TV().NextChapterPromotionIsOn());
    // The data is seen at 1.5 s and applied at 2 s: at 1.95 s the promotion is still off, and at
    // 2.05 s it is on.
    Play(0.1);
    EXPECT_TRUE(TV().NextChapterPromotionIsOn());
}

TEST_F(NextChapterTV, KeepsTheNotLiveScreenWhenTheChapterIsNotOutOrItsPictureDoesNotDecode) {
    // The download itself succeeds; it is the decoding that fails.
    ServeText("pictures/broken.png", "<html>not a picture</html>");
    Release("broken.png");
    Load(8);
    Play(0.5);
    EXPECT_TRUE(TV().NextChapterPromotionIsOn());  // the store link works already
    EXPECT_TRUE(Shown("NextChapterNotLive"));
    EXPECT_FALSE(Shown("NextChapterIsLive"));
    // Brings the time to about 15.5 s, enough for one retry after the first attempt.
    Play(15);
    EXPECT_EQ(Requests("pictures/broken.png"), 2);  // tried again, as a failed download
    game::SpecialRemoteData::SetSpecialRemoteData(false, false, std::nullopt, std::nullopt, std::nullopt);
    // Loading the house again gives a new TV, which starts from the data just set.
    Load(8);
    Play(0.5);
    EXPECT_FALSE(TV().NextChapterPromotionIsOn());
    EXPECT_TRUE(Shown("NextChapterNotLive"));
}

// The picture is decoded and encoded again on the picture worker; a scene that goes before the outcome comes
// back takes the TV's routine with it, and the outcome reaches nothing.
TEST_F(NextChapterTV, ASceneThatGoesWhileItsPictureIsOnTheWorkerIsSafe) {
    // A large picture keeps the worker busy longer, so that the scene can be left while it is
    // still there.
    ServePicture("pictures/tv.png", 1024, 1024);
    Release("tv.png");
    Load(8);
    auto& pictures = engine().System<engine::PictureSystem>();
    // Brings the picture to the worker in few frames: each round waits for the network to finish
    // and then steps once. The loop ends when the worker has the picture, or after 30 rounds, when
    // the assertion below fails.
    for (int frame = 0; frame < 30 && pictures.inFlight() == 0; ++frame) {
        auto& http = engine().System<engine::HttpSystem>();
        while (http.inFlight() > 0) http.WaitForActivity(5);
        Step();
    }
    ASSERT_GT(pictures.inFlight(), 0u) << "the picture is on the worker";
    // Loading the menu takes the house and its TV away while the picture is still being worked on.
    Load(7);
    Play(0.5);
    EXPECT_EQ(pictures.inFlight(), 0u);
    // The abandoned picture is not stored either, so it cannot turn up in a later scene.
    EXPECT_FALSE(engine::PictureFiles::Exists(game::NextChapterPromoterTV::kPictureFileName));
    EXPECT_FALSE(LoggedError(""));
}

TEST_F(NextChapterTV, APictureAddressThatIsNotHttpIsRefusedOnceAndNeverFetched) {
    game::SpecialRemoteData::SetSpecialRemoteData(false, true, "file:///etc/hostname", "market://x", "t");
    Load(8);
    // Long enough to take in retries at 15 and 30 s, the times at which a failed download would be
    // tried again.
    Play(31);
    EXPECT_TRUE(Shown("NextChapterNotLive"));
    EXPECT_TRUE(LoggedError("the next chapter's picture address is not an http or https address"));
}

}  // namespace
