#pragma once
// Internal to the navigation module: the triangles of a scene's static walkable geometry, as Recast takes
// them (a flat list of vertex coordinates and one of vertex indices, three per triangle, each facing
// outwards).
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider;
class Scene;
}  // namespace engine

namespace engine::detail {

class StaticGeometry {
public:
    // Every collider of the scene that counts as walkable geometry (see NavMesh.h).
    static StaticGeometry Of(Scene& scene);
    static bool Counts(const Collider& collider);
    void Add(const Collider& collider);

    bool empty() const { return indices.empty(); }
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }

    std::vector<float> vertices;
    std::vector<int> indices;

private:
    int AddVertex(const Vector3& v);
    // A triangle turned so that it faces away from `inside`.
    void AddTriangle(int a, int b, int c, const Vector3& inside);
    void AddBox(const glm::mat4& frame, const Vector3& half);
    void AddRound(const glm::mat4& frame, float radius, float halfSegment);
};

}  // namespace engine::detail
