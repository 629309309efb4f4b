#pragma once
// The renderer of a rigged mesh, with its blend shapes: weights from 0 to 100 by index, as many as the mesh
// carries (the count is the scene builder's). Weights are clamped; an index outside the mesh is logged as an
// error and changes nothing, as a missing shape is a fault of the scene.
#include <vector>

#include "engine/presentation/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
    NV_COMPONENT(SkinnedMeshRenderer, Renderer)

public:
    static constexpr float kMaxWeight = 100.0f;

    explicit SkinnedMeshRenderer(int blendShapeCount = 0) { SetBlendShapeCount(blendShapeCount); }

    int blendShapeCount() const { return static_cast<int>(weights_.size()); }
    // New shapes start at 0; shapes past the new count are dropped.
    void SetBlendShapeCount(int count);

    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

private:
    bool CheckIndex(int index, const char* what) const;

    std::vector<float> weights_;
};

}  // namespace engine
