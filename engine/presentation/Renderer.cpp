/*
 * Sets the first material slot, creating it when the list is empty.
 */
#include "engine/presentation/Renderer.h"

namespace engine {

void Renderer::SetMaterial(Material material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
}

}  // namespace engine
