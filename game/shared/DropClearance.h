#pragma once
// Where a dropped thing leaves the hand. The hand holds what it carries ahead of the camera, often further
// than the player's capsule reaches: facing a wall, a door or a hedge, or looking down at the floor or up at
// the ceiling, the held pose lies beyond them, and a thing let go there would land on the far side (outside
// the house, in the storey below, under the world). So before every drop (the items', the wand's, the
// monster's, the baby's) the thing is swept from the player's eye to where the hand holds it, as a sphere of
// its size, against everything solid but the player and what the hand carries (their layers); where
// something stands between, it is let go on the player's side of it, backed off by its extent, and never with
// its bottom below the floor the player stands on. When that leaves it no room in front of the player's
// capsule, it goes to the player's feet instead (on the near side of a wall, in front at the floor), never
// onto the player's head.
#include "engine/core/GameObject.h"

namespace game {

struct DropClearance {
    // The sphere swept is the thing's own size up to this radius: well inside the player's capsule, so that
    // it starts clear of the walls the capsule stands against.
    static constexpr float kMaxSweepRadius = 0.25f;

    // Moves `thing` (its own node, with whatever hangs under it) onto the player's side, when the hand of
    // the scene's interaction manager holds it; nothing otherwise.
    static void KeepOnPlayersSide(engine::GameObject& thing);
    // Moves `thing` onto the floor just in front of the player's feet, swept there from the eye by the same
    // rules (a wall in front sends it to the feet on the near side); false without a player to put it by.
    static bool PutAtPlayersFeet(engine::GameObject& thing);
};

}  // namespace game
