/*
 * Checks how a remote ads record and the copy of it kept in PlayerPrefs decide whether and when
 * ads start, and which cool-down and banner settings apply. Launch makes the two managers, then
 * Deliver hands a record straight to the state manager, so no network takes part. Results are read
 * from three places: the prefs, the managers and the simulated mediation SDK's call counts. Prefs
 * meant to act as an earlier run's check-in have to be written before Launch, and Deliver needs a
 * Launch before it.
 */
#include "game/services/AdsStateManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/MediationAdsManager.h"
#include "game/services/Settings.h"
#include "tests/sdk/SdkFixture.h"

using engine::PlayerPrefs;
using game::AdsStateManager;
using game::MediationAdsManager;

namespace {

// The record's values after AdsAreON, with the defaults of a plain record that switches ads on.
struct Record {
    // Designated initialisers must follow this declaration order, so moving a field can break
    // calls such as {.mediationPos = 3, .adbomPos = 7}. Fields a call leaves out keep the defaults
    // given here.
    bool adsOn = true;
    bool initWhenSaved = true;
    bool disableWhenSaved = true;
    bool bannerOn = false;
    float cooldown = 60;
    int provider = 0;
    int mediationPos = 1;
    int adbomPos = 0;
};

class SavedAdState : public testing_support::SdkTest {
protected:
    SavedAdState() {
        EXPECT_TRUE(game::Settings::Load(game::Settings::DefaultFile(NORVASK_SOURCE_DIR)).ok());
        PlayerPrefs::Reopen();
    }
    ~SavedAdState() override { PlayerPrefs::Close(); }

    // A launch: both managers made as the first scene makes them.
    void Launch() {
        mediation = engine::GameObject::Create("MediationAdsManager").AddComponent<MediationAdsManager>();
        state = engine::GameObject::Create("AdsStateManager").AddComponent<AdsStateManager>();
        Step();
    }
    void Deliver(const Record& r) {
        game::AdsMetaData record;
        record.AdsAreON = r.adsOn;
        record.InitAdsWhenStatePrefIsSaved = r.initWhenSaved;
        record.DisableAdsEvenWithStatePrefSaved = r.disableWhenSaved;
        record.BannerStateIsON = r.bannerOn;
        record.InterstitialCoolDown = r.cooldown;
        record.BannerProvider = r.provider;
        record.LevelPlayBannerPos = r.mediationPos;
        record.AdbomBannerPos = r.adbomPos;
        state->AfterMetadataGrabbing(record);
    }
    // The cast to a reference throws std::bad_cast if the installed mediation is not the simulated
    // one, so a wrong set-up cannot pass as a count of zero.
    static const engine::SimulatedAdMediation& sdk() {
        return dynamic_cast<const engine::SimulatedAdMediation&>(engine::Sdk::mediation());
    }

    engine::Ref<MediationAdsManager> mediation;
    engine::Ref<AdsStateManager> state;
};

TEST_F(SavedAdState, ARecordWithAdsOnWritesTheCheckInAndStartsTheAdsAtOnce) {
    Launch();
    Deliver({.bannerOn = true, .cooldown = 60});
    EXPECT_EQ(PlayerPrefs::GetInt("CHECKIN_DONE", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("CoolingDowno"), "60");
    EXPECT_EQ(PlayerPrefs::GetString("LastSvdBnneroStatus"), "true");
    EXPECT_EQ(PlayerPrefs::GetInt("LastSvdBnneroProvider", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LastSvdLvlPlayBnneroProvider", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LastSvdAdbomBnneroProvider", -1), 0);
    EXPECT_TRUE(mediation->ShowMediationBanner());
    EXPECT_FLOAT_EQ(mediation->InterstitialsCooldown(), 60);
    // No frame runs between Deliver and these checks, so both the saving and the start have to
    // happen inside AfterMetadataGrabbing.
    EXPECT_TRUE(mediation->IsInitializing());
    EXPECT_EQ(sdk().initCalls(), 1);
}

// The next launch starts from the check-in 5 s after start, without the network, and the record that comes
// later starts nothing a second time.
TEST_F(SavedAdState, ALaunchWithACheckInStartsFromTheSnapshotAfterFiveSeconds) {
    PlayerPrefs::SetInt("CHECKIN_DONE", 1);
    PlayerPrefs::SetString("CoolingDowno", "45.5");
    // Saved with a capital T here, while a delivered record writes "true"; this spelling must also
    // read back as on.
    PlayerPrefs::SetString("LastSvdBnneroStatus", "True");
    PlayerPrefs::SetInt("LastSvdBnneroProvider", 0);
    Launch();
    // 4.9 s and then 0.2 s more bracket the five-second delay: nothing has started just before it,
    // and exactly one start has happened by 5.1 s.
    RunFor(4.9);
    EXPECT_EQ(sdk().initCalls(), 0);
    RunFor(0.2);
    EXPECT_EQ(sdk().initCalls(), 1);
    EXPECT_FLOAT_EQ(mediation->InterstitialsCooldown(), 45.5f);
    EXPECT_TRUE(mediation->ShowMediationBanner());
    // The late record still replaces the settings, taking the cool-down from 45.5 to 60, but the
    // SDK's init count stays at 1.
    Deliver({});
    EXPECT_EQ(sdk().initCalls(), 1);
    EXPECT_FLOAT_EQ(mediation->InterstitialsCooldown(), 60);
}

// A record that leaves the cool-down out reads 0; taken as it is, every action would show an interstitial.
TEST_F(SavedAdState, ARemoteCooldownThatIsNotPositiveKeepsTheCurrentOne) {
    const float cases[] = {0, -5, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()};
    for (const float cooldown : cases) {
        SCOPED_TRACE(cooldown);
        Launch();
        Deliver({.cooldown = cooldown});
        EXPECT_FLOAT_EQ(state->InterstitialCountDown(), 90);
        EXPECT_FLOAT_EQ(mediation->InterstitialsCooldown(), 90);
        EXPECT_EQ(PlayerPrefs::GetString("CoolingDowno"), "90");
        // Each case makes its own pair of managers, so the old pair is destroyed and a frame run
        // before the next Launch. The prefs are not cleared between cases.
        engine::Destroy(mediation->gameObject());
        engine::Destroy(state->gameObject());
        Step();
    }
}

TEST_F(SavedAdState, ASavedCooldownThatDoesNotReadBackCountsAsAbsent) {
    const char* cases[] = {"", "abc", "90,5", "-3", "0", "nan", "1e999"};
    Launch();
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString("CoolingDowno", text);
        // A cool-down of 1 is set first so that reading 90 afterwards proves ApplySavedAdsState
        // wrote it, and not that an earlier case's value survived.
        mediation->SetInterstitialsCooldown(1);
        state->ApplySavedAdsState();
        EXPECT_FLOAT_EQ(mediation->InterstitialsCooldown(), 90);
    }
}

TEST_F(SavedAdState, BannerPositionsOutsideTheProvidersCodesKeepTheCurrentOnes) {
    struct Case {
        int mediationPos;
        int adbomPos;
        int savedMediation;
        int savedAdbom;
    };
    // Mediation code 2 and Adbom code 6 are accepted, while 0 and 3, and -1 and 7, are refused.
    // The first case leaves 2 and 6 in the prefs, yet later cases fall back to 1 and 0: their
    // record arrives before the delayed start applies the saved state, so a new manager's own
    // values are still current.
    const Case cases[] = {{2, 6, 2, 6}, {0, -1, 1, 0}, {3, 7, 1, 0}, {1 << 30, 1 << 30, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mediationPos << " " << c.adbomPos);
        Launch();
        Deliver({.mediationPos = c.mediationPos, .adbomPos = c.adbomPos});
        EXPECT_EQ(state->MediationBannerPosition(), c.savedMediation);
        EXPECT_EQ(PlayerPrefs::GetInt("LastSvdLvlPlayBnneroProvider", -1), c.savedMediation);
        EXPECT_EQ(PlayerPrefs::GetInt("LastSvdAdbomBnneroProvider", -1), c.savedAdbom);
        engine::Destroy(mediation->gameObject());
        engine::Destroy(state->gameObject());
        Step();
    }
}

TEST_F(SavedAdState, ARecordWithAdsOffTakesTheCheckedInAdsDownForTenSeconds) {
    PlayerPrefs::SetInt("CHECKIN_DONE", 1);
    Launch();
    RunFor(6);
    ASSERT_TRUE(StepUntil([&] { return mediation->AreAdsInitialized(); }));
    Deliver({.adsOn = false});
    EXPECT_FALSE(PlayerPrefs::HasKey("CHECKIN_DONE"));
    EXPECT_TRUE(state->AdsDisabled());
    // Each pass raises the flag again and expects it cleared within half a second. 19 passes cover
    // 9.5 s, which stays just inside the ten-second take-down.
    for (int check = 0; check < 19; ++check) {
        mediation->SetAreAdsInitialized(true);
        RunFor(0.5);
        EXPECT_FALSE(mediation->AreAdsInitialized()) << "at " << check;
    }
    // This brings the total to 10.5 s, past the end of the take-down, so a flag raised now has to
    // stay up.
    RunFor(1);
    mediation->SetAreAdsInitialized(true);
    RunFor(1);
    EXPECT_TRUE(mediation->AreAdsInitialized());  // the take-down is over
    state->OnMetaDataGrabFail();                  // nothing starts again in this run
    EXPECT_EQ(sdk().initCalls(), 1);
}

}  // namespace
