#pragma once
// The timeline player of a cut scene: plays its `playableAsset` on game time in the frame phase for tweens
// and timelines, shows and hides the objects of its activation tracks, and fires each signal marker once per
// play, in time order, several in one frame when a frame spans them; a marker exactly at the duration fires.
//
// Play starts from 0 (or resumes a paused play; a running play goes on). At the end, wrap mode None stops the
// director (time back to 0, activation tracks take their post-playback state, the stopped callback runs);
// Hold keeps it playing at the duration until Stop(). A director stands still while its object is inactive or
// the component is disabled, and a destroyed director ends silently. A signal handler may pause, stop or
// restart the director: the markers still due then wait for the play to go on (or are dropped with it).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/presentation/TimelineAsset.h"

namespace engine {

enum class PlayState { Stopped, Playing, Paused };
enum class DirectorWrapMode { None, Hold };

class PlayableDirector final : public Component {
    NV_COMPONENT(PlayableDirector, Component)

public:
    static void RegisterMethods(MethodRegistrar<PlayableDirector>& m) {
        m.Bind(NV_METHOD(Play));
        m.Bind(NV_METHOD(Pause));
        m.Bind(NV_METHOD(Resume));
        m.Bind(NV_METHOD(Stop));
    }

    TimelineAsset playableAsset;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    // Off unless the scene says so: a cut scene plays when the game asks for it.
    bool playOnAwake = false;

    void Play();
    void Play(const TimelineAsset& asset);
    void Pause();
    void Resume();
    void Stop();

    // Runs when the director stops, at the end of a play or by Stop(), through the fault guard; replaces the
    // previous callback. With an owner it is skipped once the owner is destroyed.
    void OnStopped(std::function<void(PlayableDirector&)> callback);
    void OnStopped(Component& owner, std::function<void(PlayableDirector&)> callback);

    PlayState state() const { return state_; }
    double time() const { return time_; }
    // Of the asset being played, or else of `playableAsset`.
    double duration() const {
        return state_ == PlayState::Stopped ? playableAsset.duration : playing_.duration;
    }

protected:
    void Start() override;

private:
    friend class TimelineSystem;
    // One frame of the timeline phase, `dt` seconds of game time.
    void Advance(double dt);
    void Evaluate();
    bool FireDue(std::uint64_t serial);
    void Finish();
    void WarnAboutLateSignals() const;

    TimelineAsset playing_;
    std::vector<bool> fired_;
    std::vector<bool> activeBefore_;
    PlayState state_ = PlayState::Stopped;
    double time_ = 0;
    std::uint64_t startFrame_ = 0;
    std::uint64_t serial_ = 0;  // changes with every play, so a handler that restarts the play is noticed
    std::function<void(PlayableDirector&)> stopped_;
    Ref<Component> stoppedOwner_;
    bool stoppedHasOwner_ = false;
};

}  // namespace engine
