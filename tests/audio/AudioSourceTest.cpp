/*
 * Checks when an AudioSource counts as playing and what it writes to the AudioLog. Each test
 * drives one source with Play, PlayOneShot or Stop, moves game time on with Step(frames, seconds
 * per frame), then compares isPlaying() and the log. Sounds end by the clip's length in game time,
 * so the step sizes are chosen to land exactly on those ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Sources : public testing_support::EngineTest {
protected:
    Sources() : source_(GameObject::Create("Phone").AddComponent<AudioSource>()) {}

    // Renders the log as text in the order written, so that one comparison covers content, order
    // and count.
    static std::vector<std::string> Described() {
        std::vector<std::string> out;
        for (const auto& e : AudioLog::Entries()) out.push_back(Describe(e));
        return out;
    }

    AudioSource& source_;
    // The second argument is the length in seconds, which the step counts below are worked out
    // from.
    const AudioClip ring_{"RingTone", 1.0f};
    const AudioClip step_{"Footstep2", 0.5f};
};

}  // namespace

// The first step sounds from 0 to 0.5 s and the second from 0.25 to 0.75 s. At 0.5 s only the
// second is left, at 0.75 s none.
TEST_F(Sources, AOneShotEndsAfterItsClipsLengthAndOverlapsOthers) {
    source_.volume = 0.5f;
    source_.PlayOneShot(step_);
    Step(1, 0.25f);
    // The scale multiplies the source's volume: 0.5 * 2 gives the logged 1.
    source_.PlayOneShot(step_, 2);
    Step(1, 0.25f);
    EXPECT_TRUE(source_.isPlaying()) << "the second step still sounds";
    Step(1, 0.25f);
    EXPECT_FALSE(source_.isPlaying());
    EXPECT_EQ(Described(), (std::vector<std::string>{"play Footstep2 from Phone volume 0.5",
                                                     "play Footstep2 from Phone volume 1"}));
}

TEST_F(Sources, TheMainClipLoopsUntilStoppedOrPlaysOnce) {
    // The phone: ring with looping on, answer (looping off and stop), then a message clip that plays once.
    source_.loop = true;
    source_.clip = ring_;
    source_.Play();
    // Five seconds, five times the clip's length, so only looping can keep it playing.
    Step(20, 0.25f);
    EXPECT_TRUE(source_.isPlaying());
    source_.loop = false;
    source_.Stop();
    EXPECT_FALSE(source_.isPlaying());
    source_.clip = AudioClip("Message01", 0.75f);
    source_.Play();
    source_.PlayOneShot(step_);
    // At 0.5 s the one-shot is over but the 0.75 s message is not; the next quarter second ends
    // it.
    Step(2, 0.25f);
    EXPECT_TRUE(source_.isPlaying());
    Step(1, 0.25f);
    EXPECT_FALSE(source_.isPlaying());
    source_.Play();
    source_.PlayOneShot(step_);
    source_.Stop();
    EXPECT_FALSE(source_.isPlaying()) << "a stop ends the one-shots too";
    const auto& entries = AudioLog::Entries();
    // Five plays and two stops. A clip that runs out writes no entry, and the last Stop writes one
    // entry although it ends two sounds.
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(Describe(entries[0]), "play RingTone from Phone volume 1");
    EXPECT_EQ(Describe(entries[1]), "stop RingTone from Phone");
    EXPECT_EQ(entries[1].frame, 20u);
    EXPECT_EQ(entries[1].place, AudioPlace::Source);
}

TEST_F(Sources, AnInactiveOrClipLessSourceRefusesAndDeactivationStopsIt) {
    // No clip is set yet, so the refusal is logged as "(no name)".
    source_.Play();
    EXPECT_FALSE(source_.isPlaying());
    source_.clip = ring_;
    source_.SetEnabled(false);
    source_.Play();
    EXPECT_FALSE(source_.isPlaying());
    EXPECT_TRUE(Log::Contains("AudioSource on 'Phone' is not active and enabled"));
    source_.SetEnabled(true);
    source_.Play();
    source_.gameObject().SetActive(false);
    EXPECT_FALSE(source_.isPlaying());
    EXPECT_EQ(Described(),
              (std::vector<std::string>{"refused (no name) from Phone", "refused RingTone from Phone",
                                        "play RingTone from Phone volume 1", "stop RingTone from Phone"}));
}

TEST_F(Sources, PlayOnAwakeStartsTheClipWhenTheSourceIsEnabled) {
    auto& alarm = GameObject::Create("FireAlarm");
    // Deactivated before the component is added, so that clip and playOnAwake are set by the time
    // the source first becomes active.
    alarm.SetActive(false);
    auto& source = alarm.AddComponent<AudioSource>();
    source.clip = AudioClip("FireAlarm", 3.0f);
    source.playOnAwake = true;
    EXPECT_FALSE(source.isPlaying());
    alarm.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(AudioLog::Played("FireAlarm"));
}
