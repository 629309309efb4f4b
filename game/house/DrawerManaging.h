#pragma once
// A drawer or cupboard door. The player opens it when closed and closes it when open; the prompt names it by
// `ObjectName` ("Open The Drawer"). The key-card slider closes its drawers itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/shared/Interactable.h"

namespace game {

class DrawerManaging : public engine::Component, public Interactable {
    NV_COMPONENT(DrawerManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<DrawerManaging>& m) {
        m.Bind(NV_METHOD(OpenTheDrawer));
        m.Bind(NV_METHOD(CloseTheDrawer));
    }
    static void RegisterFields(engine::FieldRegistrar<DrawerManaging>& f) {
        f.Required(NV_FIELD(moveTargetTR));
    }

    static constexpr float kMoveSeconds = 0.5f;

    // Opened when closed and closed when open.
    Place InteractionPlace() const override { return {.use = 220, .prompt = 200}; }
    Used Use(Interactor& by, engine::GameObject& target) override;
    Prompt PromptFor(const Hand& /*hand*/) const override {
        return Prompt::Composed((isClosed ? "Open The " : "Close The ") + ObjectName);
    }

    void OpenTheDrawer();
    void CloseTheDrawer();

    std::string ObjectName = "Drawer";
    bool isClosed = true;
    engine::Ref<engine::Transform> moveTargetTR;  // the drawer body or the cupboard door
    // Local poses, set per drawer in the scene.
    engine::Vector3 OpenedPosition{0, 0, 0};
    engine::Vector3 ClosedPosition{0, 0, 0};
    engine::Vector3 OpenedEulersRotation{0, 0, 0};
    engine::Vector3 ClosedEulersRotation{0, 0, 0};

private:
    void MoveTo(const engine::Vector3& position, const engine::Vector3& euler);
};

}  // namespace game
