#pragma once
// What an object of the house tells the running chapter when the chapter may want to run a sequence of its
// own on it: not a milestone (no report, no event), a cue. Each chapter's cue table says at which step it
// takes a cue and what it does then; a chapter without the cue in its table, or at another step, leaves it.
namespace game {

enum class ChapterCue {
    bearToyTaken,       // the player takes the bear toy (the pick is refused when a chapter takes the cue)
    screwdriverTaken,   // the player picks a screwdriver
    fridgeOpened,       // the fridge door opens
    extinguisherTaken,  // the player picks the fire extinguisher
    wandTaken,          // the magic wand has been picked (by the player, or put back into the hand)
    babyHealed,         // the wand has healed a baby in horror (the cue comes from the baby)
};

}  // namespace game
