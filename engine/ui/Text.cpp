/*
 * Works out the readable text afresh on each call, with no cache.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"

namespace engine {

std::string Text::plainText() const {
    return supportRichText ? RichText::Strip(text_) : text_;
}

// With rich text on, "<b></b>" counts as empty.
bool Text::visible() const {
    return enabled() && gameObject().activeInHierarchy() && !plainText().empty();
}

}  // namespace engine
