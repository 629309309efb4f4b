#pragma once
// The internet monitor's blocking pop-up: a full-screen canvas with the message, under the monitor's own
// object so that it lives as long as the monitor. The monitor hides it on creation.
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace scenes {

engine::Ref<engine::GameObject> BuildInternetPopUp(engine::GameObject& monitor);

}  // namespace scenes
