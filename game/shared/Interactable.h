#pragma once
// Something the player can look at and use: a door, an item, a baby, a piece of furniture. Each answers for
// itself, beside its own operations: what it offers a given hand (the prompt) and what a use does. The
// interaction manager casts the ray, gathers the interactables of the looked-at object (and those above it
// that answer for what lies below them), and asks the first in the use chain's order, or the prompt table's;
// the two orders differ. Where a thing stands in them is its `Place`, numbered in steps of 10 so that a new
// thing can come between two others.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/shared/Hand.h"
#include "game/shared/Interactor.h"

namespace game {

class Interactable {
public:
    struct Place {
        int use = 0;     // in the use chain, lower first
        int prompt = 0;  // in the prompt table, lower first
        // Answers when found on an object above the looked-at one, for a use and for the prompt.
        bool useFromAbove = false;
        bool promptFromAbove = false;
    };

    // The answer to a use.
    enum class Used {
        passes,     // not for this hand: the chain goes on to the next thing
        taken,      // the use is this thing's, whatever it then did
        endsFrame,  // taken, and nothing more happens in this frame (no interstitial, no other button)
    };

    // The use control with the hand icon, or the crosshair; the text to show, or none to keep the current
    // one. A fixed text is a view of a literal or of a string that outlives the frame, so that a prompt shown
    // every frame copies nothing; a text put together from parts is held.
    struct Prompt {
        bool usable = false;
        bool keepsText = false;
        std::string_view fixed;
        std::string composed;

        std::string_view text() const { return composed.empty() ? fixed : std::string_view(composed); }
        static Prompt Shown(std::string_view text) { return {true, false, text, {}}; }
        static Prompt Hidden(std::string_view text) { return {false, false, text, {}}; }
        static Prompt Composed(std::string text) { return {true, false, {}, std::move(text)}; }
        // Usable, with whatever text the prompt had.
        static Prompt KeepsText() { return {true, true, {}, {}}; }
        // The crosshair and no text: the thing offers nothing.
        static Prompt None() { return {}; }
    };

    virtual Place InteractionPlace() const = 0;
    // A use of this thing by `by`; `target` is the looked-at object (this thing's own, or one below it).
    virtual Used Use(Interactor& by, engine::GameObject& target) = 0;
    virtual Prompt PromptFor(const Hand& hand) const = 0;
    // "Drop" with this thing in the hand: its own drop, true; false when the hand does not hold it.
    virtual bool DropWhenHeld(Hand& /*hand*/) { return false; }

    // The prompts of a pick: `text` for a free hand, else (an item or a baby in it) hidden with `refusal`,
    // the drink's, the cake's, the screwdriver's and the bat's own; or with the refusal the other items
    // share.
    static Prompt PickIfFree(const Hand& hand, std::string_view text, std::string_view refusal) {
        return hand.IsFree() ? Prompt::Shown(text) : Prompt::Hidden(refusal);
    }
    static Prompt PickUnlessFull(const Hand& hand, std::string_view text) {
        return PickIfFree(hand, text, "Can't pick 2 items");
    }
    // The use of a pick that may refuse, for a hand that is not full: the hand takes `item` as `handName`
    // when `pick` answers true (Hand::TakeIfPicked).
    template <class Pick>
    static Used TakeUnlessFull(Hand& hand, engine::GameObject& item, std::string_view handName,
                               bool namedFirst, Pick&& pick) {
        if (hand.IsFull()) return Used::passes;
        hand.TakeIfPicked(item, handName, namedFirst, std::forward<Pick>(pick));
        return Used::taken;
    }
    // DropWhenHeld for the thing of hand name `handName`: `drop` when the hand holds it.
    template <class Drop>
    static bool DropIfHolding(const Hand& hand, std::string_view handName, Drop&& drop) {
        if (!hand.Holds(handName)) return false;
        drop();
        return true;
    }

protected:
    ~Interactable() = default;
};

}  // namespace game
