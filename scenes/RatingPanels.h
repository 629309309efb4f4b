#pragma once
// The rating prompt's scene content: its star pop-up and its two begging pop-ups, made once per run under the
// persistent rating manager (hidden, on a canvas drawn over the chapters' and under the consent and internet
// pop-ups), and rate-us buttons.
#include "game/services/RateUsBtnActionType.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

// The pop-ups, if the run's rating manager has none yet; nothing without a rating manager.
void BuildRatingPopUps(engine::Scene& scene);
// A rate-us button "RateUsBtn" under `parent` asking for `action`.
engine::GameObject& BuildRateUsButton(engine::Scene& scene, engine::GameObject& parent,
                                      game::RateUsBtnActionType action);

}  // namespace scenes
