/*
 * Asks the social links manager from Start on, again by timer while it has no answer, and sets the
 * button once the answer is known. Without a manager, or with the automatic check off, the button
 * is disabled and no further check is planned.
 */
#include "game/services/SocialMediaBtns.h"

#include <array>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/ServiceButtonParts.h"
#include "game/services/SocialMediaManager.h"

namespace game {

namespace {

// One listener per kind, shared by every button of that kind.
template <void (SocialMediaManager::*Open)()>
void OpenWithLiveManager() {
    if (auto* manager = SocialMediaManager::instance.get()) (manager->*Open)();
}

// Indexed by the value of SocialMediaProfile, so the order must follow the enum: DISCORD = 1 picks
// the second entry.
constexpr std::array<void (*)(), 3> kListeners = {
    &OpenWithLiveManager<&SocialMediaManager::OnYoutubeLinkClicked>,
    &OpenWithLiveManager<&SocialMediaManager::OnDiscordLinkClicked>,
    &OpenWithLiveManager<&SocialMediaManager::OnTwitterLinkClicked>};

}  // namespace

void SocialMediaBtns::Start() {
    ServiceButtonParts{_imgCmp, _btnCmp}.TakeMissingFrom(*this);
    CheckManagerState();
}

void SocialMediaBtns::CheckManagerState() {
    const SocialMediaManager* manager = SocialMediaManager::instance.get();
    if (!manager || !_activateAutoCheck) {
        ControlBtnState(false);
        return;
    }
    if (manager->StateHasBeenDetected()) {
        const std::string* link = manager->LinkOf(_buttonProfile);
        ControlBtnState(manager->SocialMediaPromoIsON() && link && !link->empty());
        return;
    }
    ControlBtnState(false);
    // Invoke finds the method by its name, so the string must match the binding in
    // RegisterMethods.
    Invoke("CheckManagerState", kRecheckSeconds);
}

void SocialMediaBtns::ControlBtnState(bool enabled) {
    ServiceButtonParts{_imgCmp, _btnCmp}.Enable(enabled);
    engine::Button* button = _btnCmp.get();
    if (!enabled || !button) return;
    // Cleared first, so enabling twice does not open the link twice per click.
    button->onClick.RemoveAllListeners();
    const auto kind = static_cast<std::size_t>(_buttonProfile);
    if (kind < kListeners.size()) button->onClick.AddListener(kListeners[kind]);
}

}  // namespace game
