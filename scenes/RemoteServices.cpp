/*
 * Creates one parentless object per service, named after its component, and connects the internet
 * pop-up to the monitor on the way. There is no check here for services that already exist, so
 * running it once per run is up to the caller.
 */
#include "scenes/RemoteServices.h"

#include "engine/core/GameObject.h"
#include "game/services/AdbomAdsManager.h"
#include "game/services/AdsStateManager.h"
#include "game/services/CrossPromoManager.h"
#include "game/services/EventsSystemManager.h"
#include "game/services/MediationAdsManager.h"
#include "game/services/MoreGManager.h"
#include "game/services/NewRatingManager.h"
#include "game/services/OneGamePromoManager.h"
#include "game/services/ServersSynchronizationManager.h"
#include "game/services/SocialMediaManager.h"
#include "scenes/InternetPopUp.h"

namespace scenes {

namespace {
template <class T>
T& Service(const char* name) {
    return engine::GameObject::Create(name).AddComponent<T>();
}
}  // namespace

game::AdbomAdsManager& BuildRemoteServices() {
    Service<game::EventsSystemManager>("EventsSystemManager");
    auto& monitor = Service<game::ServersSynchronizationManager>("ServersSynchronizationManager");
    // The pop-up is built from the monitor's own object, so the monitor has to exist first.
    monitor._serversMsgUICanvasObj = BuildInternetPopUp(monitor.gameObject());
    auto& ads = Service<game::AdbomAdsManager>("AdbomAdsManager");
    Service<game::MediationAdsManager>("MediationAdsManager");
    Service<game::AdsStateManager>("AdsStateManager");
    Service<game::SocialMediaManager>("SocialMediaManager");
    Service<game::MoreGManager>("MoreGManager");
    Service<game::OneGamePromoManager>("OneGamePromoManager");
    // BuildRatingPopUps finds this object by its name when there is no instance yet, so both names
    // must change together.
    Service<game::NewRatingManager>("NewRatingManager");
    Service<game::CrossPromoManager>("CrossPromoManager");
    return ads;
}

}  // namespace scenes
