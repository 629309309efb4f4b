#include "game/services/OneGamePromoManager.h"

#include <utility>

#include "engine/core/Engine.h"

namespace game {

void OneGamePromoManager::Awake() {
    engine::MakeSingleton(*this, instance);
}

void OneGamePromoManager::AfterMetadataGrabbing(bool promoOneGameIsON,
                                                std::optional<std::string> promoIconLink,
                                                std::optional<std::string> targetAppStoreLink,
                                                std::optional<std::string> promoTitleText) {
    _promoOneGameIsON = promoOneGameIsON;
    _promoIconLink = std::move(promoIconLink);
    _targetAppStoreLink = std::move(targetAppStoreLink);
    _promoTitleText = std::move(promoTitleText);
    if (_promoOneGameIsON) GrabPromoIcon();
}

void OneGamePromoManager::OnMetaDataGrabFail() {
    _promoOneGameIsON = false;
    _promoIconLink = std::string();
    _targetAppStoreLink = std::string();
    _promoTitleText = std::string();
    hasGrabbedTexture = false;
}

void OneGamePromoManager::GrabPromoIcon() {
    _promoIconRequested = true;
}

}  // namespace game
