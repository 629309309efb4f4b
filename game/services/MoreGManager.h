#pragma once
// Promotes the maker's other games in the menu's more-games panel: when the remote configuration switches it
// on, it downloads the list document from the more-games server and caches the pictures of the games to
// promote. A persistent service.
//
// For now it takes the remote switch and the list's file name and notes that the list is wanted; the
// download, the pictures and the panel join it with them. A second switch-on while the list is already
// wanted asks for nothing more.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class MoreGManager : public engine::Component {
    NV_COMPONENT(MoreGManager, engine::Component)

protected:
    void Awake() override;

public:
    static constexpr const char* kDefaultListFileName = "Android-MoreGames.json";

    // The file name replaces the built-in one even when the document gives null.
    void AfterMetadataGrabbing(bool promoteMoreGIsON, std::optional<std::string> moreGJsonFileName);
    void OnMetaDataGrabFail();

    // The cross-promotion switch the menu's chapter promo elements follow; one member under both of the
    // names it goes by.
    bool IsCrossPromoON() const { return _isCrossPromotionON; }
    void SetCrossPromotionON(bool on) { _isCrossPromotionON = on; }
    const std::optional<std::string>& MoreGamesJsonFileName() const { return moreGamesJsonFileName; }
    // The list download has been asked for in this run.
    bool MoreGamesDataRequested() const { return _moreGamesDataRequested; }

    static inline engine::Ref<MoreGManager> instance;

private:
    void GrabMoreGamesData();

    bool _isCrossPromotionON = false;
    std::optional<std::string> moreGamesJsonFileName = std::string(kDefaultListFileName);
    bool _moreGamesDataRequested = false;
};

}  // namespace game
