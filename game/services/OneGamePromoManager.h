#pragma once
// The promo card of one other game: its icon, store page and title come from the remote configuration, and
// the icon is downloaded and stored once the switch is on. A persistent service; the promo widgets of the
// scenes show the card once the icon is stored.
//
// For now it takes the remote values (or their failure) and notes that the icon is wanted; the download and
// the widgets join it with them. A second switch-on while the icon is wanted asks for nothing more.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class OneGamePromoManager : public engine::Component {
    NV_COMPONENT(OneGamePromoManager, engine::Component)

protected:
    void Awake() override;

public:
    void AfterMetadataGrabbing(bool promoOneGameIsON, std::optional<std::string> promoIconLink,
                               std::optional<std::string> targetAppStoreLink,
                               std::optional<std::string> promoTitleText);
    // Switched off, the three texts empty, no icon.
    void OnMetaDataGrabFail();

    bool PromoOneGameIsON() const { return _promoOneGameIsON; }
    const std::optional<std::string>& PromoIconLink() const { return _promoIconLink; }
    const std::optional<std::string>& TargetAppStoreLink() const { return _targetAppStoreLink; }
    const std::optional<std::string>& PromoTitleText() const { return _promoTitleText; }
    bool HasGrabbedTexture() const { return hasGrabbedTexture; }
    bool PromoIconRequested() const { return _promoIconRequested; }

    static inline engine::Ref<OneGamePromoManager> instance;

private:
    void GrabPromoIcon();

    bool _promoOneGameIsON = false;
    std::optional<std::string> _promoIconLink;
    std::optional<std::string> _targetAppStoreLink;
    std::optional<std::string> _promoTitleText;
    bool hasGrabbedTexture = false;
    bool _promoIconRequested = false;
};

}  // namespace game
