#include "game/services/SpecialGameMetaDataRemoteData.h"

#include "engine/sdk/Settings.h"

namespace game {

std::string SpecialGameMetaDataRemoteData::PlaceholderLink() {
    return engine::Settings::Current().chapterFourPlaceholderLink();
}

}  // namespace game
