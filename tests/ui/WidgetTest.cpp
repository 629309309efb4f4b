/*
 * Drives buttons, toggles, sliders, texts and images in a small canvas and checks what a click or
 * a changed value sets off. A widget calls two kinds of receiver: bindings, which name a method of
 * a component and carry a fixed argument, and listeners, which are plain callbacks. Both write
 * into the receiver's journal or a local list, so the order and number of calls can be compared. A
 * click returns whether the widget took it, which depends on its own state, on its parents being
 * shown and on what covers it.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The component at the far end of the bindings. Its methods, apart from Explode, append their name
// or a label and the argument they got to the journal, so a test reads back which calls arrived,
// in what order and with what value.
class ClickCounter : public Component {
    NV_COMPONENT(ClickCounter, Component)

public:
    // Bindings find their method by a string, so a new method that a test wants to bind has to be
    // added here too.
    static void RegisterMethods(MethodRegistrar<ClickCounter>& m) {
        m.Bind(NV_METHOD(Count));
        m.Bind(NV_METHOD(Explode));
        m.Bind(NV_METHOD(Mute));
        m.Bind(NV_METHOD(Choose));
        m.Bind(NV_METHOD(Dim));
        m.Bind(NV_METHOD(Announce));
    }
    void Count() { journal.push_back("binding"); }
    void Mute(bool on) { journal.push_back(on ? "Mute(true)" : "Mute(false)"); }
    void Choose(int index) { journal.push_back("Choose(" + std::to_string(index) + ")"); }
    // std::to_string writes a float with six decimals, so 0.5 is recorded as "Dim(0.500000)".
    void Dim(float factor) { journal.push_back("Dim(" + std::to_string(factor) + ")"); }
    void Announce(const std::string& text) { journal.push_back("Announce(" + text + ")"); }
    // Leaves the journal alone, so a test that binds it has to look for the failure in the log.
    void Explode() { throw std::runtime_error("the handler broke"); }
    std::vector<std::string> journal;
};

// The scene shared by the tests: a canvas, a panel in it and a button in the panel, with the
// receiver on an object outside that tree, so hiding the canvas or the panel does not hide the
// receiver.
class Panel : public testing_support::EngineTest {
public:
    Panel()
        : canvas(GameObject::Create("Canvas")),
          panel(GameObject::Create("Panel", &canvas.transform())),
          buttonObject(GameObject::Create("PlayButton", &panel.transform())),
          button(buttonObject.AddComponent<Button>()),
          receiver(GameObject::Create("Receiver").AddComponent<ClickCounter>()) {
        canvas.AddComponent<Canvas>();
    }

    MethodBinding Bind(const char* method, MethodArgument argument = {}) {
        return MethodBinding::Create(receiver, method, std::move(argument)).value();
    }

    // Keep this order: members are initialised as declared, and each of the first three objects is
    // the parent of the next or, for the button, its owner.
    GameObject& canvas;
    GameObject& panel;
    GameObject& buttonObject;
    Button& button;
    ClickCounter& receiver;
};

}  // namespace

TEST_F(Panel, ClickRunsBindingsThenListeners) {
    // The binding and the listener write into the same journal, so their order shows there.
    button.AddBinding(Bind("Count"));
    button.onClick.AddListener([this] { receiver.journal.push_back("listener"); });
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(receiver.journal, (std::vector<std::string>{"binding", "listener"}));
}

TEST_F(Panel, EachWidgetsBindingsCarryTheArgumentTheSceneGaveThem) {
    // The toggle starts on, so the click turns it off while its binding still passes true. That
    // difference tells the bound argument from the new state.
    auto& toggle = GameObject::Create("Sound", &panel.transform()).AddComponent<Toggle>(true);
    auto& slider = GameObject::Create("charSpeedSlider", &panel.transform()).AddComponent<Slider>();
    button.AddBinding(Bind("Dim", 0.5f));
    button.AddBinding(Bind("Choose", 2));
    toggle.AddBinding(Bind("Mute", true));
    slider.AddBinding(Bind("Announce", "speed changed"));
    ASSERT_TRUE(button.Click());
    ASSERT_TRUE(toggle.Click());
    slider.SetValue(0.75f);
    EXPECT_EQ(receiver.journal, (std::vector<std::string>{"Dim(0.500000)", "Choose(2)", "Mute(true)",
                                                          "Announce(speed changed)"}))
        << "the toggle's new state and the slider's value are not what the bindings carry";
}

TEST_F(Panel, ClickDoesNothingWhenTheButtonCannotBeTouched) {
    struct Case {
        const char* what;
        // Each case takes away one condition for a touch and puts it back, so a refused click has
        // a single cause.
        std::function<void(Panel&)> set;
        std::function<void(Panel&)> undo;
    };
    const std::vector<Case> cases = {
        {"not interactable", [](Panel& p) { p.button.interactable = false; },
         [](Panel& p) { p.button.interactable = true; }},
        {"button hidden", [](Panel& p) { p.buttonObject.SetActive(false); },
         [](Panel& p) { p.buttonObject.SetActive(true); }},
        {"panel hidden", [](Panel& p) { p.panel.SetActive(false); },
         [](Panel& p) { p.panel.SetActive(true); }},
        {"canvas hidden", [](Panel& p) { p.canvas.SetActive(false); },
         [](Panel& p) { p.canvas.SetActive(true); }},
        {"button disabled", [](Panel& p) { p.button.SetEnabled(false); },
         [](Panel& p) { p.button.SetEnabled(true); }},
    };
    button.AddBinding(Bind("Count"));
    // Bindings and listeners are watched separately, as a refused click must reach neither.
    int listened = 0;
    button.onClick.AddListener([&] { ++listened; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(*this);
        EXPECT_FALSE(button.Click());
        EXPECT_TRUE(receiver.journal.empty());
        EXPECT_EQ(listened, 0);
        c.undo(*this);
    }
    // Without this last click the loop would also pass for a button that never works.
    EXPECT_TRUE(button.Click()) << "each case is undone";
}

TEST_F(Panel, AFailingReceiverIsLoggedAndTheOthersStillRun) {
    // Two receivers fail in a row, one binding and one listener. The click still counts as taken,
    // and the journal holds just "last" from the listener after them.
    button.AddBinding(Bind("Explode"));
    button.onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    button.onClick.AddListener([this] { receiver.journal.push_back("last"); });
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(receiver.journal, std::vector<std::string>{"last"});
    EXPECT_TRUE(LoggedError("the handler broke"));
    // The log line for a listener names the object, the component type and the event before the
    // exception's own text.
    EXPECT_TRUE(LoggedError("PlayButton (Button).onClick failed: listener broke"));
}

TEST_F(Panel, ReplacingTheListenersDuringAClickTakesEffectOnTheNextClick) {
    // The consent pop-up swaps a button's handlers from inside a click.
    button.AddBinding(Bind("Count"));
    // Declared outside the listeners because they hold it by reference, including the one added
    // during the first click.
    std::vector<std::string> calls;
    button.onClick.AddListener([&] {
        calls.push_back("first");
        // The list is emptied while it is being run. The first click still reaches "first-b" and
        // does not yet call the new listener; the second click calls "second" alone.
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([&] { calls.push_back("second"); });
    });
    button.onClick.AddListener([&] { calls.push_back("first-b"); });
    button.Click();
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first-b", "second"}));
    EXPECT_EQ(receiver.journal.size(), 2u) << "RemoveAllListeners keeps the scene's bindings";
}

TEST_F(Panel, BindingToADestroyedReceiverIsSkipped) {
    button.AddBinding(Bind("Count"));
    Destroy(receiver.gameObject());
    // Runs a frame after the Destroy before clicking. From here on the test checks the click's
    // result and does not touch the receiver again.
    Step();
    EXPECT_TRUE(button.Click());
}

TEST_F(Panel, ToggleNotifiesOnlyRealChanges) {
    auto& toggle = GameObject::Create("Accept", &panel.transform()).AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    toggle.SetIsOn(false);  // no change
    toggle.SetIsOn(true);
    // Puts the toggle back to off without an event, so the click below is a real change to on. The
    // list thus gets one true from SetIsOn and one from the click, and the refused click adds
    // none.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_TRUE(toggle.Click());
    toggle.interactable = false;
    EXPECT_FALSE(toggle.Click());
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_TRUE(toggle.isOn());
}

TEST_F(Panel, TextShowsItsPlainTextWhileShown) {
    auto& text = GameObject::Create("Title", &panel.transform()).AddComponent<Text>("<b>Left Trials: 2</b>");
    EXPECT_EQ(text.plainText(), "Left Trials: 2");
    EXPECT_TRUE(text.visible());
    text.supportRichText = false;
    EXPECT_EQ(text.plainText(), "<b>Left Trials: 2</b>");
    panel.SetActive(false);
    EXPECT_FALSE(text.visible());
    panel.SetActive(true);
    // With its tags stripped this text is empty, and an empty text does not count as visible even
    // though its panel is shown.
    text.SetText("<b></b>");
    text.supportRichText = true;
    EXPECT_FALSE(text.visible()) << "nothing to read";
}

TEST_F(Panel, ImageFillStaysBetweenZeroAndOne) {
    auto& image = GameObject::Create("Bar", &panel.transform()).AddComponent<Image>();
    // Pairs of the value set and the fill expected. They run on one image, so the final 0 follows
    // the full bar that NaN gives and has to bring it down again.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1, 0}, {2, 1}, {std::nanf(""), 1}, {0, 0}};
    for (auto [in, out] : cases) {
        image.SetFillAmount(in);
        EXPECT_FLOAT_EQ(image.fillAmount(), out) << "set " << in;
    }
}

// A full-screen panel drawn over the button takes its clicks while shown; the panel's own widgets take
// theirs.
TEST_F(Panel, AWidgetUnderAShownFullScreenPanelCannotBeTouched) {
    // The pop-up is a sibling of the panel under the same canvas, not its parent, so it stops the
    // panel's widgets by covering them and not by hiding them.
    GameObject& popUp = GameObject::Create("HintPopUp", &canvas.transform());
    popUp.AddComponent<ScreenOverlay>();
    auto& close = GameObject::Create("CloseButton", &popUp.transform()).AddComponent<Button>();
    // A second kind of widget under the pop-up, to show that the rule is not the button's alone;
    // its state must stay off as well.
    auto& check = GameObject::Create("Check", &panel.transform()).AddComponent<Toggle>();
    button.AddBinding(Bind("Count"));
    EXPECT_FALSE(button.Click());
    EXPECT_FALSE(check.Click());
    EXPECT_FALSE(check.isOn());
    EXPECT_TRUE(close.Click());
    EXPECT_TRUE(receiver.journal.empty());
    // Hiding the pop-up is enough to give the button its clicks back, and the journal then holds
    // that one click.
    popUp.SetActive(false);
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(receiver.journal, std::vector<std::string>{"binding"});
}
