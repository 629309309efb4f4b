#pragma once
// The cross-promotion pop-up for other games, shown at chapter ends. A persistent service: requests are
// ignored until both the pop-up package is ready and the remote switch is on.
#include "engine/core/Component.h"

namespace game {

class CrossPromoManager : public engine::Component {
    NV_COMPONENT(CrossPromoManager, engine::Component)

public:
    // Without `forceShow` the package's own showing rules decide.
    void ShowCrossPromoPopUp(bool forceShow);

    // The live manager.
    static inline engine::Ref<CrossPromoManager> instance;
};

}  // namespace game
