/*
 * Drives the rating manager and the rate-us button through simulated play and checks the pop-ups,
 * the stars, the stored playtime, the opened store links and the time scale. The RatingPrompt
 * fixture builds one manager; a test hands it a record through AfterMetadataGrabbing, lets time
 * pass with Seconds, then makes a request or calls the handler a button press would reach.
 * RateUsButton adds a button that watches that same manager. Preferences, time scale, opened links
 * and the Sdk are reached through static calls, so the order of setup, play and checks matters
 * inside each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedInAppReview.h"
#include "engine/sdk/SimulatedRatingDialog.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/NewRatingManager.h"
#include "game/services/RateUsBtnManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StandInPauseOwner.h"

using game::NewRatingManager;
using game::RateUsBtnActionType;
using game::RatingManagerMetaData;

namespace {

constexpr const char* kPlaytime = NewRatingManager::kCumulatedPlaytimeKey;

// The rating manager with its three pop-ups and five stars, on an Android device.
class RatingPrompt : public testing_support::EngineTest {
protected:
    RatingPrompt() {
        // Opened again here because the destructor of the previous test's fixture closes it.
        engine::PlayerPrefs::Reopen();
        engine::Application::SetIdentifier("com.norvask.horror3");
        // Wired before it wakes, as a scene builds it.
        engine::GameObject& object = testing_support::Inactive("NewRatingManager");
        manager_ = &object.AddComponent<NewRatingManager>();
        manager_->_ratingUICanvasObj = engine::GameObject::Create("Stars", &object.transform());
        manager_->_beggingUICanvasObj = engine::GameObject::Create("Begging", &object.transform());
        manager_->_gpBeggingUICanvasObj = engine::GameObject::Create("GpBegging", &object.transform());
        // The order of insertion is the star index that OnStarBtnClicked takes, so index 0 is the
        // first star.
        for (int i = 0; i < 5; ++i)
            manager_->_starsImages.emplace_back(
                engine::GameObject::Create("Star", &manager_->_ratingUICanvasObj->transform())
                    .AddComponent<engine::Image>());
        object.SetActive(true);
        Step();
    }
    ~RatingPrompt() override {
        // A test may end with a pop-up still up and the time scale at 0, which would freeze
        // whatever runs next.
        engine::Time::timeScale = 1;
        engine::PlayerPrefs::Close();
    }
    // The thresholds suit the tests below: 300 s stored and 150 s in this session. The two
    // arguments choose the request method for Android and iOS. On an automatic request, 0 brings
    // up the stars and 1 the rating alert, while 3 makes the manager prepare an in-app review.
    static RatingManagerMetaData Record(int androidKind = 0, int iosKind = 0) {
        RatingManagerMetaData r;
        r.RatingSystemIsON = true;
        r.MinimumCumulatedPlaytime = 300;
        r.MinimumSessionPlaytime = 150;
        r.iOSAppleAppID = "1234567890";
        r.androidRatingRequestMethod = androidKind;
        r.iOSRatingRequestMethod = iosKind;
        return r;
    }
    void Seconds(double s) { RunFor(s, 0.25f); }
    bool StarsShown() const { return manager_->_ratingUICanvasObj->activeSelf(); }
    std::vector<std::string> StarSprites() const {
        std::vector<std::string> sprites;
        for (const auto& star : manager_->_starsImages) sprites.push_back(star->spriteName);
        return sprites;
    }
    // The list grows through a test and is returned by reference, so counts checked against it are
    // running totals unless a test takes the size beforehand.
    static const std::vector<std::string>& Links() { return engine::Application::openedLinks(); }

    NewRatingManager* manager_ = nullptr;
};

TEST_F(RatingPrompt, PlaytimeIsCreditedEvery25SecondsAndTheRestAtPauseAndQuit) {
    Seconds(30);
    // Of the 30 s played, one full step of 25 is stored and 5 are still pending.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kPlaytime), 25);
    // A run killed in the background after a pause has kept what it played.
    engine().SetApplicationPaused(true);
    // The pause stores the pending 5 s: 25 + 5 = 30.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kPlaytime), 30);
    engine().SetApplicationPaused(false);
    Seconds(30);
    // About 60 s have been played by now. The stored value is 50 and not 55, so the 5 s written at
    // the pause are not counted a second time by the next step.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kPlaytime), 50);
    engine::Application::Quit();
    Step();
    // The cast drops the fraction, as the counter holds whole seconds. The expected value is the
    // full time since startup, which shows that the pause in between lost nothing and doubled
    // nothing.
    const int wholeSeconds = static_cast<int>(engine::Time::realtimeSinceStartup());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kPlaytime), wholeSeconds);
    Seconds(30);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kPlaytime), wholeSeconds) << "the counter stops at quit";
}

TEST_F(RatingPrompt, AnAutomaticRequestNeedsTheSwitchAndBothThresholds) {
    struct Case {
        bool on;
        int stored;
        double session;
        bool shown;
    };
    // Each row breaks one condition, except the second, which meets them all. Row one has plenty
    // stored but a session one second short; row two reaches both limits, so a value equal to the
    // limit passes; row three is one stored second short; row four has only the switch off. The
    // session times must not decrease from row to row, because the loop can only play forward.
    const Case kCases[] = {
        {true, 5000, 149, false}, {true, 300, 150, true}, {true, 299, 200, false}, {false, 5000, 200, false}};
    double now = 0;
    for (const Case& c : kCases) {
        RatingManagerMetaData record = Record();
        record.RatingSystemIsON = c.on;
        manager_->AfterMetadataGrabbing(record);
        // Plays just the difference to the row's session time: about 149, 1, 50 and 0 s.
        Seconds(c.session - now);
        now = engine::Time::realtimeSinceStartup();
        // Written after the playing, since the manager credits playtime while time passes and
        // would change a value set earlier.
        engine::PlayerPrefs::SetInt(kPlaytime, c.stored);
        manager_->RequestGameRating();
        EXPECT_EQ(StarsShown(), c.shown) << c.stored << " s stored, " << c.session << " s played";
        EXPECT_EQ(engine::Time::timeScale, c.shown ? 0 : 1);
        // Also called when nothing was shown. Without it the second row's stars would still be up
        // in the third, which expects none.
        manager_->CloseRatingPopUp();
    }
    // A button's request goes ahead whatever the thresholds say.
    manager_->AfterMetadataGrabbing(Record());
    engine::PlayerPrefs::SetInt(kPlaytime, 0);
    manager_->RequestGameRating(game::RateUsBtnActionSettings{RateUsBtnActionType::Open_Standard_PopUp});
    EXPECT_TRUE(StarsShown());
}

TEST_F(RatingPrompt, TheStarsFillUpToThePressedOneAndStartEmptyAgainWithNothingChosen) {
    manager_->RequestGameRating(game::RateUsBtnActionSettings{RateUsBtnActionType::Open_Standard_PopUp});
    // The index counts from zero and the selection from one, so pressing index 3 selects four
    // stars.
    manager_->OnStarBtnClicked(3);
    EXPECT_EQ(manager_->SelectedStars(), 4);
    EXPECT_EQ(StarSprites(), (std::vector<std::string>{"FilledStar", "FilledStar", "FilledStar", "FilledStar",
                                                       "EmptyStar"}));
    manager_->CloseRatingPopUp();
    manager_->RequestGameRating(game::RateUsBtnActionSettings{RateUsBtnActionType::Open_Standard_PopUp});
    EXPECT_EQ(StarSprites(), std::vector<std::string>(5, "EmptyStar"));
    // The reset happens on opening, so a choice made in an earlier showing cannot count as an
    // answer in this one.
    EXPECT_EQ(manager_->SelectedStars(), 0);
    // The four stars of last time send nobody to the store.
    manager_->OnSubmitRatingBtnClicked();
    EXPECT_TRUE(Links().empty());
    EXPECT_FALSE(StarsShown());
}

TEST_F(RatingPrompt, SubmittingThreeStarsOrMoreOpensTheStorePageAndAnyAnswerClosesThePopUp) {
    struct Case {
        int starIndex;
        std::size_t links;
    };
    // The link counts are running totals over the three passes: two stars open nothing (0), three
    // stars open the first page (1), five stars the second (2). The limit therefore lies between
    // index 1 and index 2.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{4, 2}}) {
        manager_->RequestGameRating(game::RateUsBtnActionSettings{RateUsBtnActionType::Open_Standard_PopUp});
        manager_->OnStarBtnClicked(c.starIndex);
        manager_->OnSubmitRatingBtnClicked();
        EXPECT_EQ(Links().size(), c.links) << "star " << c.starIndex + 1;
        EXPECT_FALSE(StarsShown());
        EXPECT_EQ(engine::Time::timeScale, 1);
    }
    EXPECT_EQ(Links().back(), "market://details?id=com.norvask.horror3");
}

TEST_F(RatingPrompt, TheStorePageIsThePlatformsOwnAndABadIdentifierOpensNothing) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* identifier;
        const char* appleId;
        const char* link;  // null: nothing opens
    };
    // The Android link is built from the application identifier and the iOS link from the Apple ID
    // alone, so each platform's bad rows spoil the value that platform uses. An identifier with a
    // query character or an empty segment is turned down, and so is an Apple ID that is empty or
    // holds more than digits. In these cases an error is logged and no link is opened at all, not
    // even a shortened one.
    const Case kCases[] = {
        {engine::RuntimePlatform::Android, "com.norvask.horror3", "1",
         "market://details?id=com.norvask.horror3"},
        {engine::RuntimePlatform::IPhonePlayer, "com.norvask.horror3", "1234567890",
         "itms-apps://apps.apple.com/app/id1234567890"},
        {engine::RuntimePlatform::Android, "com.x&referrer=evil", "1", nullptr},
        {engine::RuntimePlatform::Android, "com..x", "1", nullptr},
        {engine::RuntimePlatform::IPhonePlayer, "com.norvask.horror3", "123?x=https://evil", nullptr},
        {engine::RuntimePlatform::IPhonePlayer, "com.norvask.horror3", "", nullptr},
    };
    for (const Case& c : kCases) {
        // The platform is read when the manager is made.
        if (auto* live = NewRatingManager::Instance.get()) engine::Destroy(live->gameObject());
        // The frame passes between the removal of the old manager and the creation of the next, so
        // the two do not overlap as Instance.
        Step();
        // The error looked for below must come from this row and not from an earlier one.
        engine::Log::Clear();
        engine::Application::SetPlatform(c.platform);
        engine::Application::SetIdentifier(c.identifier);
        // The fixture's manager_ is gone after the first pass, so the loop works on the manager it
        // has just made.
        auto& prompt = engine::GameObject::Create("Prompt").AddComponent<NewRatingManager>();
        RatingManagerMetaData record = Record();
        record.iOSAppleAppID = c.appleId;
        prompt.AfterMetadataGrabbing(record);
        // Links of earlier rows stay in the list, so the row is judged by the change in size.
        const std::size_t before = Links().size();
        prompt.OpenAppStoresRatingDirectly();
        if (c.link) {
            // Must be an assertion: calling back() on an empty list is undefined.
            ASSERT_EQ(Links().size(), before + 1) << c.identifier << " " << c.appleId;
            EXPECT_EQ(Links().back(), c.link);
        } else {
            EXPECT_EQ(Links().size(), before) << c.identifier << " " << c.appleId;
            EXPECT_TRUE(LoggedError("no store page is opened"));
        }
    }
}

// The rate-us button sits on the pause panel too: closing the pop-up must not start a game the panel holds.
TEST_F(RatingPrompt, ClosingAPopUpEndsOnlyItsOwnHoldOnTheGame) {
    // A second, independent holder of the pause, which lets the test tell the pop-up's own hold
    // from somebody else's.
    auto& pausePanel = testing_support::MakeStandInPauseOwner("PausePanel");
    struct Case {
        bool paused;
        bool submit;  // or "not now"
    };
    // Both ways of closing are tried with and without the panel's hold, since each has its own
    // handler and both must give up the pop-up's hold alone.
    const Case kCases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "paused " << c.paused << ", submit " << c.submit);
        if (c.paused) pausePanel.Take();
        manager_->RequestGameRating(game::RateUsBtnActionSettings{RateUsBtnActionType::Open_Standard_PopUp});
        EXPECT_EQ(engine::Time::timeScale, 0);
        if (c.submit)
            manager_->OnSubmitRatingBtnClicked();
        else
            manager_->OnNotNowBtnClicked();
        EXPECT_FALSE(StarsShown());
        // With the panel holding, time stays at 0 after the pop-up closes; with no other holder it
        // returns to 1.
        EXPECT_EQ(engine::Time::timeScale, c.paused ? 0 : 1);
        // Runs in the unpaused rows too, so that every row starts with the panel holding nothing.
        pausePanel.Release();
    }
    // The begging pop-ups likewise.
    manager_->AfterMetadataGrabbing(Record(2, 2));
    pausePanel.Take();
    manager_->RequestGameRating(game::RateUsBtnActionSettings{RateUsBtnActionType::Open_Begging_PopUp});
    manager_->OnNoBegNowBtnClicked();
    EXPECT_EQ(engine::Time::timeScale, 0);
    pausePanel.Release();
    // Shows that the begging pop-up had given up its hold: the panel's release alone is enough to
    // start time again.
    EXPECT_EQ(engine::Time::timeScale, 1);
}

// The pop-ups hold the game as one: closing one of two that are up leaves the game paused under the other.
TEST_F(RatingPrompt, TheGameGoesOnOnlyOnceNoRatingPopUpIsUp) {
    manager_->AfterMetadataGrabbing(Record(2, 2));
    manager_->RequestGameRating(game::RateUsBtnActionSettings{RateUsBtnActionType::Open_Standard_PopUp});
    manager_->RequestGameRating(game::RateUsBtnActionSettings{RateUsBtnActionType::Open_Begging_PopUp});
    ASSERT_TRUE(StarsShown());
    ASSERT_TRUE(manager_->_gpBeggingUICanvasObj->activeSelf());
    // Submitting with no star chosen closes the stars without opening a link, and leaves the
    // begging pop-up alone.
    manager_->OnSubmitRatingBtnClicked();
    EXPECT_EQ(engine::Time::timeScale, 0) << "the begging pop-up is still up";
    manager_->OnNoBegNowBtnClicked();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(RatingPrompt, TheBeggingPopUpOfThePlatformOpensAndItsRateButtonGoesToTheStore) {
    manager_->AfterMetadataGrabbing(Record(2, 2));
    manager_->RequestGameRating(game::RateUsBtnActionSettings{RateUsBtnActionType::Open_Begging_PopUp});
    // The manager holds two begging objects and on Android opens the gp one; the next check makes
    // sure the other stays down.
    EXPECT_TRUE(manager_->_gpBeggingUICanvasObj->activeSelf());
    EXPECT_FALSE(manager_->_beggingUICanvasObj->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0);
    manager_->OnBegRateUsBtnClicked();
    EXPECT_FALSE(manager_->_gpBeggingUICanvasObj->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(Links(), std::vector<std::string>{"market://details?id=com.norvask.horror3"});
    // Without an ads manager, "no thanks" closes at once.
    manager_->RequestGameRating(game::RateUsBtnActionSettings{RateUsBtnActionType::Open_Begging_PopUp});
    manager_->OnNoBegNowBtnClicked();
    EXPECT_FALSE(manager_->_gpBeggingUICanvasObj->activeSelf());
    // The count is still 1 from the rate button above, so declining opened no page.
    EXPECT_EQ(Links().size(), 1u);
}

TEST_F(RatingPrompt, TheRatingAlertIsShownWithTheStorePageAndMayResetThePlaytime) {
    // Only the Android method is set to 1; the iOS one keeps 0 and plays no part on this device.
    RatingManagerMetaData record = Record(1);
    record.resetCumulatedPlaytimeAfterRequest = true;
    manager_->AfterMetadataGrabbing(record);
    Seconds(150);
    // Together with the 150 s just played, this passes both thresholds, so the automatic request
    // goes through.
    engine::PlayerPrefs::SetInt(kPlaytime, 400);
    manager_->RequestGameRating();
    // The cast to a reference throws if the Sdk holds another implementation, so the test fails
    // here and does not go on with a bad object.
    const auto& dialog = dynamic_cast<engine::SimulatedRatingDialog&>(engine::Sdk::ratingDialog());
    ASSERT_EQ(dialog.alertsShown().size(), 1u);
    EXPECT_EQ(dialog.alertsShown()[0].storeLink, "market://details?id=com.norvask.horror3");
    // The reset flag in the record takes the counter from 400 to 0, so the player has to build up
    // the threshold again before the next automatic request.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kPlaytime), 0);
}

TEST_F(RatingPrompt, TheInAppReviewIsPrepared50SecondsAfterTheRecordAndLaunchedWhenReady) {
    const auto& review = dynamic_cast<engine::SimulatedInAppReview&>(engine::Sdk::inAppReview());
    manager_->AfterMetadataGrabbing(Record(3));
    // The same record again must neither start a second countdown nor restart the first.
    manager_->AfterMetadataGrabbing(Record(3));
    // 49 s and then 51 s lie on either side of the 50 s delay, so a preparation that comes early
    // fails as surely as one that comes late.
    Seconds(49);
    EXPECT_EQ(review.flowRequests(), 0);
    Seconds(2);
    EXPECT_EQ(review.flowRequests(), 1) << "one preparation for the record, however often it comes";
    EXPECT_TRUE(manager_->ReviewInfoIsReady());
    // With method 3 in the record, this request launches the review that has been prepared.
    manager_->RequestGameRating(game::RateUsBtnActionSettings{static_cast<RateUsBtnActionType>(7)});
    Seconds(1);
    EXPECT_EQ(review.reviewsShown(), 1);
    // Makes 32 s since the request, enough for the new 30 s wait that follows a review to run out.
    Seconds(31);
    EXPECT_EQ(review.flowRequests(), 2) << "prepared again 30 s after the review";
}

TEST_F(RatingPrompt, AFailedLaunchLeavesNothingReadySoTheNextRequestPreparesAgain) {
    engine::SimulationProfile profile;
    // Only the launch is made to fail. The preparation still succeeds, which the readiness check
    // below relies on.
    profile.review.launchError = engine::ReviewErrorCode::InternalError;
    engine::Sdk::UseProfile(profile);
    Step();
    const auto& review = dynamic_cast<engine::SimulatedInAppReview&>(engine::Sdk::inAppReview());
    manager_->AfterMetadataGrabbing(Record(3));
    Seconds(51);
    ASSERT_TRUE(manager_->ReviewInfoIsReady());
    const game::RateUsBtnActionSettings configured{static_cast<RateUsBtnActionType>(7)};
    manager_->RequestGameRating(configured);
    Seconds(1);
    EXPECT_EQ(review.reviewsShown(), 0);
    // A failed launch uses up the prepared review just as a successful one would, so the manager
    // does not offer it again.
    EXPECT_FALSE(manager_->ReviewInfoIsReady());
    // With nothing ready, this request starts a preparation instead of a launch. It is done within
    // the next second, without another 50 s wait, and brings the count of preparations from 1 to
    // 2.
    manager_->RequestGameRating(configured);
    Seconds(1);
    EXPECT_EQ(review.flowRequests(), 2);
    EXPECT_TRUE(manager_->ReviewInfoIsReady());
}

// A rate-us button on its own object, with one thing shown and hidden with it.
class RateUsButton : public RatingPrompt {
protected:
    // The base constructor has already run, so the manager exists before the button does.
    RateUsButton() {
        engine::GameObject& object = engine::GameObject::Create("RateUsBtn");
        image_ = &object.AddComponent<engine::Image>();
        button_ = &object.AddComponent<engine::Button>();
        rateUs_ = &object.AddComponent<game::RateUsBtnManager>();
        // Added before the first frame runs, so the button's component has its list complete from
        // then on.
        rateUs_->_otherStuff.emplace_back(engine::GameObject::Create("RateUsLabel"));
        Step();
    }
    // True only if all three parts are on. A false result means that at least one is off, not that
    // each of them is.
    bool Shown() const {
        return button_->enabled() && image_->enabled() && rateUs_->_otherStuff[0]->activeSelf();
    }

    engine::Image* image_ = nullptr;
    engine::Button* button_ = nullptr;
    game::RateUsBtnManager* rateUs_ = nullptr;
};

TEST_F(RateUsButton, StaysHiddenUntilTheRecordAndThenFollowsTheSwitchAtItsNextCheck) {
    EXPECT_FALSE(Shown());
    RatingManagerMetaData record = Record();
    record.forceRateUsBtnAction = true;
    // The record leaves both request methods at 0, so the begging pop-up seen after the click can
    // come only from this forced action.
    record.rateUsBtnActionType = 2;
    manager_->AfterMetadataGrabbing(record);
    // The button looks at the manager at intervals, not at once. The checks at 4.5 s and 5.5 s
    // enclose the moment of its next look.
    Seconds(4.5);
    EXPECT_FALSE(Shown());
    Seconds(1);
    ASSERT_TRUE(Shown());
    // Guards against the handler being attached at more than one look, which would make a single
    // click act several times.
    EXPECT_EQ(button_->onClick.listenerCount(), 1u);
    // The forced action wins over the button's own store page.
    ASSERT_TRUE(button_->Click());
    EXPECT_TRUE(manager_->_gpBeggingUICanvasObj->activeSelf());
    EXPECT_TRUE(Links().empty());
}

TEST_F(RateUsButton, OpensTheStorePageDirectlyOrStaysHiddenWithTheSwitchOff) {
    manager_->AfterMetadataGrabbing(Record());
    // Called directly, so the test need not wait for the button's own interval.
    rateUs_->CheckManagerState();
    ASSERT_TRUE(button_->Click());
    EXPECT_EQ(Links(), std::vector<std::string>{"market://details?id=com.norvask.horror3"});
    // Without a forced action the button goes straight to the store page and skips the stars.
    EXPECT_FALSE(StarsShown());
    RatingManagerMetaData off = Record();
    off.RatingSystemIsON = false;
    // A later record replaces the earlier one, and a button that is already showing must disappear
    // when the new record has the switch off.
    manager_->AfterMetadataGrabbing(off);
    rateUs_->CheckManagerState();
    EXPECT_FALSE(Shown());
}

}  // namespace
