#pragma once
// Something that walks the nav mesh on its own: the guard dog. A destination gives a path at once (never
// pending); the navigation system then walks the agent's transform along the path's corners at `speed` on
// game time, in the frame's animation phase (after every Update, so a destination set in Update moves the
// agent in the same frame), and turns it towards where it goes at up to `angularSpeed` degrees per second.
// The agent stops `stoppingDistance` short of the end of its path; the path then ends (hasPath false,
// remainingDistance 0). It moves at full speed at once (no acceleration).
//
// The transform is the truth: code that moves the agent (a tween, a teleport) makes it plan again from where
// it stands at its next move.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshAgent final : public Component {
    NV_COMPONENT(NavMeshAgent, Component)

public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    bool isStopped = false;  // keeps its path but does not walk it

    // Plans a path from where the agent stands to the point (or the nearest reachable point); false, with the
    // old path dropped, when the agent or the point is off the mesh.
    bool SetDestination(const Vector3& target);
    // Puts the agent at the nearest point of the mesh to `position` and drops its path; false if there is
    // none.
    bool Warp(const Vector3& position);
    void ResetPath();

    // The end of the current path (on the mesh).
    Vector3 destination() const { return destination_; }
    bool hasPath() const { return next_ < corners_.size(); }
    bool pathPending() const { return false; }
    // Along the path from where the agent stands; 0 with no path or once it has arrived.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    // The corners it still has to reach, the next one first.
    std::vector<Vector3> pathCorners() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    // A frame's walk of `dt` seconds of game time.
    void Advance(float dt);
    bool Plan(const Vector3& from, const Vector3& target);
    void TurnTowards(const Vector3& direction, float dt);
    void Place(const Vector3& position);

    static constexpr std::size_t kPathRoom = 32;  // corners
    std::vector<Vector3> corners_;
    std::vector<Vector3> planned_;  // the last plan's spare list
    std::size_t next_ = 0;
    Vector3 target_{0, 0, 0};       // as asked, for planning again after a move
    Vector3 destination_{0, 0, 0};  // the end on the mesh
    Vector3 placed_{0, 0, 0};       // where the agent last put its transform
    bool placedValid_ = false;
    Vector3 velocity_{0, 0, 0};
};

}  // namespace engine
