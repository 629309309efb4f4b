#pragma once
// The six blend shapes of a baby's face mesh; each value is the shape's index on the mesh, weights 0 to 100.
namespace game {

enum class FaceBlendShape : int {
    sad = 0,
    angry = 1,
    bigSmile = 2,
    sadMouth = 3,
    mouthOpen = 4,
    baseNeutral = 5,
};

}  // namespace game
