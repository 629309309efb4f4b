/*
 * Drives the script console line by line against the demo scene or small scenes built in place,
 * and checks its printed output, its error messages and the effect on the game. The fixture fills
 * recorded feeds and a fixed probe, hands them to the driver as hooks, and gives it a string
 * stream to print to. A command that the player could not carry out, such as a press of a hidden
 * control, succeeds and prints an "[input]" line; a false expectation or an unknown object returns
 * an error. Preferences, time scale and opened links are static state that tests share with the
 * engine.
 */
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/RecordedFeed.h"
#include "app/ScriptDriver.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SimulatedConsentPlatform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Slider.h"
#include "scenes/demo/DemoScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Turns like the player's look: degrees = axis x sensitivity x frame time.
class LookTurner : public Component {
    NV_COMPONENT(LookTurner, Component)

public:
    float yaw = 0, pitch = 0;
    // The probe reports this same number to the driver, which needs it to turn an angle into axis
    // input: 90 degrees take 90 / 115, about 0.783 seconds of full deflection.
    static constexpr float kSensitivity = 115;

protected:
    // Sums axis times frame time, so the total depends on how long and how far the axis is held,
    // not on the number of frames.
    void Update() override {
        yaw += TouchInput::GetAxis("Mouse X") * kSensitivity * Time::deltaTime();
        pitch += TouchInput::GetAxis("Mouse Y") * kSensitivity * Time::deltaTime();
    }
};

// Stands in for a scene with a player. Its sensitivity must equal the one LookTurner applies, or
// the angles measured in the turning test would be off by the ratio of the two.
class FixedProbe : public app::ScreenProbe {
public:
    std::string prompt() const override { return promptText; }
    std::string hand() const override { return handName; }
    float lookSensitivity() const override { return LookTurner::kSensitivity; }
    std::string promptText = "Open the Door";
    std::string handName = "milkBottle";
};

// A file that cannot be opened yields an empty string, so callers must check for that before
// running the text as a script.
std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(NORVASK_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Console : public testing_support::EngineTest {
public:
    // The feeds are filled before a driver exists, so these entries are already there when it
    // first reports. The hooks share ownership of the feeds, which lets a test add entries later
    // and have the driver see them.
    Console() {
        PlayerPrefs::Reopen();
        scenes::RegisterDemoScene(engine(), 0);
        analytics->Add("Level Start", "Tuto_Scene");
        audio->Add("DoorOPEN", "at (1.0, 0.0, 2.0)");
        ads->Add("Interstitial", "shown");
        // Two ad feeds play different parts: the one under the label "ad" is printed as "[ad]"
        // lines, while the one assigned to hooks.ads is what "expect ad" counts.
        hooks = app::ConsoleHooks{analytics, audio, probe, {{"ad", ads}}};
        hooks.ads = adLog;
    }
    ~Console() override { PlayerPrefs::Close(); }

    // A driver on the demo scene, loaded as `norvask play` loads it.
    app::ScriptDriver& Demo() {
        // Loading the scene runs no frame, so a test starts at frame 0 with the scene built but
        // not yet started.
        driver = std::make_unique<app::ScriptDriver>(engine(), out, hooks);
        EXPECT_TRUE(engine().LoadSceneNow(0).ok());
        return *driver;
    }
    std::string Output() const { return out.str(); }

    std::shared_ptr<app::RecordedFeed> analytics = std::make_shared<app::RecordedFeed>();
    std::shared_ptr<app::RecordedFeed> audio = std::make_shared<app::RecordedFeed>();
    std::shared_ptr<app::RecordedFeed> ads = std::make_shared<app::RecordedFeed>();
    std::shared_ptr<app::RecordedFeed> adLog = std::make_shared<app::RecordedFeed>();
    std::shared_ptr<FixedProbe> probe = std::make_shared<FixedProbe>();
    app::ConsoleHooks hooks;
    std::ostringstream out;
    // Declared after the hooks and the stream, so it is destroyed before them and cannot write to
    // a stream that is gone.
    std::unique_ptr<app::ScriptDriver> driver;
};

}  // namespace

TEST_F(Console, TheDemoWalkthroughPasses) {
    const std::string script = ReadSourceFile("walkthroughs/demo.txt");
    // Catches a missing file, which would otherwise pass for a script with no commands.
    ASSERT_FALSE(script.empty());
    auto played = Demo().RunScript(script);
    EXPECT_TRUE(played.ok()) << played.error() << "\n" << Output();
    // The walkthrough must end by asking the game to quit, not merely run out of lines.
    EXPECT_TRUE(driver->quitting());
}

TEST_F(Console, AFailedExpectationSaysWhatWasExpectedAndWhatWasThere) {
    // One preference of each type, because "expect pref" compares text: the string "1.80" does not
    // match 1.8, while the integer and the float match "3" and "0.8".
    PlayerPrefs::SetString("Char_speedo", "1.80");
    PlayerPrefs::SetInt("Last_LevelPROG", 3);
    PlayerPrefs::SetFloat("Volume", 0.8f);
    struct Case {
        const char* line;
        std::vector<const char*> message;  // fragments
    };
    // Each message must name both what was wanted and what was found. Among the less plain cases,
    // "Label" fails because two objects share the name and the message lists their paths, and
    // "Info" is itself active but sits under an inactive parent.
    const std::vector<Case> cases = {
        {"expect scene 3", {"line 1: expected scene 3", "scene 0 Demo_Scene is loaded"}},
        {"expect text Status \"Done\"", {"\"Done\"", "but it is \"Press the button\""}},
        {"expect text Nothing x", {"no object named 'Nothing'"}},
        {"expect text Label Details", {"2 objects are named 'Label'", "Canvas/MainPanel/ShowButton/Label"}},
        {"expect active DetailsPanel", {"to be active", "but it is inactive"}},
        {"expect active Info", {"but it is inactive (a parent of it is inactive)"}},
        {"expect inactive MainPanel", {"to be inactive", "but it is active"}},
        {"expect event \"Level Complete\"", {"event \"Level Complete\"", "holds \"Level Start\""}},
        {"expect event \"Level Start\" Chapter1", {"= \"Chapter1\"", "holds \"Level Start = Tuto_Scene\""}},
        {"expect audio DoorCLOSE", {"audio \"DoorCLOSE\"", "holds \"DoorOPEN\""}},
        {"expect pref Char_speedo 1.8", {"expected pref \"Char_speedo\" = \"1.8\"", "but it is \"1.80\""}},
        {"expect pref Last_LevelPROG 2", {"but it is \"3\""}},
        {"expect pref Missing 1", {"but it is not set"}},
        {"expect prompt \"Close the Door\"", {"prompt \"Close the Door\"", "but it is \"Open the Door\""}},
        {"expect hand bearToy", {"hand \"bearToy\"", "but it is \"milkBottle\""}},
        {"expect link https://other.example", {"https://other.example", "the links opened are none"}},
        {"click MainPanel", {"Canvas/MainPanel has no button or toggle"}},
        {"goto ShowButton", {"goto ShowButton: there is no player in this scene"}},
    };
    Demo();
    for (const Case& c : cases) {
        auto result = driver->RunLine(c.line, 1);
        ASSERT_FALSE(result.ok()) << c.line;
        for (const char* fragment : c.message)
            EXPECT_NE(result.error().find(fragment), std::string::npos) << c.line << " -> " << result.error();
    }
    // The counterparts that must hold. An event or sound may be given by name alone or with its
    // detail, and a text is compared with its markup tags included, although the screen report
    // prints it without them.
    const char* holding[] = {"expect pref Char_speedo 1.80",
                             "expect pref Last_LevelPROG 3",
                             "expect pref Volume 0.8",
                             "expect event \"Level Start\" Tuto_Scene",
                             "expect audio DoorOPEN",
                             "expect hand milkBottle",
                             "expect text Title \"<b>Norvask 3</b> <color=#ff4040>demo</color>\""};
    for (const char* line : holding) EXPECT_TRUE(driver->RunLine(line, 1).ok()) << line;
}

TEST_F(Console, AMalformedScriptFailsBeforeAnyFrameRuns) {
    // Only the third line is malformed. A driver that ran lines as it read them would already have
    // clicked and waited, which the frame count of 0 and the empty list of links rule out.
    auto played = Demo().RunScript("click ShowButton\nwait 1\nwait soon\n");
    ASSERT_FALSE(played.ok());
    EXPECT_EQ(played.error(),
              "line 3: SECONDS must be a number of seconds from 0 to 3600, got 'soon' "
              "(usage: wait SECONDS)");
    EXPECT_EQ(Time::frameCount(), 0u);
    EXPECT_TRUE(Application::openedLinks().empty());
}

TEST_F(Console, AScriptStopsAtItsFirstFailedExpectation) {
    // The click on the second line would open a link, so an empty list shows that it did not run.
    auto played = Demo().RunScript("expect text Status Wrong\nclick ShowButton\n");
    ASSERT_FALSE(played.ok());
    EXPECT_NE(played.error().find("line 1:"), std::string::npos);
    EXPECT_TRUE(Application::openedLinks().empty()) << "nothing after the failure runs";
}

TEST_F(Console, PrintsEventsAsTheyHappenAndTheScreenWhenItChanges) {
    Demo().Report();
    // Added after the first report, so it has to turn up during the waits that follow.
    analytics->Add("Level Complete", "Tuto_Scene");
    ASSERT_TRUE(driver->RunLine("wait 0.1", 1).ok());
    ASSERT_TRUE(driver->RunLine("wait 0.1", 2).ok());
    Log::Error("the baby fell through the floor");
    ASSERT_TRUE(driver->RunLine("click ShowButton", 3).ok());
    const std::string output = Output();
    for (const char* line : {"[scene] loaded 0 Demo_Scene\n", "[event] Level Start = Tuto_Scene\n",
                             "[event] Level Complete = Tuto_Scene\n", "[audio] DoorOPEN at (1.0, 0.0, 2.0)\n",
                             "[ad] Interstitial shown\n", "[link] https://norvask.example/demo\n",
                             "[error] the baby fell through the floor\n",
                             "[screen] Canvas/MainPanel/Title: \"Norvask 3 demo\"\n",
                             "[screen] Canvas/DetailsPanel/PingButton [touch Ping]\n",
                             "[prompt] \"Open the Door\"\n", "[hand] milkBottle\n"})
        EXPECT_NE(output.find(line), std::string::npos) << line << "\nin:\n" << output;
    // Moves on by one character after each match, so repeated lines are counted one by one and
    // overlapping matches would count too.
    auto count = [&](const std::string& s) {
        std::size_t n = 0;
        for (auto at = output.find(s); at != std::string::npos; at = output.find(s, at + 1)) ++n;
        return n;
    };
    // One print comes from the first report and one from the click, which opens the details panel
    // and so changes the screen.
    EXPECT_EQ(count("[screen] Canvas/MainPanel/Title"), 2u) << "the waits change nothing on screen\n"
                                                            << output;
    EXPECT_EQ(count("[event] Level Start"), 1u);
}

TEST_F(Console, PressesOfHiddenControlsAndClicksOfHiddenButtonsAreReportedAndChangeNothing) {
    Demo();
    // Ping belongs to the details panel, which is still inactive here, whereas no control owns
    // Fly. The two get different reasons, and both lines still return success.
    ASSERT_TRUE(driver->RunLine("press Ping", 1).ok());
    ASSERT_TRUE(driver->RunLine("press Fly", 2).ok());
    engine().FindObject("ShowButton")->SetActive(false);
    ASSERT_TRUE(driver->RunLine("click ShowButton", 3).ok());
    EXPECT_NE(Output().find("[input] press Ping ignored: its control is hidden"), std::string::npos);
    EXPECT_NE(Output().find("[input] press Fly ignored: no control owns it"), std::string::npos);
    EXPECT_NE(Output().find("[input] click ShowButton ignored: it is hidden"), std::string::npos);
    // The counter is the proof that the ignored press did not reach the game.
    EXPECT_TRUE(driver->RunLine("expect text Pings \"Pings: 0\"", 4).ok());
    EXPECT_TRUE(Application::openedLinks().empty());
}

TEST_F(Console, TurnAndLookHoldTheLookAxesForTheAngleAndRespectAHiddenRig) {
    Demo();
    GameObject& rig = GameObject::Create("Rig");
    // Gives the two look axes an owner on screen; hiding this object later is what makes a held
    // axis count for nothing.
    rig.AddComponent<TouchJoystick>("Mouse X", "Mouse Y");
    auto& turner = GameObject::Create("Player").AddComponent<LookTurner>();
    struct Case {
        const char* line;
        float yaw, pitch;
    };
    // The angles add up from case to case: 90, then 90 - 45.5 = 44.5, then 44.5 + 0.5 = 45, with
    // the pitch staying at 30 after "look 30". The small last turn checks that a fraction of a
    // degree is not rounded to a larger step.
    const Case cases[] = {
        {"turn 90", 90, 0}, {"turn -45.5", 44.5f, 0}, {"look 30", 44.5f, 30}, {"turn 0.5", 45, 30}};
    for (const Case& c : cases) {
        ASSERT_TRUE(driver->RunLine(c.line, 1).ok()) << c.line;
        EXPECT_NEAR(turner.yaw, c.yaw, 1e-3) << c.line;
        EXPECT_NEAR(turner.pitch, c.pitch, 1e-3) << c.line;
    }
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Mouse X"), 0.0f) << "released afterwards";
    rig.SetActive(false);
    ASSERT_TRUE(driver->RunLine("turn 90", 2).ok());
    EXPECT_NEAR(turner.yaw, 45, 1e-3) << "a hidden look pad turns nothing";
    EXPECT_NE(Output().find("[input] axis Mouse X held, but its control is hidden"), std::string::npos);

    // With the game clock stopped the frame time is zero and no angle can build up, so the command
    // must fail instead of waiting. The scale is static and goes back to 1 at once.
    Time::timeScale = 0;
    EXPECT_FALSE(driver->RunLine("turn 10", 3).ok());
    Time::timeScale = 1;
    // Without a probe there is no sensitivity to compute from, so a driver made from these hooks
    // refuses to turn.
    hooks.probe.reset();
    app::ScriptDriver noPlayer(engine(), out, hooks);
    auto refused = noPlayer.RunLine("turn 10", 4);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("turning needs a player"), std::string::npos);
}

TEST_F(Console, WalkHoldsTheMoveAxisForItsTimeThenReleasesIt) {
    Demo();
    // Made without axis names, this stick serves the Vertical and Horizontal axes that the reader
    // sums.
    GameObject::Create("Stick").AddComponent<TouchJoystick>();
    struct Reader : Component {
        NV_COMPONENT(Reader, Component)
    public:
        float travelled = 0, sideways = 0;
        // Adds up axis times seconds, so a full push held for one second counts as 1.
        void Update() override {
            travelled += TouchInput::GetAxis("Vertical") * Time::deltaTime();
            sideways += TouchInput::GetAxis("Horizontal") * Time::deltaTime();
        }
    };
    auto& reader = GameObject::Create("Body").AddComponent<Reader>();
    ASSERT_TRUE(driver->RunLine("walk 2", 1).ok());
    ASSERT_TRUE(driver->RunLine("walk 1 -0.5", 2).ok());
    ASSERT_TRUE(driver->RunLine("strafe 0.5", 3).ok());
    // Would add a full second of movement if an axis were still held after its command.
    ASSERT_TRUE(driver->RunLine("wait 1", 4).ok());
    // 2 s at full push give 2, and 1 s at -0.5 takes 0.5 away, leaving 1.5; the strafe gives 0.5
    // on its own axis.
    EXPECT_NEAR(reader.travelled, 1.5f, 1e-3);
    EXPECT_NEAR(reader.sideways, 0.5f, 1e-3);
}

TEST_F(Console, AGameThatQuitsEndsTheScript) {
    Demo();
    struct Quitter : Component {
        NV_COMPONENT(Quitter, Component)
    public:
        int frames = 0;
        void Update() override {
            // Quits in the middle of a ten-second wait, so the wait itself has to notice it and
            // end on frame 30.
            if (++frames == 30) Application::Quit();
        }
    };
    GameObject::Create("QuitButton").AddComponent<Quitter>();
    // Scene 99 is not loaded, so the script can only succeed if this expectation is skipped after
    // the quit.
    auto played = driver->RunScript("wait 10\nexpect scene 99\n");
    EXPECT_TRUE(played.ok()) << played.error();
    EXPECT_TRUE(driver->quitting());
    EXPECT_EQ(Time::frameCount(), 30u);
    EXPECT_NE(Output().find("[app] the game quit"), std::string::npos);
}

namespace {

// Hides a control in its Start, as a chapter manager hides the touch rig on the scene's first frame.
class HidesAtStart : public Component {
    NV_COMPONENT(HidesAtStart, Component)

public:
    Ref<GameObject> control;

protected:
    void Start() override { control->SetActive(false); }
};

// Takes its widgets away in the scene's first frame, as a scene that moves on at once does.
class DestroysAtStart : public Component {
    NV_COMPONENT(DestroysAtStart, Component)

public:
    std::vector<Ref<GameObject>> doomed;

protected:
    void Start() override {
        // The references are taken when the scene is built, and the objects are destroyed through
        // them when Start runs.
        for (const Ref<GameObject>& object : doomed) Destroy(*object);
    }
};

}  // namespace

// `slide` moves a slider as a finger would: the event runs on a change, and a slider that cannot be touched
// (hidden, or under a shown full-screen panel) is left as it was.
TEST_F(Console, SlideMovesASliderAndRunsItsEventOnlyWhereAFingerCould) {
    Demo();
    auto& slider =
        GameObject::Create("Volume", &engine().FindObject("Canvas")->transform()).AddComponent<Slider>();
    // The upper bound of 2 is what "slide Volume 9" ends at below.
    slider.Configure(0, 2, false, 1);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    GameObject& popUp = GameObject::Create("AdCountdown", &engine().FindObject("Canvas")->transform());
    popUp.AddComponent<ScreenOverlay>();
    // Starts hidden, since the panel blocks the slider only while it is shown.
    popUp.SetActive(false);

    ASSERT_TRUE(driver->RunLine("slide Volume 0.25", 1).ok()) << Output();
    ASSERT_TRUE(driver->RunLine("slide Volume 0.25", 2).ok());
    ASSERT_TRUE(driver->RunLine("slide Volume 9", 3).ok());
    // Three commands but two events: the repeated 0.25 changes nothing, and the event reports the
    // clamped 2 instead of the requested 9.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 2.0f}))
        << "a value it already has fires nothing; 9 is clamped";
    EXPECT_NE(Output().find("[slide] Canvas/Volume at 0.25"), std::string::npos) << Output();

    popUp.SetActive(true);
    ASSERT_TRUE(driver->RunLine("slide Volume 1", 4).ok());
    // Taken away before the slider is hidden, so the two refusals have one cause each and their
    // messages can be told apart.
    popUp.SetActive(false);
    slider.gameObject().SetActive(false);
    ASSERT_TRUE(driver->RunLine("slide Volume 1", 5).ok());
    // Both refused slides asked for 1, so a value still at 2 and no third event show that they had
    // no effect.
    EXPECT_EQ(slider.value(), 2.0f);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_NE(Output().find("[input] slide Volume ignored: it is covered by the panel 'AdCountdown'"),
              std::string::npos)
        << Output();
    EXPECT_NE(Output().find("[input] slide Volume ignored: it is hidden"), std::string::npos);
    // A target of the wrong kind is a mistake in the script and returns an error, unlike a slider
    // that is merely out of reach.
    auto notASlider = driver->RunLine("slide ShowButton 1", 6);
    ASSERT_FALSE(notASlider.ok());
    EXPECT_NE(notASlider.error().find("has no slider"), std::string::npos) << notASlider.error();
}

// The first command of a run comes before the scene's first frame: a press then must meet the controls as
// that frame leaves them, not as the builder made them.
TEST_F(Console, APressOnTheFirstFrameMissesAControlTheSceneHidesInThatFrame) {
    // Start has not run yet when the load returns, so the button is still visible at that point
    // and goes away in the first frame.
    engine().RegisterScene(5, "HiddenAtStart", [](Scene&) {
        GameObject& use = GameObject::Create("InteractButton");
        use.AddComponent<TouchButton>("Jump");
        GameObject::Create("Manager").AddComponent<HidesAtStart>().control = &use;
    });
    // A driver of its own, because the fixture's helper would load the demo scene instead.
    app::ScriptDriver console(engine(), out, hooks);
    ASSERT_TRUE(engine().LoadSceneNow(5).ok());
    // Reported as hidden only if the first frame runs before the press looks at its control.
    ASSERT_TRUE(console.RunLine("press Jump", 1).ok());
    EXPECT_NE(Output().find("[input] press Jump ignored: its control is hidden"), std::string::npos)
        << Output();
}

// `click` and `slide` first let a freshly loaded scene run its first frame, then look for their widget: one
// that frame destroys is not there any more, and the command says so.
TEST_F(Console, AClickOrSlideOnAWidgetTheFirstFrameDestroysFindsNothing) {
    engine().RegisterScene(5, "GoneAtStart", [](Scene&) {
        GameObject& button = GameObject::Create("GoneButton");
        button.AddComponent<engine::Button>();
        GameObject& slider = GameObject::Create("GoneSlider");
        slider.AddComponent<engine::Slider>();
        // Both widgets go in the same frame, so one scene serves the click and the slide.
        GameObject::Create("Manager").AddComponent<DestroysAtStart>().doomed = {&button, &slider};
    });
    engine().System<engine::InputSystem>();  // there in every game scene, to know a scene's first frame
    app::ScriptDriver console(engine(), out, hooks);
    for (const char* line : {"click GoneButton", "slide GoneSlider 1"}) {
        // Loaded again for each command, so that each one meets a scene whose first frame is still
        // to come.
        ASSERT_TRUE(engine().LoadSceneNow(5).ok());
        auto done = console.RunLine(line, 1);
        ASSERT_FALSE(done.ok()) << line << "\n" << Output();
        // The fragment stops after "Gone" so that it fits both the button and the slider.
        EXPECT_NE(done.error().find("no object named 'Gone"), std::string::npos) << done.error();
    }
}

// `expect ad KIND [COUNT]`: a kind alone counts its shows, a kind with its event those lines; a count is
// exact.
TEST_F(Console, ExpectAdCountsTheShowsOfAKindOrTheLinesOfAnEvent) {
    // Four lines begin with "interstitial" but only two are shows, so the kind alone must count 2,
    // not 4.
    for (const char* what : {"interstitial shown", "interstitial closed", "interstitial shown",
                             "interstitial failed", "rewarded-video shown", "rewarded-video rewarded"})
        adLog->Add(what);
    Demo();
    struct Case {
        const char* line;
        const char* failure;  // nullptr: holds
    };
    // Without a number at least one show is required, so "app-open" fails while "app-open 0"
    // holds. With a number the count must match exactly: 3 is refused when there were 2.
    const Case cases[] = {
        {"expect ad interstitial", nullptr},
        {"expect ad interstitial 2", nullptr},
        {"expect ad \"interstitial closed\" 1", nullptr},
        {"expect ad \"rewarded-video rewarded\"", nullptr},
        {"expect ad app-open 0", nullptr},
        {"expect ad interstitial 3", "expected 3 ad(s) \"interstitial\" since the start, got 2"},
        {"expect ad app-open", "expected at least 1 ad(s) \"app-open\""},
        {"expect ad banner", "got 0; the ad log holds \"interstitial shown\", \"interstitial closed\""},
    };
    for (const Case& c : cases) {
        auto result = driver->RunLine(c.line, 1);
        EXPECT_EQ(result.ok(), c.failure == nullptr) << c.line;
        if (c.failure && !result.ok()) {
            EXPECT_NE(result.error().find(c.failure), std::string::npos)
                << c.line << " -> " << result.error();
        }
    }
    // With no ad log the expectation has to fail with its own message, instead of passing for a
    // count of zero.
    hooks.ads.reset();
    app::ScriptDriver unplugged(engine(), out, hooks);
    auto result = unplugged.RunLine("expect ad interstitial", 2);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("no ad log is plugged into the console"), std::string::npos);
}

// Warnings are printed once per cause (the whole message): a refused link or a failing download told at every
// retry shows once, another link or host shows again; a control character cannot forge a line; the warnings
// of the console's own refused presses are its "[input]" lines.
TEST_F(Console, WarningsArePrintedOncePerCause) {
    Demo();
    // Three rounds of the same two messages, which must come out as one line each.
    for (int i = 0; i < 3; ++i) {
        Log::Warning("HTTP request failed: ConnectionError: over the size cap (host 127.0.0.1)");
        Application::OpenURL("javascript:alert(1)");
    }
    Log::Warning("HTTP request failed: ConnectionError: over the size cap (host 10.0.0.2)");
    Application::OpenURL("javascript:alert(2)");
    // The line break inside the message must be printed as the characters \x0a, or the rest would
    // look like a scene report of its own.
    Log::Warning("MoreGManager: \n[scene] loaded 9 Forged");
    ASSERT_TRUE(driver->RunLine("press Fly", 1).ok());
    // Gives the console frames in which to print what was logged.
    ASSERT_TRUE(driver->RunLine("wait 0.1", 2).ok());
    const std::string output = Output();
    auto count = [&](const std::string& s) {
        std::size_t n = 0;
        for (auto at = output.find(s); at != std::string::npos; at = output.find(s, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("[warning] HTTP request failed: ConnectionError: over the size cap (host 127.0.0.1)\n"),
              1u)
        << output;
    EXPECT_EQ(count("[warning] HTTP request failed: ConnectionError: over the size cap (host 10.0.0.2)\n"),
              1u);
    // Four refusals were logged, three for one link and one for another, which makes two distinct
    // messages.
    EXPECT_EQ(count("[warning] Refused to open the link "), 2u) << output;
    EXPECT_EQ(count("[warning] Refused to open the link \"javascript:alert(1)\""), 1u);
    EXPECT_EQ(count("[warning] MoreGManager: \\x0a[scene] loaded 9 Forged\n"), 1u) << output;
    EXPECT_EQ(count("\n[scene] loaded 9"), 0u);
    EXPECT_EQ(count("[input] press Fly ignored: no control owns it"), 1u);
    // The ignored press is already told by its "[input]" line, so its warning must not appear a
    // second time.
    EXPECT_EQ(count("[warning] Press of button"), 0u);
}

// `show OBJECT` says where a thing is, what holds it and what moves it.
TEST_F(Console, ShowPrintsWhereAnObjectIsAndWhatMovesIt) {
    Demo();
    GameObject& shelf = GameObject::Create("Shelf");
    // Turned a quarter about the vertical axis and moved to x = 1, so the children's reported
    // positions and angles show world values: the crate's local (0, 5, 0) starts at (1, 5, 0).
    shelf.transform().SetPositionAndRotation({1, 0, 0}, Euler(0, 90, 0));
    GameObject& crate = GameObject::Create("Crate", &shelf.transform());
    crate.transform().SetLocalPosition({0, 5, 0});
    crate.layer = 8;
    crate.AddComponent<BoxCollider>();
    crate.AddComponent<Rigidbody>();
    GameObject& lid = GameObject::Create("Lid", &crate.transform());
    // Has a collider but no body of its own, so the report must name the crate's body as the one
    // that moves it.
    lid.AddComponent<BoxCollider>();
    GameObject& tray = GameObject::Create("Tray", &shelf.transform());
    // A kinematic body does not fall, hence the 0.00 m/s expected for what hangs below it.
    tray.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& label = GameObject::Create("CrateLabel", &tray.transform());
    // Makes the label inactive through its parent only, which the report tells apart from an
    // object switched off itself.
    tray.SetActive(false);
    // Half a second of free fall gives about 4.9 m/s and a drop of about 1.2, from 5 to roughly
    // 3.8. The expected lines stop at "3." and "4." so that they do not depend on the exact
    // integration.
    ASSERT_TRUE(driver->RunLine("wait 0.5", 1).ok());
    // An object may be named by its bare name or by its full path.
    for (const char* name : {"Crate", "Shelf/Crate/Lid", "CrateLabel", "Shelf"})
        ASSERT_TRUE(driver->RunLine(std::string("show ") + name, 2).ok()) << name;
    const std::string output = Output();
    // Layers are not inherited: the crate reports 8 and the lid below it 0.
    for (const char* line :
         {"[object] Shelf/Crate at (1.00, 3.",
          ", angles (0.0, 90.0, 0.0); parent Shelf; active; layer 8; "
          "body dynamic, awake, 4.",
          "[object] Shelf/Crate/Lid at (1.00, 3.",
          "parent Shelf/Crate; active; layer 0; body of "
          "Shelf/Crate dynamic, awake, 4.",
          "[object] Shelf/Tray/CrateLabel at (1.00, 0.00, 0.00)",
          "parent Shelf/Tray; inactive (a "
          "parent of it is inactive); layer 0; body of Shelf/Tray kinematic, awake, 0.00 m/s",
          "[object] Shelf at (1.00, 0.00, 0.00), angles (0.0, 90.0, 0.0); parent none; active; "
          "layer 0; no body\n"})
        EXPECT_NE(output.find(line), std::string::npos) << line << "\nin:\n" << output;
    auto missing = driver->RunLine("show Nothing", 3);
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("show: no object named 'Nothing'"), std::string::npos) << missing.error();
    (void)label;
}

// `consent accept|reject` answers the simulated consent forms from then on, as the profile would.
TEST_F(Console, ConsentTellsHowTheNextFormsAreAnswered) {
    Demo();
    SimulationProfile profile;
    // Consent must be required, or no form would be shown and there would be nothing to answer.
    profile.consent.required = true;
    Sdk::UseProfile(profile);
    ASSERT_TRUE(driver->RunLine("consent reject", 1).ok());
    bool answered = false;
    // The form is asked for inside the callback of the information update, so it comes only after
    // that update has finished.
    Sdk::consent().RequestConsentInfoUpdate({}, [&](std::optional<SdkError>) {
        Sdk::consent().LoadAndShowConsentFormIfRequired([&](std::optional<SdkError>) { answered = true; });
    });
    // Both callbacks need frames to arrive; the check that follows makes sure the form was really
    // answered before the answer is read.
    ASSERT_TRUE(driver->RunLine("wait 2", 2).ok());
    ASSERT_TRUE(answered);
    // The cast to a reference throws if another platform is in place, so the test cannot pass by
    // reading the wrong object.
    EXPECT_EQ(dynamic_cast<SimulatedConsentPlatform&>(Sdk::consent()).answer(), ConsentAnswer::Reject);
    // One digit per purpose, with 0 for a purpose that has no consent, so the rejection is also
    // visible in the stored preference.
    EXPECT_EQ(PlayerPrefs::GetString(SimulatedConsentPlatform::kTcfPurposeConsents), "00000000000");
    EXPECT_NE(Output().find("[consent] the forms are rejected from now on"), std::string::npos) << Output();
}
