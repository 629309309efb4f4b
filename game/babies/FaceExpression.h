#pragma once
// The seven faces a baby can make. `crying`, `Angry` and `horror` loop until another face (or a healing)
// clears the loop; the others blend in once. The numbers are fixed: scenes and timelines pass them as ints.
namespace game {

enum class FaceExpression : int {
    neutral = 0,
    crying = 1,
    bigSmile = 2,
    Angry = 3,
    horror = 4,
    normalSmile = 5,
    sadFace = 6,
};

}  // namespace game
