/*
 * Builds the data a director plays: signal markers sorted by time and one activation track per
 * object. Invalid input is rejected as it is added, so playback can rely on finite, non-negative
 * times and bound methods. The overloads that take a method name bind it first and then pass
 * through the same checks.
 */
#include "engine/presentation/TimelineAsset.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
bool ValidTime(double t) {
    // NaN must not get in, since it has no place in a sorted list.
    return std::isfinite(t) && t >= 0;
}
}  // namespace

bool ActivationTrack::ActiveAt(double time) const {
    // The end is exclusive, so clips [0, 5) and [5, 8) meet without a gap or an overlap: at 5 only
    // the second holds.
    return std::any_of(clips.begin(), clips.end(),
                       [time](const auto& c) { return time >= c.first && time < c.second; });
}

void TimelineAsset::AddSignal(double time, MethodBinding method) {
    if (!ValidTime(time)) {
        Log::Error("Timeline '" + name + "': a signal at an invalid time (" + std::to_string(time) +
                   ") is dropped");
        return;
    }
    if (!method.valid()) {
        Log::Error("Timeline '" + name + "': a signal at " + std::to_string(time) +
                   " s has no method and is dropped");
        return;
    }
    // Finds the first marker later than the new one. Adding a marker at 2 to markers at 1, 2 and 3
    // puts it after the existing 2.
    auto at = std::upper_bound(signals_.begin(), signals_.end(), time,
                               [](double t, const SignalMarker& m) { return t < m.time; });
    signals_.insert(at, SignalMarker{time, std::move(method)});
}

Result<void> TimelineAsset::AddSignal(double time, Component& target, std::string_view method,
                                      MethodArgument argument) {
    auto binding = MethodBinding::Create(target, method, std::move(argument));
    if (!binding) return Fail("timeline '" + name + "': " + binding.error());
    AddSignal(time, std::move(binding).value());
    return {};
}

void TimelineAsset::AddSignal(double time, Scene& scene, Component& target, std::string_view method,
                              MethodArgument argument) {
    if (auto binding = scene.Bind(target, method, std::move(argument))) AddSignal(time, std::move(*binding));
}

void TimelineAsset::AddActivation(GameObject& object, double start, double end, PostPlayback after) {
    // Equal start and end are accepted, but such a clip is never active because its end is
    // exclusive.
    if (!ValidTime(start) || !ValidTime(end) || end < start) {
        Log::Error("Timeline '" + name + "': activation of '" + object.name + "' from " +
                   std::to_string(start) + " to " + std::to_string(end) +
                   " is not a valid interval and is dropped");
        return;
    }
    auto track = std::find_if(activations_.begin(), activations_.end(),
                              [&](const ActivationTrack& t) { return t.object.get() == &object; });
    if (track == activations_.end()) {
        activations_.push_back(ActivationTrack{Ref<GameObject>(object), {}, after});
        track = activations_.end() - 1;
    }
    track->clips.emplace_back(start, end);
    // The latest call decides for the whole track, including clips added earlier.
    track->after = after;
}

}  // namespace engine
