#pragma once
// The scene's player as the things of the house see it (the dog that catches it, the sofa that seats it,
// every object that asks which chapter runs): its chapter number, whether a cut scene or a catch holds it,
// its seat in front of the television and its game over. The player controller carries it and offers itself
// when it wakes; the families below the player reach it through `Current()`.
#include "engine/core/Transform.h"
#include "game/shared/SceneSlot.h"

namespace game {

class ScenePlayer {
public:
    // The scene's player; none before one has woken or once it is destroyed.
    static ScenePlayer* Current() { return slot_.get(); }
    template <class C>
    static void Offer(C& player) {
        slot_.Offer(player);
    }
    // Tests that stage a scene without a player.
    static void Clear() { slot_.Clear(); }

    // The chapter the scene plays: 0 the tutorial, 1 to 3 chapters one to three.
    virtual int ChapterNumber() const = 0;
    // The player's body, the camera rig's parent.
    virtual engine::Transform& Body() = 0;
    // Held by a cut scene, or by the game over of a catch.
    virtual bool IsBlocked() const = 0;
    // Seated in front of the television: no look, no walk.
    virtual void SetWatchingTV(bool watching) = 0;
    // The guard dog has caught the player.
    virtual void TriggerGameOver() = 0;

protected:
    ~ScenePlayer() = default;

private:
    static inline SceneSlot<ScenePlayer> slot_;
};

}  // namespace game
