/*
 * Passes each ads message to the one listener that may be set, with a flag marking errors, and
 * drops it when there is none.
 */
#include "game/services/AdsLog.h"

#include <utility>

namespace game {
namespace {

AdsLog::Listener& TestListener() {
    static AdsLog::Listener listener;
    return listener;
}

}  // namespace

void AdsLog::Log(std::string_view message) {
    if (const auto& listener = TestListener()) listener(message, false);
}

void AdsLog::LogError(std::string_view message) {
    if (const auto& listener = TestListener()) listener(message, true);
}

void AdsLog::SetListener(Listener listener) {
    TestListener() = std::move(listener);
}

}  // namespace game
