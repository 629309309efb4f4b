#pragma once
// An invisible trigger volume of a chapter scene that runs a chapter step, or switches chapter one's guard
// dog between patrolling and chasing, when the player walks into it. What it does depends on the scene's
// chapter and on `index`; only an object named exactly "Player" counts. Every entry acts again, except
// chapter one's volume 1, which switches its collider off once it has fired; the chapters drop pairs sent at
// the wrong step.
#include "engine/core/Component.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace game {

class DogControler;

class SpecialBoxTriggers : public engine::Component {
    NV_COMPONENT(SpecialBoxTriggers, engine::Component)

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

public:
    int index = 0;  // which volume this is, per chapter
    engine::Ref<engine::BoxCollider> boxCollider;
    bool nextDogStatePatrol = true;  // what the next pass through the dog volume does: patrol, else chase

private:
    // Chapter one's volume 2: patrol, chase, patrol ... on successive entries.
    void ToggleDog();
    static DogControler* ChapterOneDog();
};

}  // namespace game
