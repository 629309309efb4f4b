#pragma once
// A cut scene as the scene builder makes it: a duration, signal markers that call a by-name method of a
// component (with the one argument the marker carries, if any) at given times, and activation tracks that
// show an object between two times. A PlayableDirector plays a copy of it, so changing an asset while it
// plays affects only the next play.
//
//     TimelineAsset cut("CutSceneOne", 12.0);
//     cut.AddActivation(blackPanel, 0.0, 11.5);
//     cut.AddSignal(12.0, scene, manager, "HandleSignalOneReceived");  // an unknown name fails the build
//     cut.AddSignal(6.0, scene, lights, "MultiplyLightByFactor", 0.5f);  // so does an argument of another
//     type
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"

namespace engine {

class Component;
class Scene;

struct SignalMarker {
    double time = 0;
    MethodBinding method;
};

// What an activation track leaves its object as once the director stops (at the end or by Stop()).
enum class PostPlayback {
    LeaveAsIs,  // as the last evaluation left it (the default): end handlers have the last word
    Revert,     // as it was when the play started
    Active,
    Inactive,
};

// One object, shown while the time lies inside any of its clips [start, end) and hidden otherwise.
struct ActivationTrack {
    Ref<GameObject> object;
    std::vector<std::pair<double, double>> clips;
    PostPlayback after = PostPlayback::LeaveAsIs;

    bool ActiveAt(double time) const;
};

class TimelineAsset {
public:
    TimelineAsset() = default;
    TimelineAsset(std::string assetName, double length) : name(std::move(assetName)), duration(length) {}

    std::string name;
    double duration = 0;

    void AddSignal(double time, MethodBinding method);
    Result<void> AddSignal(double time, Component& target, std::string_view method,
                           MethodArgument argument = {});
    // For scene builders: an unknown name or a mismatched argument is recorded in the scene, whose build then
    // fails listing it.
    void AddSignal(double time, Scene& scene, Component& target, std::string_view method,
                   MethodArgument argument = {});
    // A further clip for an object adds to its track; `after` applies to the object's whole track.
    void AddActivation(GameObject& object, double start, double end,
                       PostPlayback after = PostPlayback::LeaveAsIs);

    // In time order; markers at the same time keep the order they were added in.
    const std::vector<SignalMarker>& signals() const { return signals_; }
    const std::vector<ActivationTrack>& activations() const { return activations_; }

private:
    std::vector<SignalMarker> signals_;
    std::vector<ActivationTrack> activations_;
};

}  // namespace engine
