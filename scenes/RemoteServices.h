#pragma once
// The persistent services that take the remote configuration: its fetch, the internet monitor with its
// pop-up, and every consumer of the document. Each is a singleton that survives scene loads, so the first
// scene builds them once per run.
namespace game {
class AdbomAdsManager;
}

namespace scenes {

// Returns the mobile ads manager, which the consent flow is wired to.
game::AdbomAdsManager& BuildRemoteServices();

}  // namespace scenes
