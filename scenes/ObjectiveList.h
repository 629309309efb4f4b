#pragma once
// The objective list of a chapter, as its manager reads it (`allGroups`): one text per line, each line's
// sub-lines as its children in order, and on every line and sub-line an animator whose bool "OnDuty" plays
// the "current task" animation. As the chapter frame expects at the start, line 0 and the first sub-line of
// every line are shown with their parent and the rest hidden; the first task (sub-line 0 of line 0, or line 0
// itself when it has none) is on duty.
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace scenes {

struct ObjectiveLine {
    std::string text;
    std::vector<std::string> subLines;
};

// Lines are named "Objective_K", sub-lines "Objective_K_I", under `panel`.
std::vector<engine::Ref<engine::Text>> BuildObjectiveList(engine::Transform& panel,
                                                          const std::vector<ObjectiveLine>& lines);

}  // namespace scenes
