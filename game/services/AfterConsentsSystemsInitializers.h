#pragma once
// Starts, once per run, what may only start after consent: the main menu's flow, the remote configuration's
// fetch and the analytics SDK with its push notifications; once per installation it sends the first-run event
// "AppIdentifier". A persistent singleton of the main-menu scene: a copy made on a later visit removes
// itself, and the flag is set before the calls, so a fault in one of them never makes the sequence run twice.
#include <functional>

#include "engine/core/Component.h"
#include "game/shared/PersistedKeys.h"

namespace game {

class AfterConsentsSystemsInitializers : public engine::Component {
    NV_COMPONENT(AfterConsentsSystemsInitializers, engine::Component)

protected:
    void Awake() override;
    void Start() override;

public:
    static constexpr const char* PREF_UNIQUE_USER = PersistedKeys::uniqueUserRecorded;

    // The main menu's opening, handed in by the menu's scene (services do not see the menu).
    std::function<void()> startMainMenuFlow;
    bool SystemsHaveBeenInitialized = false;

    static inline engine::Ref<AfterConsentsSystemsInitializers> Instance;
};

}  // namespace game
