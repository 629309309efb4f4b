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
    static constexpr float kSensitivity = 115;

protected:
    void Update() override {
        yaw += TouchInput::GetAxis("Mouse X") * kSensitivity * Time::deltaTime();
        pitch += TouchInput::GetAxis("Mouse Y") * kSensitivity * Time::deltaTime();
    }
};

class FixedProbe : public app::ScreenProbe {
public:
    std::string prompt() const override { return promptText; }
    std::string hand() const override { return handName; }
    float lookSensitivity() const override { return LookTurner::kSensitivity; }
    std::string promptText = "Open the Door";
    std::string handName = "milkBottle";
};

std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(NORVASK_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Console : public testing_support::EngineTest {
public:
    Console() {
        PlayerPrefs::Reopen();
        scenes::RegisterDemoScene(engine(), 0);
        analytics->Add("Level Start", "Tuto_Scene");
        audio->Add("DoorOPEN", "at (1.0, 0.0, 2.0)");
        ads->Add("Interstitial", "shown");
        hooks = app::ConsoleHooks{analytics, audio, probe, {{"ad", ads}}};
    }
    ~Console() override { PlayerPrefs::Close(); }

    // A driver on the demo scene, loaded as `norvask play` loads it.
    app::ScriptDriver& Demo() {
        driver = std::make_unique<app::ScriptDriver>(engine(), out, hooks);
        EXPECT_TRUE(engine().LoadSceneNow(0).ok());
        return *driver;
    }
    std::string Output() const { return out.str(); }

    std::shared_ptr<app::RecordedFeed> analytics = std::make_shared<app::RecordedFeed>();
    std::shared_ptr<app::RecordedFeed> audio = std::make_shared<app::RecordedFeed>();
    std::shared_ptr<app::RecordedFeed> ads = std::make_shared<app::RecordedFeed>();
    std::shared_ptr<FixedProbe> probe = std::make_shared<FixedProbe>();
    app::ConsoleHooks hooks;
    std::ostringstream out;
    std::unique_ptr<app::ScriptDriver> driver;
};

}  // namespace

TEST_F(Console, TheDemoWalkthroughPasses) {
    const std::string script = ReadSourceFile("walkthroughs/demo.txt");
    ASSERT_FALSE(script.empty());
    auto played = Demo().RunScript(script);
    EXPECT_TRUE(played.ok()) << played.error() << "\n" << Output();
    EXPECT_TRUE(driver->quitting());
}

TEST_F(Console, AFailedExpectationSaysWhatWasExpectedAndWhatWasThere) {
    PlayerPrefs::SetString("Char_speedo", "1.80");
    PlayerPrefs::SetInt("Last_LevelPROG", 3);
    PlayerPrefs::SetFloat("Volume", 0.8f);
    struct Case {
        const char* line;
        std::vector<const char*> message;  // fragments
    };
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
    auto played = Demo().RunScript("click ShowButton\nwait 1\nwait soon\n");
    ASSERT_FALSE(played.ok());
    EXPECT_EQ(played.error(),
              "line 3: SECONDS must be a number of seconds from 0 to 3600, got 'soon' "
              "(usage: wait SECONDS)");
    EXPECT_EQ(Time::frameCount(), 0u);
    EXPECT_TRUE(Application::openedLinks().empty());
}

TEST_F(Console, AScriptStopsAtItsFirstFailedExpectation) {
    auto played = Demo().RunScript("expect text Status Wrong\nclick ShowButton\n");
    ASSERT_FALSE(played.ok());
    EXPECT_NE(played.error().find("line 1:"), std::string::npos);
    EXPECT_TRUE(Application::openedLinks().empty()) << "nothing after the failure runs";
}

TEST_F(Console, PrintsEventsAsTheyHappenAndTheScreenWhenItChanges) {
    Demo().Report();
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
    auto count = [&](const std::string& s) {
        std::size_t n = 0;
        for (auto at = output.find(s); at != std::string::npos; at = output.find(s, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("[screen] Canvas/MainPanel/Title"), 2u) << "the waits change nothing on screen\n"
                                                            << output;
    EXPECT_EQ(count("[event] Level Start"), 1u);
}

TEST_F(Console, PressesOfHiddenControlsAndClicksOfHiddenButtonsAreReportedAndChangeNothing) {
    Demo();
    ASSERT_TRUE(driver->RunLine("press Ping", 1).ok());
    ASSERT_TRUE(driver->RunLine("press Fly", 2).ok());
    engine().FindObject("ShowButton")->SetActive(false);
    ASSERT_TRUE(driver->RunLine("click ShowButton", 3).ok());
    EXPECT_NE(Output().find("[input] press Ping ignored: its control is hidden"), std::string::npos);
    EXPECT_NE(Output().find("[input] press Fly ignored: no control owns it"), std::string::npos);
    EXPECT_NE(Output().find("[input] click ShowButton ignored: it is hidden"), std::string::npos);
    EXPECT_TRUE(driver->RunLine("expect text Pings \"Pings: 0\"", 4).ok());
    EXPECT_TRUE(Application::openedLinks().empty());
}

TEST_F(Console, TurnAndLookHoldTheLookAxesForTheAngleAndRespectAHiddenRig) {
    Demo();
    GameObject& rig = GameObject::Create("Rig");
    rig.AddComponent<TouchJoystick>("Mouse X", "Mouse Y");
    auto& turner = GameObject::Create("Player").AddComponent<LookTurner>();
    struct Case {
        const char* line;
        float yaw, pitch;
    };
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

    Time::timeScale = 0;
    EXPECT_FALSE(driver->RunLine("turn 10", 3).ok());
    Time::timeScale = 1;
    hooks.probe.reset();
    app::ScriptDriver noPlayer(engine(), out, hooks);
    auto refused = noPlayer.RunLine("turn 10", 4);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("turning needs a player"), std::string::npos);
}

TEST_F(Console, WalkHoldsTheMoveAxisForItsTimeThenReleasesIt) {
    Demo();
    GameObject::Create("Stick").AddComponent<TouchJoystick>();
    struct Reader : Component {
        NV_COMPONENT(Reader, Component)
    public:
        float travelled = 0, sideways = 0;
        void Update() override {
            travelled += TouchInput::GetAxis("Vertical") * Time::deltaTime();
            sideways += TouchInput::GetAxis("Horizontal") * Time::deltaTime();
        }
    };
    auto& reader = GameObject::Create("Body").AddComponent<Reader>();
    ASSERT_TRUE(driver->RunLine("walk 2", 1).ok());
    ASSERT_TRUE(driver->RunLine("walk 1 -0.5", 2).ok());
    ASSERT_TRUE(driver->RunLine("strafe 0.5", 3).ok());
    ASSERT_TRUE(driver->RunLine("wait 1", 4).ok());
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
            if (++frames == 30) Application::Quit();
        }
    };
    GameObject::Create("QuitButton").AddComponent<Quitter>();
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
    slider.Configure(0, 2, false, 1);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    GameObject& popUp = GameObject::Create("AdCountdown", &engine().FindObject("Canvas")->transform());
    popUp.AddComponent<ScreenOverlay>();
    popUp.SetActive(false);

    ASSERT_TRUE(driver->RunLine("slide Volume 0.25", 1).ok()) << Output();
    ASSERT_TRUE(driver->RunLine("slide Volume 0.25", 2).ok());
    ASSERT_TRUE(driver->RunLine("slide Volume 9", 3).ok());
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 2.0f}))
        << "a value it already has fires nothing; 9 is clamped";
    EXPECT_NE(Output().find("[slide] Canvas/Volume at 0.25"), std::string::npos) << Output();

    popUp.SetActive(true);
    ASSERT_TRUE(driver->RunLine("slide Volume 1", 4).ok());
    popUp.SetActive(false);
    slider.gameObject().SetActive(false);
    ASSERT_TRUE(driver->RunLine("slide Volume 1", 5).ok());
    EXPECT_EQ(slider.value(), 2.0f);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_NE(Output().find("[input] slide Volume ignored: it is covered by the panel 'AdCountdown'"),
              std::string::npos)
        << Output();
    EXPECT_NE(Output().find("[input] slide Volume ignored: it is hidden"), std::string::npos);
    auto notASlider = driver->RunLine("slide ShowButton 1", 6);
    ASSERT_FALSE(notASlider.ok());
    EXPECT_NE(notASlider.error().find("has no slider"), std::string::npos) << notASlider.error();
}

// The first command of a run comes before the scene's first frame: a press then must meet the controls as
// that frame leaves them, not as the builder made them.
TEST_F(Console, APressOnTheFirstFrameMissesAControlTheSceneHidesInThatFrame) {
    engine().RegisterScene(5, "HiddenAtStart", [](Scene&) {
        GameObject& use = GameObject::Create("InteractButton");
        use.AddComponent<TouchButton>("Jump");
        GameObject::Create("Manager").AddComponent<HidesAtStart>().control = &use;
    });
    app::ScriptDriver console(engine(), out, hooks);
    ASSERT_TRUE(engine().LoadSceneNow(5).ok());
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
        GameObject::Create("Manager").AddComponent<DestroysAtStart>().doomed = {&button, &slider};
    });
    engine().System<engine::InputSystem>();  // there in every game scene, to know a scene's first frame
    app::ScriptDriver console(engine(), out, hooks);
    for (const char* line : {"click GoneButton", "slide GoneSlider 1"}) {
        ASSERT_TRUE(engine().LoadSceneNow(5).ok());
        auto done = console.RunLine(line, 1);
        ASSERT_FALSE(done.ok()) << line << "\n" << Output();
        EXPECT_NE(done.error().find("no object named 'Gone"), std::string::npos) << done.error();
    }
}
