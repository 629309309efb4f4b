/*
 * Runs position, rotation and scale tweens from one list of entries. Starting a tween only records
 * its goal and start time; its starting pose is read when Animate first reaches it, and from then
 * on each frame sets the pose from the elapsed time. Tweens that end, by time or by a kill, go
 * through Finish, which marks the entry done but leaves it in the list. Animate removes done
 * entries at its end, so indices stay valid while completion callbacks run.
 */
#include "engine/presentation/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
TweenSystem* TweenSystem::Current() {
    if (!Engine::HasCurrent()) {
        Log::Error("Tween: there is no engine to run it");
        return nullptr;
    }
    return &Engine::Current().System<TweenSystem>();
}

Tween TweenSystem::Start(Transform& target, Channel channel, TweenSpace space, RotateMode mode,
                         const Vector3& to, float duration) {
    TweenSystem* system = Current();
    if (!system) return {};
    Entry e;
    e.id = nextId_++;
    e.target = Ref<Transform>(target);
    e.channel = channel;
    e.space = space;
    e.mode = mode;
    e.to = to;
    e.toRotation = Euler(to);
    // The clock starts here, although the starting pose is read later, so the first animated frame
    // may already be partway along.
    e.startTime = Time::time();
    e.duration = std::isfinite(duration) && duration > 0 ? duration : 0.0f;  // a bad duration lands at once
    system->entries_.push_back(std::move(e));
    return Tween(system->entries_.back().id);
}

Tween TweenSystem::Move(Transform& target, const Vector3& to, float duration, TweenSpace space) {
    return Start(target, Channel::Position, space, RotateMode::Shortest, to, duration);
}

Tween TweenSystem::Rotate(Transform& target, const Vector3& toEuler, float duration, TweenSpace space,
                          RotateMode mode) {
    return Start(target, Channel::Rotation, space, mode, toEuler, duration);
}

Tween TweenSystem::Scale(Transform& target, const Vector3& to, float duration) {
    return Start(target, Channel::Scale, TweenSpace::Local, RotateMode::Shortest, to, duration);
}

// Reads the starting pose late, so changes made to the transform between the start call and the
// first animated frame are included.
void TweenSystem::Begin(Entry& e, const Transform& t) {
    e.started = true;
    const bool world = e.space == TweenSpace::World;
    switch (e.channel) {
        case Channel::Position:
            e.from = world ? t.position() : t.localPosition();
            break;
        case Channel::Scale:
            e.from = t.localScale();
            break;
        case Channel::Rotation:
            // Full keeps Euler angles in from and Shortest a quaternion in fromRotation; Apply
            // must read the same field for the same mode.
            if (e.mode == RotateMode::Full)
                e.from = world ? t.eulerAngles() : t.localEulerAngles();
            else
                e.fromRotation = world ? t.rotation() : t.localRotation();
            break;
    }
}

void TweenSystem::Apply(const Entry& e, Transform& t, float k) {
    const bool world = e.space == TweenSpace::World;
    // The last step sets the target itself instead of an interpolated value, so no rounding error
    // is left in the final pose.
    const bool end = k >= 1.0f;
    if (e.channel == Channel::Rotation) {
        Quaternion q = e.toRotation;
        // Halfway from (0, 0, 0) to (0, 270, 0), Full gives a yaw of 135 degrees, while slerp
        // takes the short way and gives -45.
        if (!end)
            q = e.mode == RotateMode::Full ? Euler(glm::mix(e.from, e.to, k))
                                           : glm::slerp(e.fromRotation, e.toRotation, k);
        if (world)
            t.SetRotation(q);
        else
            t.SetLocalRotation(q);
        return;
    }
    const Vector3 v = end ? e.to : glm::mix(e.from, e.to, k);
    if (e.channel == Channel::Scale)
        t.SetLocalScale(v);
    else if (world)
        t.SetPosition(v);
    else
        t.SetLocalPosition(v);
}

void TweenSystem::Animate() {
    const double now = Time::time();
    // Tweens started by the callbacks below wait for the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Covers entries killed since the last cleanup, including those ended by a callback
        // earlier in this loop.
        if (entries_[i].done) continue;
        Transform* t = entries_[i].target.get();
        if (!t) {
            entries_[i].done = true;
            continue;
        }
        Entry& e = entries_[i];
        if (!e.started) Begin(e, *t);
        const double elapsed = now - e.startTime;
        // A zero duration always ends here, so the division below never has a zero divisor.
        if (elapsed + kTimeTolerance >= e.duration) {
            Finish(i, true);
            continue;
        }
        // A tween of 2 s that began at 10.0 has a share of 0.25 at 10.5, which out-quad turns into
        // 0.4375 of the way.
        Apply(e, *t, ApplyEase(e.ease, static_cast<float>(elapsed / e.duration)));
    }
    std::erase_if(entries_, [](const Entry& e) { return e.done; });
}

// Shared by the natural end and by kills. Without complete, the target keeps its current pose and
// the callback does not run.
void TweenSystem::Finish(std::size_t index, bool complete) {
    Entry& e = entries_[index];
    if (e.done) return;
    // Set before the callback runs, so a callback that kills its own tween returns at the check
    // above instead of finishing it twice.
    e.done = true;
    Transform* t = e.target.get();
    if (!complete || !t) return;
    if (!e.started) Begin(e, *t);
    Apply(e, *t, 1.0f);
    auto callback = std::move(e.onComplete);  // `e` may move while the callback adds tweens
    if (!callback) return;
    // With no owner, the guard runs the callback on behalf of the target transform. With a
    // destroyed owner, neither branch is taken and the callback is dropped.
    if (!e.hasOwner) {
        Engine::Guard(*t, "tween completion", callback);
    } else if (Component* owner = e.owner.get()) {
        Engine::Guard(*owner, "tween completion", callback);
    }
}

int TweenSystem::KillTweens(const Transform& target, bool complete) {
    TweenSystem* system = Current();
    if (!system) return 0;
    // The ids are gathered first because callbacks can add entries during the kills, which would
    // upset a loop over the list itself.
    std::vector<std::uint64_t> ids;
    for (const Entry& e : system->entries_)
        if (!e.done && e.target.get() == &target) ids.push_back(e.id);
    // By id: a completion callback may start tweens, which this call leaves alone.
    for (std::uint64_t id : ids)
        if (std::size_t i = system->IndexOf(id); i < system->entries_.size()) system->Finish(i, complete);
    // Counts the tweens found at the start, even one that another's callback ended before its
    // turn.
    return static_cast<int>(ids.size());
}

bool TweenSystem::IsTweening(const Transform& target) {
    // Having no engine simply means nothing is tweening, so unlike Current() this logs no error.
    if (!Engine::HasCurrent()) return false;
    const TweenSystem* system = Engine::Current().FindSystem<TweenSystem>();
    if (!system) return false;
    return std::any_of(system->entries_.begin(), system->entries_.end(),
                       [&](const Entry& e) { return !e.done && e.target.get() == &target; });
}

int TweenSystem::activeCount() const {
    // Done entries and those with a destroyed target can still be in the list, so its size would
    // count too many.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return !e.done && e.target.get(); }));
}

std::size_t TweenSystem::IndexOf(std::uint64_t id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id) return i;
    // The size stands for "not found"; callers compare against it before indexing.
    return entries_.size();
}

TweenSystem::Entry* TweenSystem::Find(std::uint64_t id) {
    const std::size_t i = IndexOf(id);
    // Use the pointer at once and do not store it: entries can move when a tween is added or the
    // list is cleaned up.
    return i < entries_.size() && !entries_[i].done ? &entries_[i] : nullptr;
}

}  // namespace engine
