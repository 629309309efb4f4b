#include "game/services/MoreGManager.h"

#include <utility>

#include "engine/core/Engine.h"

namespace game {

void MoreGManager::Awake() {
    engine::MakeSingleton(*this, instance);
}

void MoreGManager::AfterMetadataGrabbing(bool promoteMoreGIsON,
                                         std::optional<std::string> moreGJsonFileName) {
    moreGamesJsonFileName = std::move(moreGJsonFileName);
    _isCrossPromotionON = promoteMoreGIsON;
    if (promoteMoreGIsON) GrabMoreGamesData();
}

void MoreGManager::OnMetaDataGrabFail() {
    _isCrossPromotionON = false;
}

void MoreGManager::GrabMoreGamesData() {
    _moreGamesDataRequested = true;
}

}  // namespace game
