#include "game/player/InteractionManager.h"

namespace game {

void InteractionManager::Awake() {}

void InteractionManager::Start() {}

void InteractionManager::Update() {}

void InteractionManager::OnDestroy() {}

void InteractionManager::DeclareDropingObjectEvent() {}

void InteractionManager::ManualPickupDeclaration(engine::Ref<MagicOrbManaging> /*wand*/) {}

void InteractionManager::DeactivateStandUpButton() {}

void InteractionManager::ShowAdsOnInteraction() {}

void InteractionManager::OnGoToMainMenuBtnClick() {}

void InteractionManager::OnResumeGameBtnClick() {}

void InteractionManager::LoadMainMenuScene() {}

engine::Ref<engine::GameObject> InteractionManager::GetLookedAtObject() {
    return {};
}

void InteractionManager::UpdateInteractionPrompt(engine::Ref<engine::GameObject> /*target*/) {}

engine::Routine InteractionManager::WaitForRemoteSettingsRoutine() {
    co_return;
}

void InteractionManager::PutSteakOnDesk(engine::Ref<engine::GameObject> /*desk*/) {}

void InteractionManager::MergeMedicineWithSteak(engine::Ref<engine::GameObject> /*medicine*/) {}

void InteractionManager::PutDrinkOnTable() {}

void InteractionManager::PutCakeOnTable() {}

}  // namespace game
