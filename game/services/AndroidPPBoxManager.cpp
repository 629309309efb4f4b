/*
 * Gates a caller's continuation behind a notice box, using a PlayerPrefs key to skip the box once
 * it has been closed.
 */
#include "game/services/AndroidPPBoxManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/services/ConsentsManager.h"

namespace game {

void AndroidPPBoxManager::Awake() {
    if (!instance) instance = *this;
}

void AndroidPPBoxManager::Start() {
    _ppNoticeCanvas->SetActive(false);
}

std::string AndroidPPBoxManager::PrivacyPolicyLink() {
    return ConsentsManager::DevPrivacyPolicyLink();
}

void AndroidPPBoxManager::ShowPpNoticeMessage(std::function<void()> onDone) {
    if (engine::PlayerPrefs::HasKey(PREF_SAW_BOX)) {
        _ppNoticeCanvas->SetActive(false);
        if (onDone) onDone();
        return;
    }
    _ppNoticeCanvas->SetActive(true);
    // There is one slot: a call made while the box is open replaces the stored continuation.
    _afterBoxCallback = std::move(onDone);
}

void AndroidPPBoxManager::OnAgreeOrNotBtnClick() {
    _ppNoticeCanvas->SetActive(false);
    // Seen before the continuation runs, so a fault in it never brings the box back.
    engine::PlayerPrefs::SetInt(PREF_SAW_BOX, 1);
    // The slot is emptied before the call, so a second tap finds nothing left to run.
    if (auto next = std::exchange(_afterBoxCallback, nullptr)) next();
}

void AndroidPPBoxManager::OnPpLinkBtnClick() {
    engine::Application::OpenURL(PrivacyPolicyLink());
}

}  // namespace game
