#pragma once
// The house phone. Chapter one makes it ring; the player answers it with the use button (a silent phone
// ignores the button), which stops the ring and reports the call to chapter one. Chapter one then plays its
// recorded messages through the phone's own speaker.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/shared/Interactable.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class PhoneManaging : public engine::Component, public Interactable {
    NV_COMPONENT(PhoneManaging, engine::Component)

protected:
    // Takes the speaker and the handset's animator from its own object.
    void Start() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<PhoneManaging>& m) {
        m.Bind(NV_METHOD(AnswerThePhoneCall));
        m.Bind(NV_METHOD(CheckLevelProgress));
    }

    // Answered while it rings; a silent phone offers nothing.
    Place InteractionPlace() const override { return {.use = 20, .prompt = 40}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& /*hand*/) const override {
        return isRinging ? Prompt::Shown("Answer the Phone") : Prompt::None();
    }

    void AnswerThePhoneCall();
    // The ring loops until it is stopped.
    void ControlPhoneRing(bool ring);
    // One clip on the phone's speaker, from its start.
    void PlayClip(const engine::AudioClip& clip);
    // Chapter one's two calls: (0, 0), then (10, 0); the chapter keeps the one of its step.
    void CheckLevelProgress();

    engine::AudioClip ringSong;
    bool isRinging = false;
    std::string ringAnimParam = "RingPhone";

private:
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Animator> animator;
};

}  // namespace game
