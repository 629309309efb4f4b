#pragma once
// The one behaviour of the demo scene: its button (bound by name to ShowDetails) counts the presses in the
// status text, opens the project's page and shows or hides the details panel; on the details panel the
// "Ping" touch button counts pings. It exists to exercise the console, the widgets and the touch controls
// until the game's own scenes are built.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace scenes {

class DemoPanelController final : public engine::Component {
    NV_COMPONENT(DemoPanelController, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<DemoPanelController>& m) {
        m.Bind(NV_METHOD(ShowDetails));
    }
    static void RegisterFields(engine::FieldRegistrar<DemoPanelController>& f) {
        f.Required(NV_FIELD(statusText));
        f.Required(NV_FIELD(pingsText));
        f.Required(NV_FIELD(detailsPanel));
    }

    DemoPanelController() = default;

    void ShowDetails();

    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> pingsText;
    engine::Ref<engine::GameObject> detailsPanel;
    std::string link;

protected:
    void Update() override;

private:
    int presses_ = 0;
    int pings_ = 0;
};

}  // namespace scenes
