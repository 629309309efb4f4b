/*
 * Keeps two flags that arrive separately, the package's start-up answer and the remote switch, and
 * lets a pop-up request through only while both are true. Both start false and may arrive in
 * either order.
 */
#include "game/services/CrossPromoManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/sdk/Sdk.h"

namespace game {

void CrossPromoManager::Awake() {
    engine::MakeSingleton(*this, instance);
}

void CrossPromoManager::Start() {
    // The error text says nothing the game acts on.
    engine::Sdk::crossPromotion().Initialize(
        {*this, [this](bool success, const std::string&) { _sucessfullyInitialized = success; }});
}

void CrossPromoManager::AfterMetadataGrabbing(bool crossPromoIsON) {
    _crossPromoSystemIsON = crossPromoIsON;
}

void CrossPromoManager::OnMetaDataGrabFail() {
    _crossPromoSystemIsON = false;
}

void CrossPromoManager::ShowCrossPromoPopUp(bool forceShow) {
    // A request that comes too early is dropped, not kept for later.
    if (!_sucessfullyInitialized || !_crossPromoSystemIsON) return;
    if (forceShow)
        engine::Sdk::crossPromotion().ForceShowPopup();
    else
        engine::Sdk::crossPromotion().ShowPopup();
}

}  // namespace game
