#pragma once
// The tween library: moves, turns and scales transforms to a target over a duration, in the frame phase for
// tweens and timelines (step 8 of Engine.h), on game time, so every tween stands still at time scale 0.
//
//     TweenSystem::Rotate(door, angles + Vector3(0, 90, 0), 0.5f, TweenSpace::Local, RotateMode::Full)
//         .OnComplete(*this, [this] { ... });
//
// Timing: a tween started during a frame counts from that frame's game time; the frame's own delta is not
// applied to it, so it first shows its start pose and lands when `duration` of game time has passed (a zero
// duration lands in the next Animate). The start pose is read when the tween is first advanced, so a
// re-parent or teleport made in the same frame after the call is taken into account. Several tweens may drive
// one transform at once; on the same channel the one started last wins each frame. A tween whose target has
// been destroyed ends silently: no callback, no log.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Tween.h"

namespace engine {

class TweenSystem final : public EngineSystem {
public:
    static constexpr int kOrder = 0;  // before the timelines within the Animate phase
    int order() const override { return kOrder; }
    void Animate() override;

    static Tween Move(Transform& target, const Vector3& to, float duration,
                      TweenSpace space = TweenSpace::World);
    // `toEuler` in degrees (Z, then X, then Y, as Euler()).
    static Tween Rotate(Transform& target, const Vector3& toEuler, float duration,
                        TweenSpace space = TweenSpace::World, RotateMode mode = RotateMode::Shortest);
    // Local scale.
    static Tween Scale(Transform& target, const Vector3& to, float duration);

    // Ends every tween of the target; with `complete` each jumps to its end pose and runs its callback, in
    // the order the tweens were started. Returns how many ended.
    static int KillTweens(const Transform& target, bool complete = false);
    static bool IsTweening(const Transform& target);
    // Running tweens, for the console and tests.
    int activeCount() const;

private:
    friend class Tween;
    enum class Channel { Position, Rotation, Scale };
    struct Entry {
        std::uint64_t id = 0;
        Ref<Transform> target;
        Channel channel = Channel::Position;
        TweenSpace space = TweenSpace::World;
        RotateMode mode = RotateMode::Shortest;
        Vector3 to{0, 0, 0};
        Quaternion toRotation{1, 0, 0, 0};  // of `to` as Euler angles, for rotations
        Vector3 from{0, 0, 0};
        Quaternion fromRotation{1, 0, 0, 0};
        bool started = false;
        double startTime = 0;
        float duration = 0;
        Ease ease = Ease::OutQuad;
        std::function<void()> onComplete;
        Ref<Component> owner;
        bool hasOwner = false;
        bool done = false;
    };

    static TweenSystem* Current();
    static Tween Start(Transform& target, Channel channel, TweenSpace space, RotateMode mode,
                       const Vector3& to, float duration);
    Entry* Find(std::uint64_t id);
    std::size_t IndexOf(std::uint64_t id) const;
    static void Begin(Entry& e, const Transform& t);
    static void Apply(const Entry& e, Transform& t, float k);
    // Marks entry `index` done; with `complete` lands it and runs its callback. Never erases: callbacks may
    // add or end tweens while the list is being walked.
    void Finish(std::size_t index, bool complete);

    std::vector<Entry> entries_;
    static inline std::uint64_t nextId_ =
        1;  // shared by every engine, so a stale handle never finds a new tween
};

}  // namespace engine
