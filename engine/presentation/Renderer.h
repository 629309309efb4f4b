#pragma once
// What makes an object visible, reduced to the state the game changes: whether it shows (the component's
// enabled flag) and its list of materials, one per slot. Nothing is drawn.
//
// `material()` and `sharedMaterial()` both read slot 0, since materials are values here and a renderer never
// shares one with another; SetMaterial writes slot 0, SetMaterials replaces the whole list (and its length).
#include <vector>

#include "engine/core/Component.h"
#include "engine/presentation/Material.h"

namespace engine {

class Renderer : public Component {
    NV_COMPONENT(Renderer, Component)

public:
    Renderer() = default;

    // Slot 0, or an unnamed material when the list is empty.
    Material material() const { return materials_.empty() ? Material{} : materials_.front(); }
    Material sharedMaterial() const { return material(); }
    const std::vector<Material>& materials() const { return materials_; }

    void SetMaterial(Material material);
    void SetMaterials(std::vector<Material> materials) { materials_ = std::move(materials); }

private:
    std::vector<Material> materials_;
};

}  // namespace engine
