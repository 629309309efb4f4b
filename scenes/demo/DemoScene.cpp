/*
 * Builds the demo's object tree in code and registers the builder under a build index. The
 * controller is created before the panels, because its text and panel references are filled in as
 * those objects appear. Input reaches it in two ways: the main button through a bound method, the
 * ping button through a named touch button that the controller polls.
 */
#include "scenes/demo/DemoScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SceneWiring.h"
#include "scenes/demo/DemoPanelController.h"

namespace scenes {
namespace {

using engine::GameObject;

engine::Text& AddText(const char* name, engine::Transform& parent, const char* text) {
    return GameObject::Create(name, &parent).AddComponent<engine::Text>(text);
}

engine::Transform& Panel(const char* name, engine::Transform& canvas) {
    GameObject& panel = GameObject::Create(name, &canvas);
    panel.AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.6f};
    return panel.transform();
}

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& controller = GameObject::Create("DemoController").AddComponent<DemoPanelController>();
    controller.link = std::string(kDemoLink);

    engine::Transform& main = Panel("MainPanel", canvas.transform());
    AddText("Title", main, "<b>Norvask 3</b> <color=#ff4040>demo</color>");
    controller.statusText = AddText("Status", main, "Press the button");
    GameObject& button = GameObject::Create("ShowButton", &main);
    auto& showButton = button.AddComponent<engine::Button>();
    // Bind looks the method up by name and its result is tested before use; without a binding the
    // button is still built, but a press does not reach the controller.
    if (auto binding = scene.Bind(controller, "ShowDetails")) showButton.AddBinding(*binding);
    AddText("Label", button.transform(), "Details");

    engine::Transform& details = Panel("DetailsPanel", canvas.transform());
    controller.detailsPanel = details.gameObject();
    AddText("Info", details, "More to see here");
    GameObject& ping = GameObject::Create("PingButton", &details);
    ping.AddComponent<engine::TouchButton>("Ping");
    AddText("Label", ping.transform(), "Ping");
    controller.pingsText = AddText("Pings", details, "Pings: 0");
    // Hidden last, once its children and the controller's references are in place. The first press
    // of the main button shows it, and with it the ping control.
    details.gameObject().SetActive(false);
}

void RegisterDemoScene(engine::Engine& engine, int buildIndex) {
    // The builder is registered wrapped in SceneWiring::Checked, not bare, so a wiring check goes
    // with it.
    engine.RegisterScene(buildIndex, std::string(kDemoSceneName), SceneWiring::Checked(BuildDemoScene));
}

}  // namespace scenes
