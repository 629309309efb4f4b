#pragma once
// A UI label. The string may carry rich-text tags (RichText.h) when `supportRichText` is on; plainText() is
// what the player reads. Shown while its object is active and the component enabled.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Text final : public Component {
    NV_COMPONENT(Text, Component)

public:
    explicit Text(std::string text = "") : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The text without its rich-text tags (unchanged when rich text is off).
    std::string plainText() const;
    // On screen: enabled, on an active object, and not empty.
    bool visible() const;

    Color color{50.0f / 255, 50.0f / 255, 50.0f / 255, 1};
    bool supportRichText = true;
    int fontSize = 14;

private:
    std::string text_;
};

}  // namespace engine
