/*
 * Turns objective lines into text objects with animators, sub-lines parented to their line. The
 * returned list holds the lines alone, in input order; sub-lines are reached as children.
 */
#include "scenes/ObjectiveList.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/presentation/Animator.h"
#include "engine/ui/Text.h"

namespace scenes {
namespace {

constexpr const char* kOnDuty = "OnDuty";

engine::Text& Entry(const std::string& name, engine::Transform& parent, const std::string& text, bool shown,
                    bool onDuty) {
    engine::GameObject& entry = engine::GameObject::Create(name, &parent);
    auto& label = entry.AddComponent<engine::Text>(text);
    label.color = engine::Color::White();
    entry.AddComponent<engine::Animator>().SetBool(kOnDuty, onDuty);
    entry.SetActive(shown);
    return label;
}

}  // namespace

std::vector<engine::Ref<engine::Text>> BuildObjectiveList(engine::Transform& panel,
                                                          const std::vector<ObjectiveLine>& lines) {
    std::vector<engine::Ref<engine::Text>> groups;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const ObjectiveLine& line = lines[k];
        const std::string name = "Objective_" + std::to_string(k);
        const bool first = k == 0;
        engine::Text& text = Entry(name, panel, line.text, first, first && line.subLines.empty());
        for (std::size_t i = 0; i < line.subLines.size(); ++i)
            Entry(name + "_" + std::to_string(i), text.transform(), line.subLines[i], i == 0,
                  first && i == 0);
        groups.emplace_back(text);
    }
    // No lines in gives an empty list.
    return groups;
}

}  // namespace scenes
