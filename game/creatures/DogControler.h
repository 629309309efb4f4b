#pragma once
// The guard dog of chapters one and two, on a character with an animator, a navigation agent and the trigger
// volume that catches the player. It sleeps, patrols its points in order with a random pause at each, or
// chases the player; a "Player"-tagged collider entering its volume ends the trial through the player
// controller's game over while the dog is awake (a sleeping or inert dog catches nobody). Others steer it by
// writing `currentDogState`: the player controller's game over, the chapter managers, the dog's state box
// (DogStateComm) and the trigger volumes. Chapter one's dog sleeps, inert, until a cut scene wakes it
// (TriggeredInSpecialCutScene); chapter two's patrols from the start.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/creatures/DogState.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

class DogControler : public engine::Component {
    NV_COMPONENT(DogControler, engine::Component)

protected:
    // Takes the animator and the agent, then the chapter's starting state.
    void Start() override;
    void Update() override;
    // The catch.
    void OnTriggerEnter(engine::Collider& other) override;

public:
    static void RegisterMethods(engine::MethodRegistrar<DogControler>& m) {
        m.Bind(NV_METHOD(TriggeredInSpecialCutScene));
    }
    static void RegisterFields(engine::FieldRegistrar<DogControler>& f) { f.Required(NV_FIELD(points)); }

    // Agent speeds, scene units per second.
    static constexpr float patrolSpeed = 0.9f;
    static constexpr float chaseSpeed = 1.8f;
    // Closer than this to where it walks, the dog has arrived.
    static constexpr float kArrivalDistance = 0.5f;
    // The pause at each patrol point, drawn uniformly from this closed range.
    static constexpr float kMinPatrolPause = 1.75f;
    static constexpr float kMaxPatrolPause = 3.5f;
    static constexpr float kWakeUpCrouchSeconds = 1.0f;
    static constexpr float kWakeUpBarkSeconds = 2.75f;

    // A cut scene's signal: the dog crouches, barks and then chases (and moves, in chapter one, from then
    // on).
    void TriggeredInSpecialCutScene();
    // Every bool of `allAnimBoolsNames` off, then `name` on.
    void SetAnimBool(std::string_view name);

    std::vector<engine::Ref<engine::Transform>> points;  // patrol points, visited in order, then again
    std::vector<std::string> allAnimBoolsNames;
    int patrolIndex = 0;  // the next patrol point
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavMeshAgent> agent;
    DogState currentDogState = DogState::sleeping;
    bool dogIsAlive = true;  // while false the frame update does nothing
    bool isWalkingToPoint = true;

private:
    void Patrol();
    void Die();
    void GoToNextPatrolPoint();
    engine::Routine WalkToPointAfterDelay(float delay, engine::Vector3 destination);
    engine::Routine WakeUpRoutine();
    // Whether the player is still held by the game over of this dog's last catch.
    bool CatchIsBeingHandled() const;

    engine::RoutineHandle pendingWalk_;
    bool caughtPlayer_ = false;  // a catch of ours whose game over may still hold the player
};

}  // namespace game
