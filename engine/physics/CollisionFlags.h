#pragma once
// Which sides of the character controller's capsule touched something during its last move.
namespace engine {

enum class CollisionFlags : unsigned {
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
constexpr bool Any(CollisionFlags f, CollisionFlags mask) {
    return (static_cast<unsigned>(f) & static_cast<unsigned>(mask)) != 0;
}

}  // namespace engine
