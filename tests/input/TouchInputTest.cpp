/*
 * Presses buttons and holds axes through the static TouchInput calls, as a touch on the screen
 * would, and checks what the game reads from them. A press is accepted only while a control owning
 * that button is shown and uncovered; it then becomes visible in the following frame. An axis
 * value is kept until changed but reads as 0 while its control cannot be touched. The tests hide,
 * destroy or cover the controls of one small rig and compare the return values, the logged reasons
 * and the values read.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchJoystick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenOverlay.h"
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
        // Words are added in the fixed order down, held, up, so a frame can be compared as one
        // string.
        std::string seen;
        if (TouchInput::GetButtonDown(button_)) seen += "down ";
        if (TouchInput::GetButton(button_)) seen += "held ";
        if (TouchInput::GetButtonUp(button_)) seen += "up ";
        // Cuts the trailing space: "down held " becomes "down held". A frame in which nothing was
        // seen is stored as "-", so frames keep their count and position.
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

    // The members are initialised in the order of declaration. The children need the rig's
    // transform and the components need their objects, so moving a member up would use a reference
    // that is not bound yet.
    GameObject& rig;
    GameObject& useObject;
    TouchButton& use;
    GameObject& stickObject;
    TouchJoystick& stick;
};

}  // namespace

TEST_F(TouchRig, PressIsDownInExactlyTheNextFrameAndUpInTheOneAfter) {
    auto& reader = GameObject::Create("Reader").AddComponent<ButtonReader>("Jump");
    // This frame before the press puts the leading "-" into the reader's list; the three frames
    // after it give "down held", "up" and "-".
    Step();
    ASSERT_TRUE(TouchInput::PressButton("Jump"));
    EXPECT_FALSE(TouchInput::GetButtonDown("Jump")) << "a press waits for the next frame";
    Step(3, Engine::kDefaultDelta);
    EXPECT_EQ(reader.frames, (std::vector<std::string>{"-", "down held", "up", "-"}));
}

TEST_F(TouchRig, PressesOfOneFrameCountOnceAndDifferentButtonsAreIndependent) {
    GameObject::Create("DropButton", &rig.transform()).AddComponent<TouchButton>("Drop");
    ASSERT_TRUE(TouchInput::PressButton("Jump"));
    // The second press is accepted as well, but it must not queue up another down for the frame
    // after next.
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
        // Takes the fixture as a parameter, so the lambdas in the table need no captures.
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
    // Follows the life of the use button. The plain reference cannot tell whether its component
    // still exists, which the loop has to know after the last row.
    const Ref<TouchButton> control(use);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise the message of an earlier row could satisfy this row's check, since several
        // rows expect the same text.
        Log::Clear();
        c.hide(*this);
        // Lets a Destroy from the row take effect before the press; the second Step below is the
        // frame in which a wrongly accepted press would show as down.
        Step();
        EXPECT_FALSE(TouchInput::PressButton("Jump"));
        Step();
        EXPECT_FALSE(TouchInput::GetButtonDown("Jump"));
        EXPECT_TRUE(Log::Contains(c.reported));
        if (!control) break;  // the destroyed control ends the table
        // Undoes whichever change the row made. The four settings are restored together because
        // the table does not say which one was touched.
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
    // With this one hidden too, no shown control is left for the button. The change counts at
    // once, without a frame in between.
    other.gameObject().SetActive(false);
    EXPECT_FALSE(TouchInput::PressButton("Jump"));
}

TEST_F(TouchRig, AxisIsHeldUntilChangedAndReadsZeroWhileItsControlIsHidden) {
    EXPECT_TRUE(TouchInput::SetAxis("Vertical", 0.5f));
    // Unlike a button press, the value does not expire after a frame: it is set once and still
    // reads 0.5 five frames later.
    Step(5, Engine::kDefaultDelta);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.5f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);

    rig.SetActive(false);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f) << "a hidden stick cannot be held";
    rig.SetActive(true);
    // Hiding masks the held value and does not erase it, so 0.5 is back without another SetAxis.
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.5f);

    stick.SetEnabled(false);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
    stick.SetEnabled(true);
    TouchInput::SetAxis("Vertical", 0);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
}

TEST_F(TouchRig, AxesWithoutAShownControlReportWhenSet) {
    // False says that no shown control owns the axis, not that the value was thrown away: the 1
    // set here is what the pad reads further down.
    EXPECT_FALSE(TouchInput::SetAxis("Mouse X", 1)) << "no look pad in this rig";
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse X"), 0.0f);
    auto& pad =
        GameObject::Create("LookPad", &rig.transform()).AddComponent<TouchJoystick>("Mouse X", "Mouse Y");
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse X"), 1.0f) << "the held value counts once a control owns it";
    pad.gameObject().SetActive(false);
    EXPECT_FALSE(TouchInput::SetAxis("Mouse Y", 1));
    EXPECT_TRUE(Log::Contains("'Mouse Y' held, but its control is hidden"));
    // The stick for this axis is shown, so the refusal comes from the value itself. A NaN that got
    // stored would spread into whatever is computed from the axis.
    EXPECT_FALSE(TouchInput::SetAxis("Vertical", std::nanf("")));
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f);
}

TEST_F(TouchRig, ADestroyedStickLeavesItsAxesAtZero) {
    TouchInput::SetAxis("Horizontal", -1);
    Destroy(stickObject);
    Step();
    // The value -1 was accepted while the stick existed; without an owner it no longer counts.
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(engine().System<InputSystem>().HasAxisControl("Horizontal"));
}

namespace {

// Presses "Jump" in its Start: the scene's first frame is where the game hides or shows its controls.
class HidesTheUseControlAtStart : public Component {
    NV_COMPONENT(HidesTheUseControlAtStart, Component)

public:
    // Filled in by the scene's build function, before the first frame runs Start.
    Ref<GameObject> control;

protected:
    // Hides the control during the first frame; the press is made by the test itself, before that
    // frame.
    void Start() override { control->SetActive(false); }
};

}  // namespace

// A panel drawn over the rig (a later root) takes its touches while shown, and names itself.
TEST_F(TouchRig, AShownFullScreenPanelTakesTheTouchesOfWhatLiesBeneathIt) {
    // Created after the rig, so it is a later root and is drawn over the use button and the stick.
    GameObject& panel = GameObject::Create("PausePanel");
    auto& overlay = panel.AddComponent<ScreenOverlay>();
    auto& resume = GameObject::Create("ResumeTouch", &panel.transform()).AddComponent<TouchButton>("Resume");
    GameObject& above = GameObject::Create("Hint");  // drawn after the panel: over it
    above.AddComponent<TouchButton>("Hint");
    // Set while the panel is already there; only the reading is blocked, so the 1 shows up
    // whenever the panel is out of the way.
    TouchInput::SetAxis("Vertical", 1);
    Step();

    EXPECT_FALSE(TouchInput::PressButton("Jump"));
    EXPECT_TRUE(
        Log::Contains("Press of button 'Jump' ignored: its control is covered by the panel 'PausePanel'"));
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.0f) << "the stick under the panel cannot be held";
    EXPECT_EQ(engine().System<InputSystem>().AxisRefusal("Vertical"),
              "its control is covered by the panel 'PausePanel'");
    EXPECT_TRUE(TouchInput::PressButton("Resume")) << "the panel's own controls take touches";
    EXPECT_TRUE(TouchInput::PressButton("Hint")) << "so does what is drawn over the panel";
    EXPECT_EQ(ScreenOverlay::CoverOf(useObject), &overlay);
    EXPECT_EQ(ScreenOverlay::CoverOf(resume.gameObject()), nullptr);

    // Each entry switches the cover with one flag: false uncovers, true covers again. The loop
    // steps no frame between the calls, so cover has to be worked out at the time of the press or
    // reading.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> uncover = {
        {"panel hidden", [&](bool on) { panel.SetActive(on); }},
        {"overlay switched off", [&](bool on) { overlay.SetEnabled(on); }},
    };
    for (const auto& [what, set] : uncover) {
        SCOPED_TRACE(what);
        set(false);
        EXPECT_TRUE(TouchInput::PressButton("Jump"));
        EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 1.0f);
        set(true);
        EXPECT_FALSE(TouchInput::PressButton("Jump"));
    }
    Destroy(panel);
    Step();
    EXPECT_TRUE(TouchInput::PressButton("Jump")) << "a destroyed panel covers nothing";
}

// Beneath is drawing order: a parent before its children, siblings in order; a panel drawn under the rig
// covers nothing of it.
TEST_F(TouchRig, APanelCoversOnlyWhatIsDrawnBeforeIt) {
    GameObject& underRig = GameObject::Create("Backdrop", &rig.transform());
    underRig.transform().SetSiblingIndex(0);  // drawn before the use button and the stick
    underRig.AddComponent<ScreenOverlay>();
    EXPECT_TRUE(TouchInput::PressButton("Jump"));
    // The last place among the rig's children: with three children that is index 2, after the use
    // button and the stick, so the backdrop now covers both.
    underRig.transform().SetSiblingIndex(rig.transform().childCount() - 1);
    EXPECT_FALSE(TouchInput::PressButton("Jump"));
    // A covered control does not count as shown, even though its object and component are active.
    EXPECT_FALSE(engine().System<InputSystem>().ButtonShown("Jump"));
}

// A panel made once for the whole run comes before any later scene's controls in the hierarchy; its canvas's
// sorting order puts it over them all the same.
TEST_F(TouchRig, ACanvasOfAHigherSortingOrderCoversWhatComesLaterInTheHierarchy) {
    GameObject& popUp = GameObject::Create("ServersMsgUICanvas");
    auto& popUpCanvas = popUp.AddComponent<Canvas>();
    popUp.AddComponent<ScreenOverlay>();
    GameObject& laterCanvas = GameObject::Create("LaterSceneCanvas");
    auto& later = laterCanvas.AddComponent<Canvas>();
    GameObject::Create("LaterUse", &laterCanvas.transform()).AddComponent<TouchButton>("LaterUse");

    EXPECT_TRUE(TouchInput::PressButton("LaterUse")) << "same order: the later canvas lies over the pop-up";
    // Now above the order of the other canvas and above the 0 that the rig counts as, so both
    // LaterUse and Jump are covered although the rig has no canvas.
    popUpCanvas.sortingOrder = 100;
    EXPECT_FALSE(TouchInput::PressButton("LaterUse"));
    EXPECT_FALSE(TouchInput::PressButton("Jump")) << "outside any canvas counts as order 0";
    later.sortingOrder = 100;
    EXPECT_TRUE(TouchInput::PressButton("LaterUse")) << "within one order the hierarchy decides again";
}

// A press made before a loaded scene has run a frame would reach controls that the scene's first Start hides.
class FirstFrame : public testing_support::EngineTest {};

TEST_F(FirstFrame, APressBeforeTheLoadedScenesFirstFrameIsRefused) {
    // The qualifier is needed because the new name is already in scope in its own initialiser: a
    // bare engine() there would mean the reference being declared.
    Engine& engine = this->engine();
    engine.RegisterScene(7, "Controls", [](Scene&) {
        GameObject& use = GameObject::Create("InteractButton");
        use.AddComponent<TouchButton>("Jump");
        GameObject::Create("Manager").AddComponent<HidesTheUseControlAtStart>().control = &use;
        GameObject::Create("Reader").AddComponent<ButtonReader>("Jump");
    });
    ASSERT_TRUE(engine.LoadSceneNow(7).ok());
    auto& input = engine.System<InputSystem>();
    // The control is active at this moment, so only the rule about the first frame can refuse the
    // press.
    EXPECT_FALSE(TouchInput::PressButton("Jump"));
    EXPECT_EQ(input.ButtonRefusal("Jump"), "the scene has not shown its first frame");
    Step();
    // The objects were made inside the build function, so the reader is looked up by name. Its
    // single "-" shows that the refused press was not kept for the frame that followed.
    EXPECT_EQ(engine.FindObject("Reader")->GetComponent<ButtonReader>()->frames,
              std::vector<std::string>{"-"});
    // Start has run by now, so the reason changes from the missing first frame to the hidden
    // control.
    EXPECT_EQ(input.ButtonRefusal("Jump"), "its control is hidden");
}
