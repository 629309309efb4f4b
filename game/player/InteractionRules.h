#pragma once
// The interaction manager's three tables: which operation a use calls (the first row that holds wins,
// whatever its action then does), which drop a held item gets, and what the prompt shows. Rows are tested in
// table order; the use chain and the prompt table have different orders on purpose. The manager runs them on
// its looked-at object and its hand (InteractionManager.cpp); the rows live in InteractionRules.cpp.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class InteractionManager;

struct InteractionRules {
    struct UseRow {
        std::function<bool(const InteractionManager&, engine::GameObject&)> holds;
        // true: the frame ends here (no interstitial, no buttons)
        std::function<bool(InteractionManager&, engine::GameObject&)> act;
    };

    // Drops, in the order the drop button tests the hand names.
    struct DropRow {
        std::string_view name;
        std::function<void(engine::GameObject&)> drop;
    };

    // The use control with the hand icon, or the crosshair; the text to show, or none to keep the current
    // one.
    // The use control with the hand icon, or the crosshair; the text to show, or none to keep the current
    // one. A fixed text is a view of a literal or of the table's own strings, so that a prompt shown every
    // frame copies nothing; a text put together from parts is held.
    struct Prompt {
        bool usable = false;
        bool keepsText = false;
        std::string_view fixed;
        std::string composed;
        std::string_view text() const { return composed.empty() ? fixed : std::string_view(composed); }
        // The crosshair and no text: the object offers nothing.
        static Prompt None() { return {}; }
    };
    struct PromptRow {
        std::function<bool(const InteractionManager&, engine::GameObject&)> holds;
        std::function<Prompt(const InteractionManager&, engine::GameObject&)> result;
    };

    static const std::vector<UseRow>& UseChain();
    static const std::vector<DropRow>& DropTable();
    static const std::vector<PromptRow>& PromptTable();

private:
    struct Rows;
};

}  // namespace game
