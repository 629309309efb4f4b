#pragma once
// Keeps the game from being played offline for long: once the app has run longer than a threshold of real
// time, every offline moment covers the screen with a blocking pop-up and stops game time until the network
// is back. The threshold comes from the remote configuration (or built-in values when the fetch fails), is
// remembered across starts, and shrinks with each showing down to a quarter. A persistent service; each
// showing and hiding is an "Internet_Monitor" analytics event.
//
// Its checks wait on real time, so they go on while game time stands still. The pop-up holds the game paused
// (PauseKeeper) while it is up; closing it releases that hold only, so a game another owner holds stays
// paused. Switching the monitor off closes a pop-up that is up, so the monitor never leaves the game stopped.
#include "engine/core/Component.h"
#include "game/shared/PersistedKeys.h"

namespace game {

class ServersSynchronizationManager : public engine::Component {
    NV_COMPONENT(ServersSynchronizationManager, engine::Component)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

public:
    static void RegisterFields(engine::FieldRegistrar<ServersSynchronizationManager>& f) {
        f.Required(NV_FIELD(_serversMsgUICanvasObj));
    }

    static constexpr const char* PREF_SHOWN_COUNT = PersistedKeys::serversSyncShownCount;
    static constexpr const char* PREF_LAST_VALUE = PersistedKeys::lastRemoteServersSyncValue;
    static constexpr const char* PREF_LAST_STATE = PersistedKeys::lastRemoteServersSyncState;
    static constexpr const char* kEventName = "Internet_Monitor";
    static constexpr double kIdleCheckSeconds = 10;
    static constexpr double kPopUpCheckSeconds = 0.5;
    static constexpr float kOffThreshold = 1200;
    static constexpr float kOnlineFailThreshold = 70;
    static constexpr float kOfflineFailThreshold = 50;

    void AfterMetadataGrabbing(bool monitoringIsOn, float minimumPlaytime);
    // `offline`: the fetch could not start for lack of network; otherwise it failed although online.
    void OnMetaDataGrabFail(bool offline);

    bool MonitoringIsOn() const { return _monitoringIsOn; }
    float MonitoringThreshold() const { return _monitoringThreshold; }
    bool PopUpIsUp() const { return !_popUpCanBeShown; }
    bool MonitorIsRunning() const { return IsRoutineRunning(_monitorRoutine); }

    // The pop-up: a canvas with the message, hidden on creation.
    engine::Ref<engine::GameObject> _serversMsgUICanvasObj;

    static inline engine::Ref<ServersSynchronizationManager> instance;

private:
    void SetThresholds(float value);
    void RecalculateMonitoringThreshold();
    void ApplyMonitoringState();
    void StartInternetMonitor();
    void StopInternetMonitor();
    engine::Routine InternetMonitorRoutine();
    bool CheckReachability();
    void ShowServersSyncPopUp();
    void HideServersSyncPopUp();
    void SetPopUpShown(bool shown);

    bool _monitoringIsOn = false;
    float _monitoringThreshold = 50;
    float _baseMonitoringThreshold = 0;
    int _maxThresholdDivisorSteps = 3;
    bool _internetIsReachable = false;
    bool _popUpCanBeShown = true;
    engine::RoutineHandle _monitorRoutine;
};

}  // namespace game
