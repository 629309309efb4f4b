#pragma once
// The tracking-permission context screen's component, the second carrier of the start-up sequence
// (StartUpInitializer.h): a persistent singleton that runs the sequence when its scene holds it, sharing the
// once-per-run flag with the main menu's carrier. The context screen itself is shown by the platform's
// tracking-permission request, which this build (Android) does not make: `contextScreenPrefab` plays no part
// in the sequence.
#include "engine/core/Prefab.h"
#include "game/services/StartUpInitializer.h"

namespace game {

class ContextScreenManager : public StartUpInitializer {
    NV_COMPONENT(ContextScreenManager, StartUpInitializer)

protected:
    void Awake() override;
    bool IsKeptInstance() const override { return instance.get() == this; }

public:
    engine::Prefab contextScreenPrefab;

    static inline engine::Ref<ContextScreenManager> instance;
};

}  // namespace game
