#include "game/services/MediationAdsManager.h"

namespace game {

void MediationAdsManager::ShowInterstitialsAds(std::function<void()> /*onDone*/) {}

void MediationAdsManager::ForceShowInterstitialAds(std::function<void()> /*onDone*/) {}

}  // namespace game
