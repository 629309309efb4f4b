#pragma once
// A handle to one running tween (see TweenSystem): chain a completion callback or an ease onto it, kill it,
// or ask whether it still runs. A handle is a plain value; once its tween has ended it does nothing and reads
// as inactive, so it may be kept as long as one likes.
#include <cstdint>
#include <functional>

#include "engine/presentation/Ease.h"

namespace engine {

class Component;

// Which pose a tween drives: the world pose or the pose relative to the parent.
enum class TweenSpace { World, Local };

// Shortest: turns the shortest way to the target rotation. Full: interpolates the Euler angles from the
// current ones to the target ones, so (0, 0, 0) to (0, 270, 0) turns 270 degrees right rather than 90 left.
enum class RotateMode { Shortest, Full };

class Tween {
public:
    Tween() = default;

    // Runs in the frame the tween ends (not when it is killed without completing), through the engine's fault
    // guard. With an owner the callback is skipped once the owner is destroyed: pass the component whose
    // members the callback uses, so that it never runs on a dead component.
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnComplete(Component& owner, std::function<void()> callback);
    Tween& SetEase(Ease ease);
    // Ends the tween; with `complete` it jumps to its end pose and runs its callback first.
    void Kill(bool complete = false);
    bool isActive() const;

    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    friend class TweenSystem;
    explicit Tween(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

}  // namespace engine
