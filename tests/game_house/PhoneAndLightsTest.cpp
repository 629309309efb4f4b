/*
 * Checks the phone, the light switch and the smart home panel through what they leave behind:
 * audio log entries, light state and the reports sent to the chapters. The fixture builds a ready
 * phone for every test, while lamps, switches and panels are made by the tests that use them. A
 * switch turns lights off by disabling them, whereas the panel sets their intensity to zero and
 * later brings back the value each LightValueSaver holds. Sounds are counted over a whole test,
 * but reports are cleared before each case that compares them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/Light.h"
#include "engine/presentation/PlayableDirector.h"
#include "game/house/LightSwitcherManaging.h"
#include "game/house/LightValueSaver.h"
#include "game/house/PhoneManaging.h"
#include "game/house/SmartHomeManaging.h"
#include "tests/support/HouseScene.h"

namespace house_tests {
namespace {

using engine::AudioClip;
using engine::AudioEvent;
using engine::GameObject;
using ::testing::IsEmpty;

// What the phone's speaker was asked to do, in order: "play <clip>" / "stop <clip>".
std::vector<std::string> SpeakerLog() {
    // Entries are matched by the object name "Phone", the name the fixture gives it, so a sound
    // from any other object is left out.
    std::vector<std::string> out;
    for (const auto& e : engine::AudioLog::Entries())
        if (e.place == engine::AudioPlace::Source && e.object == "Phone")
            out.push_back((e.event == AudioEvent::Play ? "play " : "stop ") + e.item);
    return out;
}

class PhoneAndLights : public HouseTest {
protected:
    PhoneAndLights() {
        auto& object = GameObject::Create("Phone");
        speaker = object.AddComponent<engine::AudioSource>();
        handset = object.AddComponent<engine::Animator>();
        phone = object.AddComponent<game::PhoneManaging>();
        phone->ringSong = AudioClip("PhoneRing", 2);
        Frames(1);  // the phone takes its speaker and animator when it starts
    }
    // The saver reads the intensity when it starts, not when it is added here, so a test that
    // relies on the saved value must run a frame before changing the lamp.
    engine::Light& Lamp(const std::string& name, float intensity) {
        auto& lamp = GameObject::Create(name).AddComponent<engine::Light>();
        lamp.intensity = intensity;
        lamp.gameObject().AddComponent<game::LightValueSaver>();
        return lamp;
    }

    engine::Ref<engine::AudioSource> speaker;
    engine::Ref<engine::Animator> handset;
    engine::Ref<game::PhoneManaging> phone;
};

TEST_F(PhoneAndLights, ARingingPhoneLoopsItsRingAndAnsweringSilencesIt) {
    phone->ControlPhoneRing(true);
    EXPECT_TRUE(phone->isRinging);
    EXPECT_TRUE(handset->GetBool("RingPhone"));
    EXPECT_TRUE(speaker->loop);
    EXPECT_EQ(speaker->clip.name, "PhoneRing");
    // The ring clip lasts 2 seconds, so at 5 seconds a speaker that did not loop would long be
    // silent.
    Seconds(5);  // longer than the clip: it loops
    EXPECT_TRUE(speaker->isPlaying());

    phone->AnswerThePhoneCall();
    EXPECT_FALSE(phone->isRinging);
    EXPECT_FALSE(handset->GetBool("RingPhone"));
    EXPECT_FALSE(speaker->loop);
    EXPECT_FALSE(speaker->isPlaying());

    // The chapter's message right after: it plays once.
    phone->PlayClip(AudioClip("Message_0", 3));
    EXPECT_EQ(speaker->clip.name, "Message_0");
    // The message lasts 3 seconds: it is still heard at 2.9 and over at 3.1. It shares the speaker
    // with the ring, so a loop flag left on would keep it playing.
    Seconds(2.9);
    EXPECT_TRUE(speaker->isPlaying());
    Seconds(0.2);
    EXPECT_FALSE(speaker->isPlaying());
    // Stopping a silent speaker (before the ring, before the message) is no event of its own.
    EXPECT_EQ(SpeakerLog(), (std::vector<std::string>{"play PhoneRing", "stop PhoneRing", "play Message_0"}));
}

TEST_F(PhoneAndLights, TheRingAnimationFollowsItsParameterName) {
    phone->ringAnimParam = "Shake";
    phone->ControlPhoneRing(true);
    EXPECT_TRUE(handset->GetBool("Shake"));
    // The default name must not be touched at all once another one is set.
    EXPECT_FALSE(handset->HasParameter("RingPhone"));
    phone->ControlPhoneRing(false);
    EXPECT_FALSE(handset->GetBool("Shake"));
}

TEST_F(PhoneAndLights, AnsweringReportsBothOfChapterOnesCallsAndNothingElsewhere) {
    struct Case {
        int chapter;
        Reports sent;
    };
    // The last number of a report is the chapter's step, which is 1 here. In chapter one a single
    // answer sends two reports, differing only in the second number, 0 and 10.
    const Case cases[] = {
        {0, {}},
        {1, {{1, 0, 0, 1}, {1, 10, 0, 1}}},
        {2, {}},
        {3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        RunChapter(c.chapter);
        // Drops anything sent earlier, so the comparison covers this case's one answer.
        reports.clear();
        phone->ControlPhoneRing(true);
        phone->AnswerThePhoneCall();
        EXPECT_EQ(reports, c.sent);
    }
    // The chapter takes the first call at step 1 and the second at step 18: one answer serves either.
    RunChapter(1, 18);
    // Matches the middle numbers of the second report, {1, 10, 0, ...}. The step goes from 18 to
    // 19 and not to 20, so just one of the two reports moves the chapter on.
    one->accepts = {10, 0};
    reports.clear();
    phone->AnswerThePhoneCall();
    EXPECT_EQ(one->levelStepCount, 19);
}

TEST_F(PhoneAndLights, ALightSwitchTogglesItsLightsOnAndOffAndReportsEachUseInChapterTwo) {
    auto& hall = Lamp("HallLamp", 2);
    auto& porch = Lamp("PorchLamp", 1.5f);
    auto& lights = GameObject::Create("LightSwitch").AddComponent<game::LightSwitcherManaging>();
    lights.lightsControlled = {hall, porch};
    struct Use {
        int chapter;
        bool lightsOn;  // after the use
        Reports sent;
    };
    // One switch serves all five rows and its state carries over, so the order matters: lights
    // begin on and each use flips them, off, on, off, on, off, whatever the chapter.
    const Use uses[] = {
        {2, false, {{2, 6, 2, 1}}}, {2, true, {{2, 6, 2, 1}}}, {1, false, {}}, {0, true, {}}, {3, false, {}},
    };
    int sounds = 0;
    for (const Use& use : uses) {
        SCOPED_TRACE(use.chapter);
        RunChapter(use.chapter);
        reports.clear();
        lights.SwitchLights();
        EXPECT_EQ(lights.lightIsON, use.lightsOn);
        EXPECT_EQ(hall.enabled(), use.lightsOn);
        EXPECT_EQ(porch.enabled(), use.lightsOn);
        EXPECT_FLOAT_EQ(hall.intensity, 2);  // switched, never dimmed
        // The count is never reset, so it must grow by exactly one with each use.
        EXPECT_EQ(Played("PickingItem"), ++sounds);
        EXPECT_EQ(reports, use.sent);
    }
}

TEST_F(PhoneAndLights, MultiplyingScalesEveryControlledLightWhetherTheSwitchIsOnOrOff) {
    auto& hall = Lamp("HallLamp", 2);
    auto& porch = Lamp("PorchLamp", 1.5f);
    auto& lights = GameObject::Create("LightSwitch").AddComponent<game::LightSwitcherManaging>();
    lights.lightsControlled = {hall, porch};
    lights.MultiplyLightByFactor(0.5f);
    EXPECT_FLOAT_EQ(hall.intensity, 1);
    EXPECT_FLOAT_EQ(porch.intensity, 0.75f);
    lights.SwitchLights();
    // The factor applies to the current intensity, not the starting one: 2 * 0.5 = 1, then 1 * 3 =
    // 3, even though the lamp is now disabled.
    lights.MultiplyLightByFactor(3);
    EXPECT_FLOAT_EQ(hall.intensity, 3);
    EXPECT_FALSE(hall.enabled());
    // The single sound comes from the switch; multiplying makes none.
    EXPECT_EQ(Played("PickingItem"), 1);
}

TEST_F(PhoneAndLights, ACutSceneSignalDimsTheLightsByName) {
    auto& hall = Lamp("HallLamp", 2);
    auto& lights = GameObject::Create("LightSwitch").AddComponent<game::LightSwitcherManaging>();
    lights.lightsControlled = {hall};
    auto& director = GameObject::Create("CutScene").AddComponent<engine::PlayableDirector>();
    engine::TimelineAsset dim("Blackout", 0.5);
    // The method is given as a string, so the signal depends on that exact name being known for
    // the component; the assertion stops the test if it is refused.
    ASSERT_TRUE(dim.AddSignal(0.5, lights, "MultiplyLightByFactor", 0.5f).ok());
    director.Play(dim);
    Seconds(1);
    // 2 * 0.5 = 1 also shows the signal fired once, since a second firing would leave 0.5.
    EXPECT_FLOAT_EQ(hall.intensity, 1);
}

TEST_F(PhoneAndLights, TheSmartHomePanelDimsToZeroAndRestoresTheStartingIntensities) {
    auto& hall = Lamp("HallLamp", 2);
    auto& garden = Lamp("GardenLamp", 0.8f);
    auto& panel = GameObject::Create("SmartHome").AddComponent<game::SmartHomeManaging>();
    panel.managedLights = {hall, garden};
    Frames(1);           // each saver takes its light's starting intensity
    hall.intensity = 5;  // changed by someone else after the start
    struct Use {
        bool on;  // after the use
        float hall, garden;
    };
    // The hall lamp stood at 5 before the first use, yet comes back at 2, the value saved at the
    // start.
    const Use uses[] = {{false, 0, 0}, {true, 2, 0.8f}, {false, 0, 0}};
    int sounds = 0;
    for (const Use& use : uses) {
        panel.SwitchHomeLightsState();
        EXPECT_EQ(panel.homeLightsAreON, use.on);
        EXPECT_FLOAT_EQ(hall.intensity, use.hall);
        EXPECT_FLOAT_EQ(garden.intensity, use.garden);
        // Dark here means intensity zero; the light component itself stays enabled.
        EXPECT_TRUE(hall.enabled());
        EXPECT_EQ(Played("PickingItem"), ++sounds);
    }
    // A script that dimmed a light while the house was dark does not change what comes back.
    garden.intensity = 0.1f;
    // The third use left the house dark, so this fourth one turns it on and must bring back 0.8,
    // not 0.1.
    panel.SwitchHomeLightsState();
    EXPECT_FLOAT_EQ(garden.intensity, 0.8f);
    EXPECT_FLOAT_EQ(garden.GetComponent<game::LightValueSaver>()->savedValue, 0.8f);
    EXPECT_THAT(reports, IsEmpty());
}

}  // namespace
}  // namespace house_tests
