#pragma once
// What may only start after consent, started once per run: the main menu's flow, the remote configuration's
// fetch and the analytics SDK with its push notifications; once per installation the first-run event
// "AppIdentifier". Two components carry it, the main menu's `AfterConsentsSystemsInitializers` and the
// tracking-permission context screen's `ContextScreenManager`: one behaviour, whichever of them a scene
// holds runs it, and a scene holding both runs it once. Each is a persistent singleton of its own (a copy
// made on a later visit removes itself); the flag that the sequence has run belongs to the run, shared by
// both, and is set before the calls, so a fault in one of them never makes the sequence run twice.
#include <functional>

#include "engine/core/Component.h"
#include "game/shared/PersistedKeys.h"

namespace game {

class StartUpInitializer : public engine::Component {
    NV_COMPONENT(StartUpInitializer, engine::Component)

protected:
    void Start() override;
    // This component is its class's kept instance (a copy waiting for its destruction is not).
    virtual bool IsKeptInstance() const = 0;

public:
    static constexpr const char* PREF_UNIQUE_USER = PersistedKeys::uniqueUserRecorded;

    // The sequence has run in this run, from either carrier.
    static bool SystemsHaveBeenInitialized() { return static_cast<bool>(s_initializedBy); }

    // The main menu's opening, handed in by the menu's scene (services do not see the menu).
    std::function<void()> startMainMenuFlow;

private:
    // The carrier that ran the sequence. Carriers live as long as the run, so it reads as empty exactly
    // until the sequence has run in this run.
    static inline engine::Ref<StartUpInitializer> s_initializedBy;
};

}  // namespace game
