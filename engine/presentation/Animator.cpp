/*
 * Stores typed parameters, logs changes to them in a ring and runs the events of one clip at a
 * time. Setters go through Writable and then Record; getters go through Readable. Play copies a
 * catalogue clip and registers with TimelineSystem; Advance then moves the clip time and has
 * FireDue invoke the events that are due. Play raises serial_, which is how Advance and FireDue
 * notice that a handler has started another state.
 */
#include "engine/presentation/Animator.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/presentation/TimelineSystem.h"

namespace engine {
namespace {
// Bounds how many passes of a looping clip fire their events in one Advance.
constexpr int kMaxLapsPerFrame = 16;

const char* ParameterTypeName(int type) {
    // Indexed by the value of Animator::Type, so both must keep the same order.
    static const char* const names[] = {"bool", "int", "float", "trigger"};
    return names[type];
}

std::string Number(float value) {
    // Stream formatting gives "0.5" where std::to_string would give "0.500000".
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

// Null means the type was refused; the setters then neither write nor record.
Animator::Parameter* Animator::Writable(std::string_view name, Type type) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Parameter p;
        p.type = type;
        return &parameters_.emplace(std::string(name), p).first->second;
    }
    if (it->second.type != type) {
        Log::Warning("Animator of '" + this->name() + "': parameter '" + std::string(name) + "' is a " +
                     ParameterTypeName(static_cast<int>(it->second.type)) + ", not a " +
                     ParameterTypeName(static_cast<int>(type)) + "; the change is refused");
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::Readable(std::string_view name, Type type) const {
    auto it = parameters_.find(name);
    // A type mismatch reads like a missing parameter, without a warning.
    return it != parameters_.end() && it->second.type == type ? &it->second : nullptr;
}

void Animator::Record(std::string_view name, std::string_view value) {
    // Entries point at the names in this set; std::set never moves its elements, so the pointers
    // stay valid as it grows.
    auto known = recordedNames_.find(name);
    if (known == recordedNames_.end()) known = recordedNames_.emplace(name).first;
    if (history_.size() < kChangeHistory) {
        if (history_.empty()) history_.reserve(kChangeHistory);
        history_.push_back({Time::frameCount(), &*known, std::string(value)});
        return;
    }
    Recorded& oldest = history_[oldest_];
    oldest.frame = Time::frameCount();
    oldest.name = &*known;
    oldest.value.assign(value);
    // While the ring fills, oldest_ stays 0; once full it steps on with each change, and 255 wraps
    // to 0.
    oldest_ = (oldest_ + 1) % kChangeHistory;
}

std::vector<AnimatorChange> Animator::changes() const {
    std::vector<AnimatorChange> inOrder;
    inOrder.reserve(history_.size());
    for (std::size_t i = 0; i < history_.size(); ++i) {
        // With a full ring and oldest_ at 3, this reads slots 3 to 255, then 0 to 2.
        const Recorded& r = history_[(oldest_ + i) % history_.size()];
        inOrder.push_back({r.frame, *r.name, r.value});
    }
    return inOrder;
}

void Animator::ClearChanges() {
    history_.clear();
    // The refill starts at slot 0, so a stale index would put changes() out of order. The names
    // are kept.
    oldest_ = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Writable(name, Type::Bool)) {
        p->flag = value;
        Record(name, value ? "true" : "false");
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Writable(name, Type::Int)) {
        p->integer = value;
        Record(name, std::to_string(value));
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Writable(name, Type::Float)) {
        p->number = value;
        Record(name, Number(value));
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Writable(name, Type::Trigger)) {
        p->flag = true;
        Record(name, "set");
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Writable(name, Type::Trigger)) {
        p->flag = false;
        Record(name, "reset");
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Readable(name, Type::Bool);
    return p && p->flag;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Readable(name, Type::Int);
    return p ? p->integer : 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Readable(name, Type::Float);
    return p ? p->number : 0.0f;
}

bool Animator::GetTrigger(std::string_view name) const {
    const Parameter* p = Readable(name, Type::Trigger);
    return p && p->flag;
}

bool Animator::HasParameter(std::string_view name) const {
    return parameters_.find(name) != parameters_.end();
}

void Animator::Play(std::string_view stateName) {
    state_ = std::string(stateName);
    Record(stateName, "play");
    // Raised even when no clip is found, so a handler that plays any state ends the pass that
    // called it.
    ++serial_;
    const AnimationClip* clip = FindClip(stateName);
    // A state without a clip also stops the clip that was playing; clip_ itself keeps its old
    // content.
    clipPlaying_ = clip != nullptr;
    if (!clip) return;
    clip_ = *clip;
    fired_.assign(clip_.events.size(), false);
    clipTime_ = 0;
    // Advance adds no time during this frame, so the clip starts at exactly 0 whether Play came
    // before or after the timeline phase.
    startFrame_ = Time::frameCount();
    Engine::Current().System<TimelineSystem>().Track(*this);
}

AnimationClip* Animator::FindClip(std::string_view name) {
    auto it =
        std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == name; });
    return it == clips_.end() ? nullptr : &*it;
}

void Animator::AddClip(std::string name, float length, bool loop) {
    if (!std::isfinite(length) || length < 0) {
        Log::Error("Animator of '" + this->name() + "': clip '" + name +
                   "' has an invalid length; it is dropped");
        return;
    }
    if (loop && length <= 0) {
        // A looping clip of length 0 would never get past its end, and Advance would take fmod by
        // zero.
        Log::Warning("Animator of '" + this->name() + "': clip '" + name + "' has no length and cannot loop");
        loop = false;
    }
    AnimationClip clip{std::move(name), length, loop, {}};
    if (AnimationClip* existing = FindClip(clip.name))
        *existing = std::move(clip);
    else
        clips_.push_back(std::move(clip));
}

Result<void> Animator::AddEventTo(AnimationClip& clip, float time, MethodBinding method) {
    // An event at exactly the clip's length is allowed and fires before the clip ends or wraps.
    if (!std::isfinite(time) || time < 0 || time > clip.length)
        return Fail("animator of '" + name() + "': event '" + std::string(method.method()) + "' at " +
                    Number(time) + " s lies outside clip '" + clip.name + "' (" + Number(clip.length) +
                    " s)");
    // The upper bound puts an event after those of equal time, so they fire in the order they were
    // added. A clip already playing is a copy and does not get the event until the next Play.
    auto at = std::upper_bound(clip.events.begin(), clip.events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    clip.events.insert(at, AnimationEvent{time, std::move(method)});
    return {};
}

Result<void> Animator::AddEvent(std::string_view clipName, float time, Component& target,
                                std::string_view method, MethodArgument argument) {
    AnimationClip* clip = FindClip(clipName);
    if (!clip) return Fail("animator of '" + name() + "': no clip '" + std::string(clipName) + "'");
    auto binding = MethodBinding::Create(target, method, std::move(argument));
    if (!binding) return Fail("animator of '" + name() + "': " + binding.error());
    return AddEventTo(*clip, time, std::move(binding).value());
}

void Animator::AddEvent(std::string_view clip, float time, Scene& scene, Component& target,
                        std::string_view method, MethodArgument argument) {
    if (auto added = AddEvent(clip, time, target, method, std::move(argument)); !added)
        scene.ReportError(added.error());
}

void Animator::Advance(double dt) {
    if (!clipPlaying_ || !isActiveAndEnabled()) return;
    // Time stands still while the animator is inactive or disabled, because the return above comes
    // first.
    if (Time::frameCount() != startFrame_) clipTime_ += static_cast<float>(dt);
    const std::uint64_t serial = serial_;
    for (int lap = 0; lap < kMaxLapsPerFrame; ++lap) {
        // Events fire before the end is tested, so those at the very end are not lost.
        if (!FireDue(serial)) return;
        if (clipTime_ + kTimeTolerance < clip_.length) return;
        if (!clip_.loop) {
            clipPlaying_ = false;
            clipTime_ = clip_.length;
            return;
        }
        // Keeps the overshoot: with length 1 and time 2.5, two full passes fire, then the events
        // up to 0.5.
        clipTime_ -= clip_.length;
        fired_.assign(fired_.size(), false);
    }
    // With length 1 and time 20.5, 16 passes fire and leave 4.5, which becomes 0.5; the events up
    // to there fire on the next Advance.
    clipTime_ =
        std::fmod(clipTime_, clip_.length);  // a frame that spans many laps drops those it cannot show
}

// False tells Advance to stop at once, since its clip was replaced or stopped by a handler.
bool Animator::FireDue(std::uint64_t serial) {
    for (std::size_t i = 0; i < clip_.events.size(); ++i) {
        if (fired_[i] || clip_.events[i].time > clipTime_ + kTimeTolerance) continue;
        // Marked before the call, because the handler may call Play, which refills fired_ for
        // another clip.
        fired_[i] = true;
        const MethodBinding method = clip_.events[i].method;  // a handler that plays again replaces the clip
        method.Invoke();
        // Playing the same state again also changes the serial, so the restarted clip is not run
        // on with this loop's index.
        if (serial_ != serial || !clipPlaying_) return false;
    }
    return true;
}

}  // namespace engine
