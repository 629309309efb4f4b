#pragma once
// A drawer or cupboard door. The player opens it when closed and closes it when open; the prompt names it by
// `ObjectName` ("Open The Drawer"). The key-card slider closes its drawers itself.
#include <string>

#include "engine/core/Component.h"

namespace game {

class DrawerManaging : public engine::Component {
    NV_COMPONENT(DrawerManaging, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<DrawerManaging>& m) {
        m.Bind(NV_METHOD(OpenTheDrawer));
        m.Bind(NV_METHOD(CloseTheDrawer));
    }

    void OpenTheDrawer();
    void CloseTheDrawer();

    std::string ObjectName = "Drawer";
    bool isClosed = true;
};

}  // namespace game
