#pragma once
// Layer numbers that the game's code assigns itself (the others come with the scenes). The look-at ray of the
// interaction manager finds objects on the interactable layer; objects move onto it to become usable again
// and off it once they are used up.
namespace game::Layers {

inline constexpr int defaultLayer = 0;
inline constexpr int interactable = 8;

}  // namespace game::Layers
