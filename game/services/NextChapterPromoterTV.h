#pragma once
// A TV in the house that advertises the next chapter once the remote data says it is out: it shows the
// chapter's picture and opens its store page when the player uses the TV.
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
};

}  // namespace game
