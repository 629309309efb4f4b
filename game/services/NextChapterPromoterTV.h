#pragma once
// A TV in the house that advertises the next chapter once the remote data says it is out: it shows the
// chapter's picture and opens its store page when the player uses the TV.
//
// For now it answers the interaction; reading the remote data, the picture and the canvases join it with the
// promotion itself. Until then the promotion is off and there is no store link to open.
#include <string>

#include "engine/core/Component.h"

namespace game {

class NextChapterPromoterTV : public engine::Component {
    NV_COMPONENT(NextChapterPromoterTV, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<NextChapterPromoterTV>& m) {
        m.Bind(NV_METHOD(InteractWithObject));
    }

    // Opens the next chapter's store page.
    void InteractWithObject();
    bool NextChapterPromotionIsOn() const { return promotionIsOn; }

    bool promotionIsOn = false;  // the next chapter is out
    std::string storeLink;       // from the remote data; empty until the promotion is set up

private:
    void OpenStorePage();
};

}  // namespace game
