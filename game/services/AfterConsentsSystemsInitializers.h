#pragma once
// The main menu's carrier of the start-up sequence (StartUpInitializer.h): a persistent singleton of the
// main-menu scene. The main menu reads the sequence's flag through it.
#include "game/services/StartUpInitializer.h"

namespace game {

class AfterConsentsSystemsInitializers : public StartUpInitializer {
    NV_COMPONENT(AfterConsentsSystemsInitializers, StartUpInitializer)

protected:
    void Awake() override;
    bool IsKeptInstance() const override { return Instance.get() == this; }

public:
    static inline engine::Ref<AfterConsentsSystemsInitializers> Instance;
};

}  // namespace game
