/*
 * Checks the component that shows one of five bodies and one of five heads on a character. A press
 * changes an index, and the next engine step shows the variant it selects, so the tests step
 * before they read the pattern. Bodies and heads have separate indices.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "game/creatures/Male_body_select.h"
#include "tests/support/EngineFixture.h"

using game::Male_body_select;

namespace {

// A character with its five bodies and heads, all shown at first, as a model comes.
class BodyVariants : public testing_support::EngineTest {
protected:
    BodyVariants() {
        engine::GameObject& man = engine::GameObject::Create("Man");
        select_ = &man.AddComponent<Male_body_select>();
        for (bool bodies : {true, false})
            for (engine::Ref<engine::GameObject>* variant : Group(bodies))
                *variant = engine::GameObject::Create(bodies ? "Body" : "Head", &man.transform());
    }
    // Returns pointers to the component's own fields, so the constructor can fill them and the
    // tests can read them through the same list.
    std::array<engine::Ref<engine::GameObject>*, 5> Group(bool bodies) const {
        Male_body_select& s = *select_;
        if (bodies) return {&s.B1, &s.B2, &s.B3, &s.B4, &s.B5};
        return {&s.H1, &s.H2, &s.H3, &s.H4, &s.H5};
    }
    // Which variants are shown, 1 to 5, as a five-letter pattern ("10000": the first only).
    std::string Shown(bool bodies) const {
        std::string pattern;
        for (const auto* variant : Group(bodies)) pattern += variant->get()->activeSelf() ? '1' : '0';
        return pattern;
    }

    // Not owned: the component belongs to the "Man" object and is valid as long as that object
    // lives.
    Male_body_select* select_ = nullptr;
};

TEST_F(BodyVariants, FivePressesStepThroughEveryBodyAndBackToTheFirst) {
    Step();
    EXPECT_EQ(Shown(true), "10000");
    const char* kAfterPress[] = {"01000", "00100", "00010", "00001", "10000"};
    for (const char* expected : kAfterPress) {
        select_->BodySelect();
        Step();
        EXPECT_EQ(Shown(true), expected);
    }
    EXPECT_EQ(Shown(false), "10000") << "the heads go their own way";
}

// Index 7 is not raised by a press and stays outside. Index 0 becomes 1 and selects the first
// head. Index -3 becomes -2, which is still outside, so the heads stay as they were.
TEST_F(BodyVariants, AnIndexOutsideTheGroupLeavesItAloneUntilAPressBringsItIn) {
    struct Case {
        int index;
        int afterPress;
        const char* shownAfterPress;
    };
    for (const Case c : {Case{7, 7, "11111"}, Case{0, 1, "10000"}, Case{-3, -2, "11111"}}) {
        select_->headIndex = c.index;
        // Every head is shown first, so a group left alone reads "11111" and cannot be mistaken
        // for one with a selected head.
        for (const auto* head : Group(false)) head->get()->SetActive(true);
        Step();
        EXPECT_EQ(Shown(false), "11111") << c.index;
        select_->HeadSelect();
        Step();
        EXPECT_EQ(select_->headIndex, c.afterPress);
        EXPECT_EQ(Shown(false), c.shownAfterPress) << c.index;
    }
}

}  // namespace
