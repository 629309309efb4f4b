#pragma once
// A debug overlay of text lines; no game code uses it. The first overlay of a scene is `Instance`.
// SetDebugTextContent takes a line and a text, and a scene binding carries at most one argument (as the
// original engine's inspector binds them), so it is not callable by name: code and tests call it directly.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class DebugTextEvents : public engine::Component {
    NV_COMPONENT(DebugTextEvents, engine::Component)

protected:
    void Awake() override;

public:
    static void RegisterFields(engine::FieldRegistrar<DebugTextEvents>& f) {
        f.Optional(NV_FIELD(debugText));
    }

    // Line `index` of `debugText` shows `text`; an index the overlay has no line for changes nothing and is
    // logged.
    void SetDebugTextContent(int index, std::string text);

    static inline engine::Ref<DebugTextEvents> Instance;

    std::vector<engine::Ref<engine::Text>> debugText;  // one per line
};

}  // namespace game
