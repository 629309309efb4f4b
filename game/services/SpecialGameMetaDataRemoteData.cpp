/*
 * Supplies a record's default links from the settings current at its construction.
 */
#include "game/services/SpecialGameMetaDataRemoteData.h"

#include "game/services/Settings.h"

namespace game {

std::string SpecialGameMetaDataRemoteData::PlaceholderLink() {
    return Settings::Current().chapterFourPlaceholderLink();
}

}  // namespace game
