/*
 * Checks how a Slider turns a requested value into the one it holds, and when it tells its
 * listeners. The fixture's listener appends every notified value to a list, so a test compares the
 * slider's value and the list after its calls. The slider and the list live through a whole test,
 * so what one call leaves is where the next one starts.
 */
#include <cmath>
#include <vector>

#include "engine/ui/Slider.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SliderTest : public testing_support::EngineTest {
public:
    SliderTest() : slider(GameObject::Create("charSpeedSlider").AddComponent<Slider>()) {
        slider.onValueChanged.AddListener([this](float v) { notified.push_back(v); });
    }
    Slider& slider;
    std::vector<float> notified;
};

}  // namespace

TEST_F(SliderTest, SettingAValueClampsRoundsAndNotifiesOnlyChanges) {
    struct Case {
        float min, max;
        bool whole;
        float start, set;
        float expected;
        bool notifies;
    };
    // Whole-number rows round as well as clamp: in 30..200, 87.4 gives 87, while 2.5 ends at 30. A
    // request that ends on the starting value notifies nothing, and NaN leaves the old 0.5 in
    // place.
    const Case cases[] = {
        {0.5f, 5, false, 1, 2.456f, 2.456f, true},
        {0.5f, 5, false, 1, 9, 5, true},
        {0.5f, 5, false, 1, -3, 0.5f, true},
        {0.5f, 5, false, 5, 7, 5, false},  // clamped to what it already was
        {0.5f, 5, false, 1, 1, 1, false},
        {30, 200, true, 90, 87.4f, 87, true},
        {30, 200, true, 90, 87.6f, 88, true},
        {30, 200, true, 90, 2.5f, 30, true},
        {0, 10, true, 0, 2.5f, 2, true},  // halves to even
        {0, 10, true, 0, 3.5f, 4, true},
        {0, 10, true, 4, 4.4f, 4, false},
        {5, 1, false, 3, 9, 5, true},  // a range the wrong way round still clamps
        {0, 1, false, 0.5f, std::nanf(""), 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.min << ".." << c.max << " set " << c.set);
        slider.Configure(c.min, c.max, c.whole, c.start);
        // Forgets whatever was recorded up to here, so the list holds the effect of SetValue
        // alone.
        notified.clear();
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected);
        EXPECT_EQ(notified, c.notifies ? std::vector<float>{c.expected} : std::vector<float>{});
    }
}

TEST_F(SliderTest, WithoutNotifyChangesTheValueSilently) {
    slider.Configure(0, 10, true, 3);
    EXPECT_TRUE(notified.empty()) << "the scene's setting notifies nothing";
    // 12.2 is clamped to 10 without an event, which is why SetValue(10) below finds nothing to
    // change.
    slider.SetValueWithoutNotify(12.2f);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    EXPECT_TRUE(notified.empty());
    slider.SetValue(10);
    EXPECT_TRUE(notified.empty()) << "no change, no event";
}

TEST_F(SliderTest, NarrowingTheRangeOrRoundingReclampsTheValueAndNotifies) {
    slider.Configure(0, 10, false, 7.6f);
    slider.SetMaxValue(5);
    EXPECT_FLOAT_EQ(slider.value(), 5);
    // Widening the range downwards leaves the 5 where it is, so it adds no entry to the list.
    slider.SetMinValue(-5);
    slider.SetValue(1.5f);
    slider.SetWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider.value(), 2);
    EXPECT_EQ(notified, (std::vector<float>{5, 1.5f, 2}));
    // The value 2 lies 7 above the minimum of -5 in a range 10 wide, hence 0.7.
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.7f);
}
