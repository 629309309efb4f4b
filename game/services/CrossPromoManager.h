#pragma once
// The cross-promotion pop-up for other games, shown at chapter ends. A persistent service: requests are
// ignored until both the pop-up package is ready and the remote switch is on.
#include "engine/core/Component.h"

namespace game {

class CrossPromoManager : public engine::Component {
    NV_COMPONENT(CrossPromoManager, engine::Component)

protected:
    void Awake() override;
    // Starts the package; its answer may come at any time later.
    void Start() override;

public:
    // Without `forceShow` the package's own showing rules decide.
    void ShowCrossPromoPopUp(bool forceShow);
    // The remote switch, once the remote configuration has arrived; a failed fetch leaves it off.
    void AfterMetadataGrabbing(bool crossPromoIsON);
    void OnMetaDataGrabFail();
    bool CrossPromoSystemIsON() const { return _crossPromoSystemIsON; }

    // The live manager.
    static inline engine::Ref<CrossPromoManager> instance;

private:
    bool _crossPromoSystemIsON = false;
    bool _sucessfullyInitialized = false;
};

}  // namespace game
