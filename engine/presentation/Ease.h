#pragma once
// Easing curves of the tweens: how far along its way (0..1) a tween is at a share of its duration (0..1).
// Out-quad is the default, as in the tween library the game was written for.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

// The eased value of `t`, which is clamped to [0, 1] first; every curve gives 0 at 0 and 1 at 1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
