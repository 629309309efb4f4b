/*
 * Records each alert, then lets one delayed task close it, open the store link and report the
 * answer, with answer and link fixed when the alert is shown.
 */
#include "engine/sdk/SimulatedRatingDialog.h"

#include "engine/core/Application.h"

namespace engine {

namespace {
constexpr json::EnumName<RateAnswer> kRateAnswers[] = {
    {"Rate", RateAnswer::Rate}, {"Later", RateAnswer::Later}, {"Never", RateAnswer::Never}};
}  // namespace

std::span<const json::EnumName<RateAnswer>> NamesOf(RateAnswer) {
    return kRateAnswers;
}

const char* ToString(RateAnswer answer) {
    return json::NameOf(answer).data();
}

void SimulatedRatingDialog::ShowRateAlert(const RateAlert& alert, SdkCallback<RateAnswer> onAnswer) {
    shown_.push_back(alert);
    // A count, not a flag, since alerts may overlap: of two open alerts, the first answer leaves
    // one showing.
    ++showing_;
    // Without an answer the count is never lowered and onAnswer is not called.
    if (!profile_.answer) return;
    const RateAnswer answer = *profile_.answer;
    // Without a link of its own the package knows only the Android store page of the application.
    std::string link = alert.storeLink;
    if (link.empty() && Application::platform() == RuntimePlatform::Android)
        link = "market://details?id=" + Application::identifier();
    scheduler_.After(profile_.delay, [this, answer, link, onAnswer] {
        --showing_;
        if (answer == RateAnswer::Rate && !link.empty()) Application::OpenURL(link);
        onAnswer.Call("rate alert answer", answer);
    });
}

}  // namespace engine
