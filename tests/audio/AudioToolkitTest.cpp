/*
 * Exercises playing sounds by item name: AudioCatalogue holds each item's length, looping and
 * volume, AudioToolkit starts and stops items, and AudioLog records every request, refused ones
 * included. An item must be registered before it can play. The tests compare the log's text, or
 * step game time and ask IsPlaying at known moments. The last tests cover the log itself: its
 * listener, its limit on old entries, and its lifetime, which is that of the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioCatalogue.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioToolkit.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Toolkit : public testing_support::EngineTest {
protected:
    // Arguments are name, length in seconds, looping and volume. BabyCry is the one that loops,
    // and HouseBell has a volume of its own, 0.8, used when a play names none.
    Toolkit() {
        AudioCatalogue::Register("DoorOPEN", 1.0f);
        AudioCatalogue::Register("BabyCry", 2.0f, true);
        AudioCatalogue::Register("HouseBell", 1.5f, false, 0.8f);
        AudioCatalogue::Register("GlassBreaking", 0.5f);
    }

    static std::vector<std::string> Described() {
        std::vector<std::string> out;
        for (const auto& e : AudioLog::Entries()) out.push_back(Describe(e));
        return out;
    }
};

}  // namespace

TEST_F(Toolkit, LogRecordsGlobalPositionedAttachedDelayedAndStoppedItems) {
    auto& head = GameObject::Create("Head");
    head.transform().SetPosition({1, 2, 3});
    // Two frames of 0.25 s put the first entries at frame 2 and time 0.5.
    Step(2, 0.25f);
    EXPECT_TRUE(AudioToolkit::Play("DoorOPEN"));
    EXPECT_TRUE(AudioToolkit::PlayAt("GlassBreaking", {4, 0, -1}, 100));
    EXPECT_TRUE(AudioToolkit::PlayAttached("BabyCry", head.transform(), 90, 1.25f));
    EXPECT_TRUE(AudioToolkit::PlayAttached("HouseBell", head.transform()));
    Step(1, 0.25f);
    // Comes 0.25 s after a play delayed by 1.25 s, so BabyCry is stopped before it is heard. Its
    // play entry was written at the call, which is why Played still answers true below.
    AudioToolkit::Stop("BabyCry");
    EXPECT_EQ(Described(), (std::vector<std::string>{
                               "play DoorOPEN volume 1",
                               "play GlassBreaking at (4, 0, -1) volume 100",
                               "play BabyCry on Head volume 90 delay 1.25",
                               "play HouseBell on Head volume 0.8",  // the item's own volume
                               "stop BabyCry",
                           }));
    const auto& entries = AudioLog::Entries();
    EXPECT_EQ(entries[0].frame, 2u);
    EXPECT_DOUBLE_EQ(entries[0].time, 0.5);
    EXPECT_EQ(entries[4].frame, 3u);
    EXPECT_EQ(entries[2].place, AudioPlace::Attached);
    EXPECT_TRUE(AudioLog::Played("BabyCry"));
    EXPECT_FALSE(AudioLog::Played("dogBark"));
}

// An item sounds from delay to delay + length - startTime, the end excluded. DoorOPEN lasts 1 s:
// with a delay of 0.5 it sounds from 0.5 to 1.5, with a start time of 0.25 from 0 to 0.75. The 100
// for the looping item just lies beyond the two seconds that are sampled.
TEST_F(Toolkit, ItemsSoundFromTheirDelayForTheirLengthLessTheStartTime) {
    struct Case {
        const char* item;
        float delay, startTime;
        double from, to;  // seconds after the call in which it sounds
    };
    const Case cases[] = {
        {"DoorOPEN", 0, 0, 0, 1.0},       {"DoorOPEN", 0, 0.25f, 0, 0.75}, {"DoorOPEN", 0.5f, 0, 0.5, 1.5},
        {"DoorOPEN", 0, 3.0f, 0, 0},       // started past its end: heard not at all
        {"BabyCry", 0.25f, 0, 0.25, 100},  // loops until stopped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " delay " + std::to_string(c.delay) + " from " +
                     std::to_string(c.startTime));
        // Silences the item so that no earlier play can answer for this case; stopping an item
        // that is not playing is allowed.
        AudioToolkit::Stop(c.item);
        const double start = Time::time();
        ASSERT_TRUE(AudioToolkit::Play(c.item, 1, c.delay, c.startTime));
        // Samples before stepping, so t runs from 0 to 1.875. Multiples of 0.125 are exact in
        // binary, which lets the comparison hold right at the ends of the window.
        for (int frame = 0; frame < 16; ++frame) {
            const double t = Time::time() - start;
            EXPECT_EQ(AudioToolkit::IsPlaying(c.item), t >= c.from && t < c.to) << "at " << t << " s";
            Step(1, 0.125f);
        }
    }
}

TEST_F(Toolkit, StopEndsDelayedPlaysAndAttachedItemsEndWithTheirTransform) {
    auto& head = GameObject::Create("Head");
    AudioToolkit::Play("DoorOPEN", 1, 0.5f);
    AudioToolkit::Stop("DoorOPEN");
    // One second after the call lies inside the 0.5 to 1.5 s window in which the play would have
    // sounded.
    Step(4, 0.25f);
    EXPECT_FALSE(AudioToolkit::IsPlaying("DoorOPEN")) << "a stop is not undone by the delay running out";

    AudioToolkit::PlayAttached("BabyCry", head.transform());
    Step(1, 0.25f);
    EXPECT_TRUE(AudioToolkit::IsPlaying("BabyCry"));
    // BabyCry loops, so it cannot have run out: only the loss of its transform ends it.
    Destroy(head);
    Step(1, 0.25f);
    EXPECT_FALSE(AudioToolkit::IsPlaying("BabyCry"));
}

TEST_F(Toolkit, ItemsEndOnGameTime) {
    AudioToolkit::Play("DoorOPEN");
    Step(2, 0.25f);
    Time::timeScale = 0;
    // Five seconds of frames at time scale 0 add nothing to the item's age. It stays at 0.5 s, and
    // the two frames after the scale is restored bring it to exactly its length of 1 s.
    Step(20, 0.25f);
    EXPECT_TRUE(AudioToolkit::IsPlaying("DoorOPEN"));
    Time::timeScale = 1;
    Step(2, 0.25f);
    EXPECT_FALSE(AudioToolkit::IsPlaying("DoorOPEN"));
}

TEST_F(Toolkit, UnknownItemsAndBadRegistrationsAreRefusedNotPlayed) {
    EXPECT_FALSE(AudioToolkit::PlayAt("Rumble2", {0, 0, 0}));
    EXPECT_FALSE(AudioToolkit::IsPlaying("Rumble2"));
    EXPECT_TRUE(LoggedError("no item 'Rumble2'"));
    // A refusal is logged as well, but Played does not count it.
    ASSERT_EQ(AudioLog::Entries().size(), 1u);
    EXPECT_EQ(AudioLog::Entries()[0].event, AudioEvent::Refused);
    EXPECT_FALSE(AudioLog::Played("Rumble2"));

    // An empty name, a negative length and a volume that is not a number are each turned down, and
    // a refused item is not stored.
    EXPECT_FALSE(AudioCatalogue::Register("", 1.0f));
    EXPECT_FALSE(AudioCatalogue::Register("Broken", -1.0f));
    EXPECT_FALSE(AudioCatalogue::Register("Loud", 1.0f, false, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(AudioCatalogue::Find("Broken"), nullptr);
    ASSERT_NE(AudioCatalogue::Find("HouseBell"), nullptr);
    EXPECT_FLOAT_EQ(AudioCatalogue::Find("HouseBell")->length, 1.5f);
}

TEST_F(Toolkit, TheListenerSeesEachEntryAsItIsWrittenEvenWhenItPlaysASoundItself) {
    std::vector<std::string> seen;
    AudioLog::SetListener([&](const AudioLogEntry& e) {
        // The test on the item keeps this from recursing without end, since the inner play calls
        // the listener again. That inner call finishes first, so GlassBreaking is seen before
        // DoorOPEN.
        if (e.item == "DoorOPEN" && e.event == AudioEvent::Play) AudioToolkit::Play("GlassBreaking");
        seen.push_back(Describe(e));  // read after the list has grown under it
    });
    AudioToolkit::Play("DoorOPEN");
    AudioToolkit::Stop("DoorOPEN");
    EXPECT_EQ(seen, (std::vector<std::string>{"play GlassBreaking volume 1", "play DoorOPEN volume 1",
                                              "stop DoorOPEN"}));
}

// An entry's lasting position is Dropped() plus its index. Clear adds to Dropped() just as the
// size limit does, so the sum of Dropped() and the current size is the number of entries ever
// written.
TEST_F(Toolkit, AReaderFollowingTheLogByPositionKeepsItsPlaceWhenOldEntriesGo) {
    AudioToolkit::Play("DoorOPEN");
    AudioLog::Clear();
    EXPECT_EQ(AudioLog::Dropped(), 1u);
    for (std::size_t i = 0; i < AudioLog::kMaxEntries; ++i) AudioToolkit::Stop("Nothing");
    AudioToolkit::Play("HouseBell");
    const std::size_t written = 1 + AudioLog::kMaxEntries + 1;
    ASSERT_EQ(AudioLog::Dropped() + AudioLog::Entries().size(), written);
    // Turns the last position back into an index. A position below Dropped() is gone, and the
    // unsigned subtraction would wrap for it.
    EXPECT_EQ(AudioLog::Entries()[written - 1 - AudioLog::Dropped()].item, "HouseBell");
}

// Without the fixture: two engines one after the other.
TEST(AudioPerEngine, ANewEngineStartsWithAnEmptyCatalogueAndLog) {
    {
        // The inner scope destroys this engine before the second is made. Catalogue and log are
        // reached through static calls, yet their contents must go with the engine.
        Engine first;
        ASSERT_TRUE(AudioCatalogue::Register("DoorOPEN", 1.0f));
        ASSERT_TRUE(AudioToolkit::Play("DoorOPEN"));
        EXPECT_EQ(AudioLog::Entries().size(), 1u);
    }
    Engine second;
    EXPECT_TRUE(AudioLog::Entries().empty());
    EXPECT_EQ(AudioCatalogue::Find("DoorOPEN"), nullptr);
}
