#pragma once
// Shows or hides one panel when a button calls it by name: the scene's stand-in for a button that switches a
// panel's object on or off (the pause panel's settings button, the settings panel's close button). It has no
// behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes {

class PanelSwitch final : public engine::Component {
    NV_COMPONENT(PanelSwitch, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<PanelSwitch>& m) {
        m.Bind(NV_METHOD(ShowPanel));
        m.Bind(NV_METHOD(HidePanel));
    }
    static void RegisterFields(engine::FieldRegistrar<PanelSwitch>& f) { f.Required(NV_FIELD(panel)); }

    PanelSwitch() = default;

    void ShowPanel() { Set(true); }
    void HidePanel() { Set(false); }

    engine::Ref<engine::GameObject> panel;

private:
    void Set(bool shown) {
        if (auto* p = panel.get()) p->SetActive(shown);
    }
};

}  // namespace scenes
