/*
 * Keeps one weight per blend shape and guards each access by index. Reads and writes share one
 * range check, which logs the failure and names the calling method, so a bad index never reaches
 * the vector.
 */
#include "engine/presentation/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void SkinnedMeshRenderer::SetBlendShapeCount(int count) {
    // A negative count is treated as zero; cast directly, it would become a huge size.
    weights_.resize(static_cast<std::size_t>(std::max(count, 0)), 0.0f);
}

bool SkinnedMeshRenderer::CheckIndex(int index, const char* what) const {
    if (index >= 0 && index < blendShapeCount()) return true;
    Log::Error(std::string(what) + " of '" + name() + "': blend shape " + std::to_string(index) +
               " is out of range (the mesh has " + std::to_string(blendShapeCount()) + ")");
    return false;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!CheckIndex(index, "SetBlendShapeWeight")) return;
    // NaN compares false with both bounds, so clamping could not bring it into range.
    if (std::isnan(weight)) {
        Log::Error("SetBlendShapeWeight of '" + name() + "': blend shape " + std::to_string(index) +
                   " given no number; the weight is kept");
        return;
    }
    weights_[static_cast<std::size_t>(index)] = std::clamp(weight, 0.0f, kMaxWeight);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return CheckIndex(index, "GetBlendShapeWeight") ? weights_[static_cast<std::size_t>(index)] : 0.0f;
}

}  // namespace engine
