#pragma once
// The interaction manager as the things the player uses see it: the hand it keeps, the player's body it
// looks from, and the sofa seat it shows the stand-up control for. The interaction manager carries it and
// offers itself when it wakes; the families below the player reach the scene's one through `Current()`.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/shared/Hand.h"
#include "game/shared/SceneSlot.h"

namespace game {

class Interactor {
public:
    // The scene's interaction manager; none before one has woken or once it is destroyed.
    static Interactor* Current() { return slot_.get(); }
    template <class C>
    static void Offer(C& interactor) {
        slot_.Offer(interactor);
    }
    // Tests that stage a scene without one.
    static void Clear() { slot_.Clear(); }

    virtual Hand& hand() = 0;
    virtual const Hand& hand() const = 0;
    // The camera the interactor sits on: where the player looks from.
    virtual engine::Transform& View() = 0;
    // The player's body: the parent of the camera the interactor sits on; nullptr without one.
    virtual engine::Transform* PlayerBody() = 0;
    // The player has used `sofa`; `seated`: sits on it now, so the stand-up control shows.
    virtual void SofaUsed(engine::Component& sofa, bool seated) = 0;
    // The player has got up from the sofa.
    virtual void DeactivateStandUpButton() = 0;

protected:
    ~Interactor() = default;

private:
    static inline SceneSlot<Interactor> slot_;
};

}  // namespace game
