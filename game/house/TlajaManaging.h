#pragma once
// The kitchen fridge, on the fridge body; its door is a separate transform that turns. The player opens it
// when closed and closes it when open. It may close itself a while after each opening. In chapter two,
// opening it at the step where the tigers wait springs them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/presentation/Tween.h"
#include "game/shared/Interactable.h"

namespace engine {
class Light;
}  // namespace engine

namespace game {

class TlajaManaging : public engine::Component, public Interactable {
    NV_COMPONENT(TlajaManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<TlajaManaging>& m) {
        m.Bind(NV_METHOD(OpenTheFrigo));
        m.Bind(NV_METHOD(CloseTheFrigo));
    }
    static void RegisterFields(engine::FieldRegistrar<TlajaManaging>& f) {
        f.Required(NV_FIELD(doorTR));
        f.Optional(NV_FIELD(internalLights));
    }

    static constexpr float kTurnSeconds = 0.5f;

    // Opened when closed and closed when open.
    Place InteractionPlace() const override { return {.use = 40, .prompt = 50}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& /*hand*/) const override {
        return Prompt::Shown(isOpened ? "Close the Fridge" : "Open the Fridge");
    }

    void OpenTheFrigo();
    void CloseTheFrigo();

    bool isInteractable = true;  // while false the player's open and close do nothing
    bool isOpened = false;
    bool autoClose = false;
    float autoCloseDelay = 90;
    engine::Ref<engine::Transform> doorTR;
    float doorOpenAngle = 90;
    std::vector<engine::Ref<engine::Light>> internalLights;  // scene data; the fridge does not switch them

private:
    // The timer of the current opening: a close ends it, so a timer of an earlier opening never closes a
    // fridge that was closed and opened again since.
    engine::Routine AutoCloseRoutine();
    void TurnDoor(float degrees);

    engine::RoutineHandle autoCloseRun_;
    engine::Tween turn_;            // the door's running turn, if any
    engine::Vector3 turnTarget_{};  // the local angles it ends at
};

}  // namespace game
