/*
 * Assembles canvases and buttons from engine components, so that the service builders share one
 * layout of objects.
 */
#include "scenes/ServiceUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"

namespace scenes {

engine::GameObject& ServiceCanvas(const char* name, engine::GameObject* parent, int sortingOrder,
                                  bool overlay) {
    engine::GameObject& canvas = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    if (overlay) canvas.AddComponent<engine::ScreenOverlay>();
    return canvas;
}

// The object's name also serves as the sprite name, so renaming a button changes the picture it
// asks for. Without both a target and a method, the button is returned with no click action.
engine::Button& ServiceButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                              const std::string& label, engine::Component* target, const char* method,
                              engine::MethodArgument argument) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent.transform());
    object.AddComponent<engine::Image>().spriteName = name;
    auto& button = object.AddComponent<engine::Button>();
    engine::GameObject::Create("Label", &object.transform()).AddComponent<engine::Text>(label);
    if (target && method)
        if (auto binding = scene.Bind(*target, method, std::move(argument))) button.AddBinding(*binding);
    return button;
}

// Switches off the button and image components but leaves the object active and the label
// untouched; a button without an image is accepted.
void DisabledUntilChecked(engine::Button& button) {
    button.SetEnabled(false);
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) image->SetEnabled(false);
}

}  // namespace scenes
