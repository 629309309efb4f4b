#include "engine/navigation/detail/StaticGeometry.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/Pose.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace engine::detail {
namespace {

// Spheres and capsules become rings of this many sides, stacked this many times per half.
constexpr int kSides = 12;
constexpr int kRings = 4;

Vector3 Corner(const glm::mat4& m, const Vector3& p) {
    return Vector3(m * glm::vec4(p, 1));
}

}  // namespace

bool StaticGeometry::Counts(const Collider& c) {
    if (!c.isActiveAndEnabled() || c.isTrigger || c.attachedRigidbody()) return false;
    if (dynamic_cast<const CharacterController*>(&c)) return false;
    return c.gameObject().GetComponentInParent<NavMeshAgent>(true) == nullptr;
}

StaticGeometry StaticGeometry::Of(Scene& scene) {
    StaticGeometry g;
    for (GameObject* o : Engine::Current().ObjectsOf(scene))
        for (Collider* c : o->GetComponents<Collider>())
            if (Counts(*c)) g.Add(*c);
    return g;
}

void StaticGeometry::Add(const Collider& collider) {
    // The same volume as physics gives it: scaled sizes in the object's rigid frame.
    const Pose pose = Pose::FromMatrix(collider.transform().localToWorldMatrix());
    const ColliderShape s = collider.shape().Scaled(pose.scale);
    glm::mat4 frame = glm::translate(glm::mat4(1), pose.position) * glm::mat4_cast(pose.rotation) *
                      glm::translate(glm::mat4(1), s.center);
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            AddBox(frame, s.size * 0.5f);
            break;
        case ColliderShape::Kind::Sphere:
            AddRound(frame, s.radius, 0);
            break;
        case ColliderShape::Kind::Capsule:
            // Rounds are built along Y; turn them onto the capsule's axis.
            if (s.direction == 0) frame = frame * glm::mat4_cast(AngleAxis(-90, Vectors::forward));
            if (s.direction == 2) frame = frame * glm::mat4_cast(AngleAxis(90, Vectors::right));
            AddRound(frame, s.radius, s.capsuleHalfSegment());
            break;
    }
}

int StaticGeometry::AddVertex(const Vector3& v) {
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return vertexCount() - 1;
}

void StaticGeometry::AddTriangle(int a, int b, int c, const Vector3& inside) {
    auto at = [this](int i) { return Vector3(vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]); };
    const Vector3 normal = glm::cross(at(b) - at(a), at(c) - at(a));
    const Vector3 centre = (at(a) + at(b) + at(c)) / 3.0f;
    if (glm::dot(normal, centre - inside) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void StaticGeometry::AddBox(const glm::mat4& frame, const Vector3& half) {
    int v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = AddVertex(
            Corner(frame, {i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z}));
    // Each face as two triangles, by the corner bits that stay fixed on it.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    const Vector3 inside = Corner(frame, Vectors::zero);
    for (const auto& f : kFaces) {
        AddTriangle(v[f[0]], v[f[1]], v[f[2]], inside);
        AddTriangle(v[f[0]], v[f[2]], v[f[3]], inside);
    }
}

// A sphere (halfSegment 0) or a capsule along Y: two half spheres of rings joined at the middle.
void StaticGeometry::AddRound(const glm::mat4& frame, float radius, float halfSegment) {
    const int top = AddVertex(Corner(frame, {0, halfSegment + radius, 0}));
    const int bottom = AddVertex(Corner(frame, {0, -halfSegment - radius, 0}));
    // The upper half's rings end on the equator lifted by the half segment, the lower half's start on it
    // lowered by as much; for a sphere the two equators meet.
    std::vector<int> rings;
    const int ringCount = 2 * kRings;
    for (int r = 1; r <= ringCount; ++r) {
        const bool upper = r <= kRings;
        const float polar = glm::half_pi<float>() * static_cast<float>(upper ? r : r - 1) / kRings;
        const float y = radius * std::cos(polar) + (upper ? halfSegment : -halfSegment);
        const float ring = radius * std::sin(polar);
        for (int s = 0; s < kSides; ++s) {
            const float azimuth = 2 * glm::pi<float>() * static_cast<float>(s) / kSides;
            rings.push_back(
                AddVertex(Corner(frame, {ring * std::cos(azimuth), y, ring * std::sin(azimuth)})));
        }
    }
    const Vector3 inside = Corner(frame, Vectors::zero);
    auto at = [&](int r, int s) { return rings[static_cast<std::size_t>(r * kSides + (s % kSides))]; };
    for (int s = 0; s < kSides; ++s) {
        AddTriangle(top, at(0, s), at(0, s + 1), inside);
        AddTriangle(bottom, at(ringCount - 1, s), at(ringCount - 1, s + 1), inside);
        for (int r = 0; r + 1 < ringCount; ++r) {
            AddTriangle(at(r, s), at(r + 1, s), at(r + 1, s + 1), inside);
            AddTriangle(at(r, s), at(r + 1, s + 1), at(r, s + 1), inside);
        }
    }
}

}  // namespace engine::detail
