#include "game/services/NextChapterPromoterTV.h"

#include "engine/core/Application.h"

namespace game {

void NextChapterPromoterTV::InteractWithObject() {
    OpenStorePage();
}

void NextChapterPromoterTV::OpenStorePage() {
    // Nothing to open before the remote data has named the page.
    if (!storeLink.empty()) engine::Application::OpenURL(storeLink);
}

}  // namespace game
