#pragma once
// A debug overlay of text lines that scene bindings write into; no game code uses it. The first overlay of a
// scene is `Instance`.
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
    // Line `index` of `debugText` shows `text`; an index the overlay has no line for changes nothing and is
    // logged.
    void SetDebugTextContent(int index, std::string text);

    static inline engine::Ref<DebugTextEvents> Instance;

    std::vector<engine::Ref<engine::Text>> debugText;  // one per line
};

}  // namespace game
