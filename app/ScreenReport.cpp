/*
 * Walks the object tree under each outermost canvas and turns what is active into text lines, then
 * adds the probe's prompt and hand. Lines starts the walk, DescribeCanvas marks a canvas's direct
 * children as panels, and Describe recurses from there. ScriptDriver compares the result with the
 * lines it printed last, so the same screen has to give the same text in the same order.
 */
#include "app/ScreenReport.h"

#include <charconv>

#include "app/ScreenProbe.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/files/Sprite.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

using engine::GameObject;

// Escapes quotes and backslashes, so the closing quote stays recognisable: a "b" becomes "a
// \"b\"". Line breaks pass through unchanged.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Number(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The bracketed notes of one object's widgets: "[button]", "[toggle on]", "[touch Jump]"...
std::string WidgetNotes(const GameObject& o) {
    std::string notes;
    auto add = [&](const std::string& note) { notes += " [" + note + "]"; };
    if (auto* b = o.GetComponent<engine::Button>(); b && b->enabled())
        add(b->interactable ? "button" : "button, not interactable");
    if (auto* t = o.GetComponent<engine::Toggle>(); t && t->enabled())
        add(std::string("toggle ") + (t->isOn() ? "on" : "off") +
            (t->interactable ? "" : ", not interactable"));
    if (auto* s = o.GetComponent<engine::Slider>(); s && s->enabled())
        add("slider " + Number(s->value()) + " of " + Number(s->minValue()) + ".." + Number(s->maxValue()));
    // A picture the game loaded (a downloaded one): its file name and size in pixels.
    if (auto* i = o.GetComponent<engine::Image>(); i && i->enabled() && i->sprite)
        add("picture " + i->spriteName + " " + Number(i->sprite->rect().width) + "x" +
            Number(i->sprite->rect().height));
    // An object may carry several touch controls, and each enabled one gets its own note.
    for (auto* t : o.GetComponents<engine::TouchButton>())
        if (t->enabled()) add("touch " + t->buttonName);
    for (auto* j : o.GetComponents<engine::TouchJoystick>())
        if (j->enabled()) add("stick " + j->horizontalAxis + "/" + j->verticalAxis);
    return notes;
}

void Describe(const GameObject& o, bool isPanel, std::vector<std::string>& lines) {
    // Returning here drops the whole subtree.
    if (!o.activeInHierarchy()) return;
    std::string line;
    if (auto* text = o.GetComponent<engine::Text>(); text && text->visible())
        line += ": " + Quoted(text->plainText());
    line += WidgetNotes(o);
    // A plain container below a panel gets no line, but its children are still visited. A visible
    // text that is empty does get one, since its quotes make `line` non-empty.
    if (isPanel || !line.empty()) lines.push_back("[screen] " + o.path() + line);
    const engine::Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i) Describe(t.GetChild(i).gameObject(), false, lines);
}

void DescribeCanvas(const GameObject& canvas, std::vector<std::string>& lines) {
    if (!canvas.activeInHierarchy()) return;
    // A canvas inside another is described with its parent.
    if (auto* parent = canvas.transform().parent();
        parent && parent->gameObject().GetComponentInParent<engine::Canvas>(true))
        return;
    const engine::Transform& t = canvas.transform();
    // The canvas object itself is not described, only what lies under it.
    for (int i = 0; i < t.childCount(); ++i) Describe(t.GetChild(i).gameObject(), true, lines);
}

}  // namespace

std::vector<std::string> ScreenReport::Lines(engine::Engine& engine, const ScreenProbe* probe) {
    std::vector<std::string> lines;
    for (GameObject* o : engine.AllObjects())
        if (o->GetComponent<engine::Canvas>()) DescribeCanvas(*o, lines);
    // The probe may be null; the report then holds screen lines only.
    if (probe) {
        if (const std::string prompt = probe->prompt(); !prompt.empty())
            lines.push_back("[prompt] " + Quoted(prompt));
        if (const std::string hand = probe->hand(); !hand.empty()) lines.push_back("[hand] " + hand);
    }
    // The result has at least one line, so an empty screen is printed as such.
    if (lines.empty()) lines.push_back("[screen] (nothing shown)");
    return lines;
}

}  // namespace app
