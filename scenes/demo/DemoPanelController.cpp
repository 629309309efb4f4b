/*
 * Turns button presses and pings into label text, with a separate running count for each.
 */
#include "scenes/demo/DemoPanelController.h"

#include "engine/core/Application.h"
#include "engine/input/TouchInput.h"

namespace scenes {

void DemoPanelController::ShowDetails() {
    ++presses_;
    statusText->SetText("Button pressed " + std::to_string(presses_) + (presses_ == 1 ? " time" : " times"));
    // Toggles the panel's own flag: starting hidden, it shows on odd presses and hides on even
    // ones.
    detailsPanel->SetActive(!detailsPanel->activeSelf());
    engine::Application::OpenURL(link);
}

void DemoPanelController::Update() {
    if (!engine::TouchInput::GetButtonDown("Ping")) return;
    ++pings_;
    pingsText->SetText("Pings: " + std::to_string(pings_));
}

}  // namespace scenes
