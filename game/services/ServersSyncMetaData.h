#pragma once
// The internet monitor's part of the remote configuration: whether it runs, and the play time in seconds
// since start after which offline time brings up its blocking pop-up.
#include "engine/json/JsonRecord.h"

namespace game {

struct ServersSyncMetaData {
    bool InternetMonitoringSystemIsON = false;
    float MinimumPlaytimeToStartMonitoring = 0;

    template <class B>
    void Bind(B& b) {
        b("InternetMonitoringSystemIsON", InternetMonitoringSystemIsON);
        b("MinimumPlaytimeToStartMonitoring", MinimumPlaytimeToStartMonitoring);
    }
};

}  // namespace game
