#pragma once
// The persistent services that take the remote configuration: its fetch, the internet monitor with its
// pop-up, and every consumer of the document. Each is a singleton that survives scene loads, so the first
// scene builds them once per run.
namespace scenes {

void BuildRemoteServices();

}  // namespace scenes
