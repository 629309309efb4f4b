#pragma once
// Layer numbers that the game's code assigns itself (the others come with the scenes). The look-at ray of the
// interaction manager finds objects on the interactable layer; objects move onto it to become usable again
// and off it once they are used up.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game::Layers {

inline constexpr int defaultLayer = 0;
inline constexpr int interactable = 8;

// An object and all its children on `layer`: a layer is not inherited, and a collider on a child left on its
// old layer would still meet (or still miss) the look-at ray.
inline void SetInHierarchy(engine::GameObject& object, int layer) {
    object.layer = layer;
    engine::Transform& node = object.transform();
    for (int i = 0; i < node.childCount(); ++i) SetInHierarchy(node.GetChild(i).gameObject(), layer);
}

}  // namespace game::Layers
