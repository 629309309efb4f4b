#pragma once
// The layers and tags the game's scenes use, as the project's layer list would name them. The interactable
// layer is the game's own (the look-at ray finds objects on it); the others are scene settings: the player's
// body, and the layer of whatever the player carries, which the layer matrix keeps from pushing the player's
// own capsule about.
#include "game/shared/Layers.h"

namespace scenes::SceneLayers {

inline constexpr int defaultLayer = game::Layers::defaultLayer;
inline constexpr int interactable = game::Layers::interactable;
inline constexpr int player = 9;
// Carried items and a held baby's ragdoll; also the detection object of a baby that cannot be used.
inline constexpr int carried = 12;

inline constexpr const char* playerTag = "Player";
inline constexpr const char* stairsTag = "EscaliersTrigger";

// The project's layer matrix: the player's capsule does not meet what it carries.
void ApplyLayerMatrix();

}  // namespace scenes::SceneLayers
