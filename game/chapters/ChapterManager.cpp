#include "game/chapters/ChapterManager.h"

namespace game {

ChapterManager::ChapterManager(const ChapterProfile& profile) : profile_(profile) {}

void ChapterManager::OnDestroy() {}

void ChapterManager::SendMilestoneEvent(int /*groupIndex*/, int /*stoneIndex*/) {}

engine::Routine ChapterManager::IntroRoutine(float /*delay*/) {
    co_return;
}

engine::Routine ChapterManager::LevelEndRoutine() {
    co_return;
}

void ChapterManager::ArrangeAutoInterstitials() {}

engine::Routine ChapterManager::WaitForRemoteSettingsRoutine() {
    co_return;
}

void ChapterManager::ApplyAutoInterstitialSettings() {}

engine::Ref<engine::Text> ChapterManager::Line(int /*k*/) const {
    return {};
}

engine::Ref<engine::Text> ChapterManager::SubLine(int /*k*/, int /*i*/) const {
    return {};
}

void ChapterManager::CompleteLine(engine::Ref<engine::Text> /*line*/) {}

void ChapterManager::ActivateLine(engine::Ref<engine::Text> /*line*/) {}

void ChapterManager::ActivateLineAtFirstSubLine(int /*k*/) {}

void ChapterManager::AdvanceSubLine(int /*k*/, int /*i*/) {}

void ChapterManager::HideSubLines(int /*k*/, int /*last*/) {}

void ChapterManager::RecolourLine(engine::Ref<engine::Text> /*line*/) {}

}  // namespace game
