#include "game/services/StartUpInitializer.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/sdk/Sdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/EventsSystemManager.h"

namespace game {

void StartUpInitializer::Start() {
    if (!IsKeptInstance() || SystemsHaveBeenInitialized()) return;
    s_initializedBy = *this;
    if (startMainMenuFlow) startMainMenuFlow();
    if (auto* remote = EventsSystemManager::instance.get()) remote->StartCheckingForMetaData();
    engine::Sdk::analytics().Initialize();
    engine::Sdk::analytics().InitializePushNotifications();
    if (engine::PlayerPrefs::HasKey(PREF_UNIQUE_USER)) return;
    // The key first: the event goes out at most once per installation, even if sending it fails.
    engine::PlayerPrefs::SetInt(PREF_UNIQUE_USER, 1);
    engine::Sdk::analytics().CustomEvent("AppIdentifier", "Key=" + engine::Application::identifier() + ";");
}

}  // namespace game
