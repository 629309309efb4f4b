#pragma once
// The promo card of one other game: its icon address, store page and title come from the remote
// configuration, and once the switch is on the icon is downloaded and stored as "OneGamePromIcon" in the
// pictures folder (re-encoded as PNG, replacing the old file). A persistent service; the promo widgets of the
// scenes show the card once HasGrabbedTexture says this run's icon is stored.
//
// A failed download is retried every 15 s of game time while the switch stays on. An icon address that is
// not http(s) is refused once, with an error, and not retried. The same record handed out again starts no
// second download chain.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class OneGamePromoManager : public engine::Component {
    NV_COMPONENT(OneGamePromoManager, engine::Component)

protected:
    void Awake() override;

public:
    static void RegisterMethods(engine::MethodRegistrar<OneGamePromoManager>& m) {
        m.Bind(NV_METHOD(GrabPromoIcon));
        m.Bind(NV_METHOD(RetryGrabPromoIcon));
    }

    static constexpr double kRetrySeconds = 15;

    void AfterMetadataGrabbing(bool promoOneGameIsON, std::optional<std::string> promoIconLink,
                               std::optional<std::string> targetAppStoreLink,
                               std::optional<std::string> promoTitleText);
    // Switched off, the three texts empty, no icon.
    void OnMetaDataGrabFail();

    bool PromoteChapterTwoIsON() const { return _promoteChapterTwoIsON; }
    const std::optional<std::string>& PromoIconLink() const { return _remoteIconLink; }
    const std::optional<std::string>& TargetAppStoreLink() const { return _targetAppStoreLink; }
    const std::optional<std::string>& PromoTitleText() const { return _promoTitleText; }
    bool HasGrabbedTexture() const { return hasGrabbedTexture; }
    const std::string& PromotedGameTextureName() const { return promotedGameTextureName; }

    // By name, from the delayed calls.
    void GrabPromoIcon();
    void RetryGrabPromoIcon();

    static inline engine::Ref<OneGamePromoManager> instance;

private:
    engine::Routine DownloadTexture();

    bool _promoteChapterTwoIsON = false;
    std::optional<std::string> _remoteIconLink = std::string();
    std::optional<std::string> _targetAppStoreLink;
    std::optional<std::string> _promoTitleText;
    bool hasGrabbedTexture = false;
    std::string promotedGameTextureName = "OneGamePromIcon";
    bool _chainStarted = false;
    std::string _lastIconProblem;  // the failure of the icon's last download, told once
};

}  // namespace game
