#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchJoystick.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Records, in its Update, what the game would see of one button each frame.
class ButtonReader : public Component {
    NV_COMPONENT(ButtonReader, Component)

public:
    explicit ButtonReader(std::string button) : button_(std::move(button)) {}
    std::vector<std::string> frames;

protected:
    void Update() override {
        std::string seen;
        if (TouchInput::GetButtonDown(button_)) seen += "down ";
        if (TouchInput::GetButton(button_)) seen += "held ";
        if (TouchInput::GetButtonUp(button_)) seen += "up ";
        frames.push_back(seen.empty() ? "-" : seen.substr(0, seen.size() - 1));
    }

private:
    std::string button_;
};

// A rig with a use button and a move stick under it, as the chapter scenes have.
class TouchRig : public testing_support::EngineTest {
public:
    TouchRig()
        : rig(GameObject::Create("TouchControlsRig")),
          useObject(GameObject::Create("InteractButton", &rig.transform())),
          use(useObject.AddComponent<TouchButton>("Jump")),
          stickObject(GameObject::Create("MoveStick", &rig.transform())),
          stick(stickObject.AddComponent<TouchJoystick>()) {}

    GameObject& rig;
    GameObject& useObject;
    TouchButton& use;
    GameObject& stickObject;
    TouchJoystick& stick;
};

}  // namespace

TEST_F(TouchRig, PressIsDownInExactlyTheNextFrameAndUpInTheOneAfter) {
    auto& reader = GameObject::Create("Reader").AddComponent<ButtonReader>("Jump");
    Step();
    ASSERT_TRUE(TouchInput::PressButton("Jump"));
    EXPECT_FALSE(TouchInput::GetButtonDown("Jump")) << "a press waits for the next frame";
    Step(3, Engine::kDefaultDelta);
    EXPECT_EQ(reader.frames, (std::vector<std::string>{"-", "down held", "up", "-"}));
}

TEST_F(TouchRig, PressesOfOneFrameCountOnceAndDifferentButtonsAreIndependent) {
    GameObject::Create("DropButton", &rig.transform()).AddComponent<TouchButton>("Drop");
    ASSERT_TRUE(TouchInput::PressButton("Jump"));
    ASSERT_TRUE(TouchInput::PressButton("Jump"));
    Step();
    EXPECT_TRUE(TouchInput::GetButtonDown("Jump"));
    EXPECT_FALSE(TouchInput::GetButtonDown("Drop"));
    ASSERT_TRUE(TouchInput::PressButton("Drop"));
    Step();
    EXPECT_FALSE(TouchInput::GetButtonDown("Jump")) << "the double press must not leak into a second frame";
    EXPECT_TRUE(TouchInput::GetButtonDown("Drop"));
}

TEST_F(TouchRig, PressOfAControlThatIsNotShownIsIgnoredAndReported) {
    struct Case {
        const char* what;
        std::function<void(TouchRig&)> hide;
        const char* reported;
    };
    const std::vector<Case> cases = {
        {"control hidden", [](TouchRig& t) { t.useObject.SetActive(false); }, "its control is hidden"},
        {"rig switched off", [](TouchRig& t) { t.rig.SetActive(false); }, "its control is hidden"},
        {"component disabled", [](TouchRig& t) { t.use.SetEnabled(false); }, "its control is hidden"},
        {"no control at all", [](TouchRig& t) { t.use.buttonName = "Other"; }, "no control owns it"},
        {"control destroyed", [](TouchRig& t) { Destroy(t.useObject); }, "no control owns it"},
    };
    const Ref<TouchButton> control(use);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::Clear();
        c.hide(*this);
        Step();
        EXPECT_FALSE(TouchInput::PressButton("Jump"));
        Step();
        EXPECT_FALSE(TouchInput::GetButtonDown("Jump"));
        EXPECT_TRUE(Log::Contains(c.reported));
        if (!control) break;  // the destroyed control ends the table
        useObject.SetActive(true);
        rig.SetActive(true);
        use.SetEnabled(true);
        use.buttonName = "Jump";
    }
}

TEST_F(TouchRig, APressOfAShownControlAmongHiddenOnesCounts) {
    // Two use buttons (two layouts of the rig): one shown is enough.
    auto& other = GameObject::Create("InteractButton2").AddComponent<TouchButton>("Jump");
    useObject.SetActive(false);
    EXPECT_TRUE(TouchInput::PressButton("Jump"));
    other.gameObject().SetActive(false);
    EXPECT_FALSE(TouchInput::PressButton("Jump"));
}

TEST_F(TouchRig, AxisIsHeldUntilChangedAndReadsZeroWhileItsControlIsHidden) {
    EXPECT_TRUE(TouchInput::SetAxis("Vertical", 0.5f));
    Step(5, Engine::kDefaultDelta);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);

    rig.SetActive(false);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f) << "a hidden stick cannot be held";
    rig.SetActive(true);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.5f);

    stick.SetEnabled(false);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
    stick.SetEnabled(true);
    TouchInput::SetAxis("Vertical", 0);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
}

TEST_F(TouchRig, AxesWithoutAShownControlReportWhenSet) {
    EXPECT_FALSE(TouchInput::SetAxis("Mouse X", 1)) << "no look pad in this rig";
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse X"), 0.0f);
    auto& pad =
        GameObject::Create("LookPad", &rig.transform()).AddComponent<TouchJoystick>("Mouse X", "Mouse Y");
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse X"), 1.0f) << "the held value counts once a control owns it";
    pad.gameObject().SetActive(false);
    EXPECT_FALSE(TouchInput::SetAxis("Mouse Y", 1));
    EXPECT_TRUE(Log::Contains("'Mouse Y' held, but its control is hidden"));
    EXPECT_FALSE(TouchInput::SetAxis("Vertical", std::nanf("")));
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
}

TEST_F(TouchRig, ADestroyedStickLeavesItsAxesAtZero) {
    TouchInput::SetAxis("Horizontal", -1);
    Destroy(stickObject);
    Step();
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(engine().System<InputSystem>().HasAxisControl("Horizontal"));
}
