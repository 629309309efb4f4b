#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/detail/SceneNavMesh.h"

namespace engine {
namespace {
// Closer than this to the end of its walk (beyond the stopping distance), the agent has arrived.
constexpr float kArrived = 1e-4f;
constexpr float kSameSpot = 0.01f;
}  // namespace

NavMeshAgent::~NavMeshAgent() {
    OnDisable();
}

void NavMeshAgent::OnEnable() {
    Engine::Current().System<NavigationSystem>().Register(*this);
    placedValid_ = false;
}

void NavMeshAgent::OnDisable() {
    if (!Engine::HasCurrent()) return;
    if (auto* system = Engine::Current().FindSystem<NavigationSystem>()) system->Unregister(*this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    target_ = target;
    if (Plan(transform().position(), target)) return true;
    ResetPath();
    return false;
}

bool NavMeshAgent::Plan(const Vector3& from, const Vector3& target) {
    // Planned into the spare list, so a failed plan keeps the path walked; both lists keep their room (room
    // for a path through a house from the first plan), so a patrolling agent plans without allocating.
    if (planned_.capacity() == 0) {
        planned_.reserve(kPathRoom);
        corners_.reserve(kPathRoom);
    }
    if (!NavigationSystem::MeshOf(gameObject().scene()).Path(from, target, planned_)) return false;
    corners_.swap(planned_);
    // The first corner is the agent's own place on the mesh: it walks from where it stands to the next one.
    const Vector3 first = corners_.front();
    next_ = corners_.size() > 1 && glm::distance(Vector3(first.x, from.y, first.z), from) < kSameSpot ? 1 : 0;
    destination_ = corners_.back();
    placed_ = transform().position();
    placedValid_ = true;
    return true;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    const Vector3 extents(detail::SceneNavMesh::kSearchAcross, detail::SceneNavMesh::kSearchUp,
                          detail::SceneNavMesh::kSearchAcross);
    dtPolyRef poly = 0;
    Vector3 onMesh;
    if (!NavigationSystem::MeshOf(gameObject().scene()).Nearest(position, extents, poly, onMesh))
        return false;
    ResetPath();
    Place(onMesh);
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    next_ = 0;
    velocity_ = Vectors::zero;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0;
    float d = glm::distance(transform().position(), corners_[next_]);
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i)
        d += glm::distance(corners_[i - 1], corners_[i]);
    return d;
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    return hasPath()
               ? std::vector<Vector3>(corners_.begin() + static_cast<std::ptrdiff_t>(next_), corners_.end())
               : std::vector<Vector3>{};
}

void NavMeshAgent::Place(const Vector3& position) {
    transform().SetPosition(position);
    placed_ = transform().position();
    placedValid_ = true;
}

void NavMeshAgent::Advance(float dt) {
    velocity_ = Vectors::zero;
    if (!hasPath()) return;
    Vector3 pos = transform().position();
    if (placedValid_ && pos != placed_) {  // moved by code: the walk goes on from where it stands now
        if (!Plan(pos, target_)) return ResetPath();
    }
    const float reach = std::isfinite(speed) && speed > 0 ? speed * dt : 0;
    if (isStopped || reach <= 0) return;
    float step = std::min(reach, remainingDistance() - std::max(stoppingDistance, 0.0f));
    const Vector3 start = pos;
    while (step > 0 && hasPath()) {
        const Vector3 corner = corners_[next_];
        const float d = glm::distance(pos, corner);
        if (d <= step) {
            pos = corner;
            step -= d;
            ++next_;
        } else {
            pos += (corner - pos) * (step / d);
            step = 0;
        }
    }
    Place(pos);
    TurnTowards(pos - start, dt);
    if (remainingDistance() <= std::max(stoppingDistance, 0.0f) + kArrived) ResetPath();
    velocity_ = (pos - start) / dt;
}

void NavMeshAgent::TurnTowards(const Vector3& direction, float dt) {
    const Vector3 flat(direction.x, 0, direction.z);
    if (glm::length(flat) < 1e-6f) return;
    const Quaternion target = LookRotation(glm::normalize(flat));
    const Quaternion current = transform().rotation();
    const float angle = Angle(current, target);
    const float turn = std::isfinite(angularSpeed) ? std::max(angularSpeed, 0.0f) * dt : 0;
    transform().SetRotation(angle <= turn ? target : glm::slerp(current, target, turn / angle));
}

}  // namespace engine
