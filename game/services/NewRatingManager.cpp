#include "game/services/NewRatingManager.h"

namespace game {

void NewRatingManager::RequestGameRating(std::optional<RateUsBtnActionSettings> /*settings*/) {}

}  // namespace game
