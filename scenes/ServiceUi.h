#pragma once
// Small pieces the service builders share: a canvas of their own and a labelled button bound by name.
#include <string>

#include "engine/core/Methods.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

// A root canvas drawn at `sortingOrder`; with `overlay`, it takes every touch beneath it while shown.
engine::GameObject& ServiceCanvas(const char* name, engine::GameObject* parent, int sortingOrder,
                                  bool overlay);
// A button with an image and a label under `parent`, its click bound to `method` of `target` when given.
engine::Button& ServiceButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                              const std::string& label, engine::Component* target = nullptr,
                              const char* method = nullptr, engine::MethodArgument argument = {});

// A service button stays disabled until its own first check, so that nothing is touched before it knows.
void DisabledUntilChecked(engine::Button& button);

}  // namespace scenes
