/*
 * Switches the promo elements' components on or off together, following the manager's
 * cross-promotion switch. Start makes the first check, and RefreshPromoButtons then reschedules
 * itself until the switch reads on.
 */
#include "game/chapters/ButtonStateController.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/MoreGManager.h"

namespace game {

namespace {
template <class T>
void SetAllEnabled(const std::vector<engine::Ref<T>>& list, bool on) {
    for (const auto& element : list)
        if (auto* live = element.get()) live->SetEnabled(on);
}
}  // namespace

void ButtonStateController::Start() {
    RefreshPromoButtons();
}

void ButtonStateController::RefreshPromoButtons() {
    const auto* moreGames = MoreGManager::instance.get();
    // Read afresh at each check, so clearing the flag while a recheck is pending disables the
    // elements and ends the chain there.
    if (!moreGames || !_activateAutoCheck) {
        SetPromoElementsEnabled(false);
        return;
    }
    const bool on = moreGames->IsCrossPromoON();
    SetPromoElementsEnabled(on);
    // Invoke finds the method by this string, so it must match the name bound in RegisterMethods.
    if (!on) Invoke("RefreshPromoButtons", kRecheckSeconds);
}

void ButtonStateController::SetPromoElementsEnabled(bool on) {
    SetAllEnabled(_imagesList, on);
    SetAllEnabled(_buttonsList, on);
    SetAllEnabled(_textsList, on);
}

void ButtonStateController::OnOpenNVKChapterOneClick() {
    engine::Application::OpenURL(_promoLink);
}

void ButtonStateController::OnOpenNVKChapterTwoClick() {
    engine::Application::OpenURL(_promoLink);
}

}  // namespace game
