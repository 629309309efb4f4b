#pragma once
// The dog's state box: a trigger box of chapters one and two that the player walks through to calm a chasing
// dog (it patrols again; in chapter one that is a milestone) or to rouse any other dog, which barks and
// chases. Only an object named exactly "Player" counts; in the tutorial and chapter three it does nothing.
#include "engine/core/Component.h"

namespace game {

class DogControler;

class DogStateComm : public engine::Component {
    NV_COMPONENT(DogStateComm, engine::Component)

protected:
    void OnTriggerEnter(engine::Collider& other) override;

public:
    static void RegisterMethods(engine::MethodRegistrar<DogStateComm>& m) {
        m.Bind(NV_METHOD(CheckLevelProgress));
    }
    static void RegisterFields(engine::FieldRegistrar<DogStateComm>& f) { f.Required(NV_FIELD(dogScript)); }

    // Chapter one's calmed dog, (12, 0).
    void CheckLevelProgress();

    engine::Ref<DogControler> dogScript;
};

}  // namespace game
