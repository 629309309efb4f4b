/*
 * Plays a private copy of a timeline, taken when a play starts. The timeline system then calls
 * Advance once a frame, which moves the time, sets the tracked objects, fires the due signals and
 * finally ends the play, in that order. Signal handlers and the stopped callback can call back
 * into the director, so state is updated before they run, and a serial number tells one play from
 * the next.
 */
#include "engine/presentation/PlayableDirector.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/presentation/TimelineSystem.h"

namespace engine {
void PlayableDirector::Start() {
    if (playOnAwake && state_ == PlayState::Stopped) Play();
}

void PlayableDirector::Play() {
    // A paused director is still enrolled in the timeline system, which drops only stopped or
    // destroyed ones, so resuming needs no new Track call.
    if (state_ == PlayState::Paused) {
        Resume();
        return;
    }
    if (state_ == PlayState::Playing) return;
    playing_ = playableAsset;
    // fired_ and activeBefore_ are parallel to the signals and activation tracks of playing_, so
    // they are rebuilt whenever that copy is replaced.
    fired_.assign(playing_.signals().size(), false);
    activeBefore_.clear();
    for (const auto& track : playing_.activations())
        activeBefore_.push_back(track.object && track.object->activeSelf());
    state_ = PlayState::Playing;
    time_ = 0;
    startFrame_ = Time::frameCount();
    ++serial_;
    WarnAboutLateSignals();
    Engine::Current().System<TimelineSystem>().Track(*this);
}

void PlayableDirector::Play(const TimelineAsset& asset) {
    // Without stopping first, Play() would resume a paused play or ignore the call during a
    // running one. The old play's end states and stopped callback therefore come before the new
    // asset is set.
    Stop();
    playableAsset = asset;
    Play();
}

void PlayableDirector::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
    if (state_ != PlayState::Paused) return;
    state_ = PlayState::Playing;
    // Keeps this frame's delta from being added, so the play goes on exactly where it was paused.
    startFrame_ = Time::frameCount();
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped) return;
    Finish();
}

void PlayableDirector::OnStopped(std::function<void(PlayableDirector&)> callback) {
    stopped_ = std::move(callback);
    stoppedHasOwner_ = false;
    stoppedOwner_.reset();
}

void PlayableDirector::OnStopped(Component& owner, std::function<void(PlayableDirector&)> callback) {
    stopped_ = std::move(callback);
    // A separate flag is needed because an empty reference alone could not tell "no owner given"
    // from "owner destroyed".
    stoppedHasOwner_ = true;
    stoppedOwner_ = Ref<Component>(owner);
}

void PlayableDirector::Advance(double dt) {
    if (state_ != PlayState::Playing || !isActiveAndEnabled()) return;
    // The frame in which the play began (or went on) shows time 0 (or where it was paused).
    if (Time::frameCount() != startFrame_) time_ = std::min(time_ + dt, playing_.duration);
    Evaluate();
    // A handler has paused, stopped or restarted the play, so the end test below must not act on
    // it.
    if (!FireDue(serial_)) return;
    // Time is capped at the duration: with a duration of 12, 11.99 plus 0.02 becomes 12, markers
    // at 12 fire, and only then does the play finish. In Hold mode the play stays here and its
    // tracks are set again every frame.
    if (time_ + kTimeTolerance >= playing_.duration && extrapolationMode == DirectorWrapMode::None) Finish();
}

void PlayableDirector::Evaluate() {
    for (const auto& track : playing_.activations())
        if (GameObject* o = track.object.get()) o->SetActive(track.ActiveAt(time_));
}

bool PlayableDirector::FireDue(std::uint64_t serial) {
    const auto& signals = playing_.signals();
    for (std::size_t i = 0; i < signals.size(); ++i) {
        if (fired_[i] || signals[i].time > time_ + kTimeTolerance) continue;
        // Marked before the call, so a handler that pauses the director does not get the same
        // marker again after a resume.
        fired_[i] = true;
        const MethodBinding method =
            signals[i].method;  // a handler that restarts the play replaces the asset
        method.Invoke();
        // The state alone would miss a stop followed by a new play, which reads Playing again but
        // has a different serial.
        if (serial_ != serial || state_ != PlayState::Playing) return false;
    }
    return true;
}

void PlayableDirector::Finish() {
    const auto& tracks = playing_.activations();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        GameObject* o = tracks[i].object.get();
        if (!o) continue;
        switch (tracks[i].after) {
            case PostPlayback::LeaveAsIs:
                break;
            case PostPlayback::Revert:
                o->SetActive(activeBefore_[i]);
                break;
            case PostPlayback::Active:
                o->SetActive(true);
                break;
            case PostPlayback::Inactive:
                o->SetActive(false);
                break;
        }
    }
    // The director is fully stopped before the callback runs, so the callback can start another
    // play at once.
    state_ = PlayState::Stopped;
    time_ = 0;
    ++serial_;
    if (!stopped_) return;
    auto callback = stopped_;  // the callback may replace itself
    if (!stoppedHasOwner_)
        Engine::Guard(*this, "stopped", [&] { callback(*this); });
    else if (Component* owner = stoppedOwner_.get())
        Engine::Guard(*owner, "stopped", [&] { callback(*this); });
}

void PlayableDirector::WarnAboutLateSignals() const {
    for (const auto& s : playing_.signals())
        if (s.time > playing_.duration + kTimeTolerance)
            Log::Warning("Timeline '" + playing_.name + "' on '" + name() + "': the signal '" +
                         std::string(s.method.method()) + "' at " + std::to_string(s.time) +
                         " s lies beyond the duration and never fires");
}

}  // namespace engine
