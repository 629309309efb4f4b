#pragma once
// The renderer of a static mesh: a Renderer and nothing more.
#include "engine/presentation/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
    NV_COMPONENT(MeshRenderer, Renderer)

public:
    MeshRenderer() = default;
};

}  // namespace engine
