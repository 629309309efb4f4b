/*
 * Pins down the order in which the engine calls systems and components through frames, pauses,
 * scene loads and changes of activity. Probes and the phase system write to one shared journal, so
 * their entries interleave in call order and a test can compare the whole sequence. Clearing the
 * journal drops what the set-up wrote, so the next expectation covers only the steps after it.
 * Creation and activation call Awake and OnEnable at once, whereas Start and Update need a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "tests/core/Probe.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using core_tests::Journal;
using core_tests::Probe;
using ::testing::ElementsAre;

namespace {

class PhaseSystem : public EngineSystem {
public:
    // Must be set before the first frame, because the phase methods use it without a null check.
    Journal* journal = nullptr;
    void BeginFrame() override { journal->push_back("input"); }
    void FixedStep(float) override { journal->push_back("physics"); }
    void Animate() override { journal->push_back("tweens"); }
    void Pump() override { journal->push_back("pump"); }
};

// Records the phases of a frame from inside the game: its routine and its delayed call.
class PhaseProbe : public Probe {
    NV_COMPONENT(PhaseProbe, Probe)

public:
    using Probe::Probe;

protected:
    // The base call notes "Start" first. The routine then runs to its first wait without a note,
    // and the zero-delay call falls due later in the same frame, after Update.
    void Start() override {
        Probe::Start();
        StartRoutine(Loop());
        Invoke("Ping", 0.0f);
    }
    // The wait comes before the note, so the first "routine" appears one frame after Start.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
        }
    }
};

class Lifecycle : protected core_tests::WithJournal, public testing_support::EngineTest {};

// A phase probe that also waits 5 s of real time and 1 s of game time, and hears the application's messages.
class BackgroundProbe : public PhaseProbe {
    NV_COMPONENT(BackgroundProbe, PhaseProbe)

public:
    using PhaseProbe::PhaseProbe;

protected:
    // Both waits begin in the frame that runs Start. A pause of ten seconds therefore covers the 5
    // s of real time but adds nothing to the 1 s of game time.
    void Start() override {
        PhaseProbe::Start();
        StartRoutine(Wait(RealSeconds(5), "5 s real"));
        StartRoutine(Wait(Seconds(1), "1 s game"));
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
    // A template, because the two waits have different types. The awaitable is taken by value and
    // so lives in the coroutine's own frame; what is only a pointer and must stay valid until the
    // wait ends, as a string literal does.
    template <class Awaitable>
    Routine Wait(Awaitable wait, const char* what) {
        co_await wait;
        Note(std::string(what) + " over");
    }
};

}  // namespace

TEST_F(Lifecycle, FrameRunsItsPhasesInOrder) {
    engine().System<PhaseSystem>().journal = &j;
    auto& o = GameObject::Create("A");
    o.AddComponent<PhaseProbe>(&j);
    j.clear();  // Awake and OnEnable ran at creation
    // 1/50 s frames: exactly one physics step each.
    Step(1, 0.02f);
    // Marking does not stop the routine: it still gets its turn in the next frame, though Update
    // does not. OnDisable and OnDestroy then close that frame, after the pump.
    Destroy(o);
    Step(1, 0.02f);
    // An object marked for destruction gets no more Update calls; it goes at the end of the frame.
    EXPECT_THAT(j, ElementsAre("input", "Start", "physics", "Update", "Ping", "tweens", "pump",  //
                               "input", "physics", "routine", "tweens", "pump", "OnDisable", "OnDestroy"));
}

// A phone runs no frame of an application in the background: nothing of the game moves while it is away, but
// real time and the wall clock pass, and what fell due on real time meanwhile runs in the first frame back.
TEST_F(Lifecycle, APausedApplicationRunsNoFrameWhileRealTimeGoesOn) {
    engine().System<PhaseSystem>().journal = &j;
    GameObject::Create("A").AddComponent<BackgroundProbe>(&j);
    // One half-second frame runs Start, so both waits are pending before the pause.
    Step(1, 0.5f);
    const double gameTime = Time::time();
    const double unscaledTime = Time::unscaledTime();
    const std::uint64_t frames = Time::frameCount();
    const double wallClock = WallClock::UnixSeconds();
    j.clear();
    engine().SetApplicationPaused(true);
    Step(600, 1.0f / 60);  // ten seconds away
    EXPECT_THAT(j, ElementsAre("pause")) << "no input, physics, update, routine, delayed call, tween or pump";
    // Compared exactly, not within a tolerance: no delta at all may be added while paused.
    EXPECT_EQ(Time::time(), gameTime);
    EXPECT_EQ(Time::unscaledTime(), unscaledTime);
    EXPECT_EQ(Time::frameCount(), frames);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    // 0.5 s from the frame before the pause plus 600 / 60 = 10 s away.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 10.5, 1e-3);
    EXPECT_NEAR(WallClock::UnixSeconds() - wallClock, 10, 1e-3);
    j.clear();
    engine().SetApplicationPaused(false);
    // 0.04 s is two physics steps of 0.02 s, so the journal holds "physics" twice. The ten seconds
    // away are not caught up in physics steps.
    Step(1, 0.04f);
    EXPECT_THAT(j, ElementsAre("resume", "input", "physics", "physics", "Update", "routine", "5 s real over",
                               "tweens", "pump"))
        << "the real-time wait fell due while away; the game-time wait goes on from where it stood";
    EXPECT_NEAR(Time::time(), gameTime + 0.04, 1e-6);

    j.clear();
    engine().SetApplicationPaused(true);
    // The application is still paused here, so the quit has to arrive although no frame phase
    // runs.
    Application::Quit();
    Step();
    EXPECT_THAT(j, ElementsAre("pause", "quit")) << "a quit still reaches the components";
}

TEST_F(Lifecycle, LoadedSceneAwakensEverythingBeforeAnyStartAndDefersInactiveObjects) {
    engine().RegisterScene(3, "Three", [&](Scene&) {
        GameObject::Create("A").AddComponent<Probe>(&j, "A");
        auto& hidden = GameObject::Create("Hidden");
        // Deactivated before its component is added and its child created, so neither H nor B
        // wakes with the scene.
        hidden.SetActive(false);
        hidden.AddComponent<Probe>(&j, "H");
        auto& b = GameObject::Create("B", &hidden.transform());
        b.AddComponent<Probe>(&j, "B");
        GameObject::Create("C").AddComponent<Probe>(&j, "C");
        EXPECT_TRUE(j.empty()) << "nothing is called while the scene is being built";
    });
    SceneManager::LoadScene(3);
    EXPECT_TRUE(j.empty()) << "a load completes in the next frame";
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 3);
    // Awake and OnEnable run in pairs, object by object. Only when the whole scene is awake do the
    // Start calls follow, then the updates, all within the one frame that completes the load.
    EXPECT_THAT(j, ElementsAre("A.Awake", "A.OnEnable", "C.Awake", "C.OnEnable", "A.Start", "C.Start",
                               "A.Update", "C.Update"));
    j.clear();
    engine().FindObject("Hidden")->SetActive(true);
    // Activation wakes the objects at once, parent before child, with no frame in between; their
    // Start waits for the next Step.
    EXPECT_THAT(j, ElementsAre("H.Awake", "H.OnEnable", "B.Awake", "B.OnEnable"));
    j.clear();
    Step();
    // Updates follow the order of creation, not of waking: H and B woke last but still come before
    // C.
    EXPECT_THAT(j, ElementsAre("H.Start", "B.Start", "A.Update", "H.Update", "B.Update", "C.Update"));
}

TEST_F(Lifecycle, DisabledComponentKeepsItsRoutinesAndGetsNoUpdate) {
    auto& p = GameObject::Create("A").AddComponent<Probe>(&j);
    int ticks = 0;
    struct Ticker {
        // The coroutine keeps a reference to the counter, which is a local of the test body, so no
        // frame may run after the body returns.
        static Routine Run(int& t) {
            for (;;) {
                co_await NextFrame();
                ++t;
            }
        }
    };
    p.StartRoutine(Ticker::Run(ticks));
    Step();
    j.clear();
    p.SetEnabled(false);
    Step(3, 0.02f);
    EXPECT_THAT(j, ElementsAre("OnDisable"));
    // One tick in the frame before disabling and three after it. The segment run by StartRoutine
    // stops at the wait and adds none.
    EXPECT_EQ(ticks, 4);
    p.SetEnabled(true);
    EXPECT_THAT(j, ElementsAre("OnDisable", "OnEnable"));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesItsChildrenAndReactivatingEnablesThem) {
    auto& parent = GameObject::Create("P");
    parent.AddComponent<Probe>(&j, "P");
    auto& child = GameObject::Create("C", &parent.transform());
    child.AddComponent<Probe>(&j, "C");
    j.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent. That is why
    // reactivating the parent is enough to enable it again.
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_THAT(j, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"));
}

TEST_F(Lifecycle, AwakeOfAnActivatedParentSeesItsChildrenActive) {
    struct Counter : Component {
        NV_COMPONENT(Counter, Component)
    public:
        std::size_t children = 0;

    protected:
        // The look-up counts the object's own transform and skips inactive objects, so parent plus
        // active child gives 2. A child activated only after this call would be left out.
        void Awake() override { children = gameObject().GetComponentsInChildren<Transform>().size(); }
    };
    auto& parent = GameObject::Create("Parent");
    // Deactivated before the component is added, which puts Awake off until the whole subtree is
    // switched on.
    parent.SetActive(false);
    GameObject::Create("Child", &parent.transform());
    auto& counter = parent.AddComponent<Counter>();
    parent.SetActive(true);
    EXPECT_EQ(counter.children, 2u) << "the parent and its child are both active when the parent wakes";
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveObjectDeactivates) {
    auto& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    auto& item = GameObject::Create("Item");
    item.AddComponent<Probe>(&j);
    j.clear();
    item.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(item.activeInHierarchy());
    // The item's own active flag stayed set under the hidden parent, so moving it back to the root
    // enables it at once.
    item.transform().SetParent(nullptr);
    EXPECT_THAT(j, ElementsAre("OnDisable", "OnEnable"));
}

TEST_F(Lifecycle, FaultInUpdateIsLoggedAndTheOthersStillRun) {
    struct Faulty : Component {
        NV_COMPONENT(Faulty, Component)
    protected:
        void Update() override { throw std::runtime_error("broken wire"); }
    };
    // Created before the good object, so its update comes first and the exception has a later
    // update to disturb.
    GameObject::Create("Bad").AddComponent<Faulty>();
    GameObject::Create("Good").AddComponent<Probe>(&j);
    j.clear();
    Step();
    EXPECT_TRUE(LoggedError("Bad (Faulty).Update failed: broken wire"));
    EXPECT_THAT(j, ElementsAre("Start", "Update"));
}

TEST_F(Lifecycle, ApplicationEventsReachActiveComponents) {
    struct Listener : Component {
        NV_COMPONENT(Listener, Component)
    public:
        std::vector<std::string> seen;

    protected:
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto& active = GameObject::Create("A").AddComponent<Listener>();
    auto& hiddenObject = GameObject::Create("H");
    auto& hidden = hiddenObject.AddComponent<Listener>();
    // Switched off before the first message, so its list has to stay empty through all four.
    hiddenObject.SetActive(false);
    engine().SetApplicationPaused(true);
    engine().SetApplicationFocus(false);
    engine().SetApplicationPaused(false);
    Application::Quit();
    Step();
    EXPECT_THAT(active.seen, ElementsAre("pause", "blur", "resume", "quit"));
    EXPECT_TRUE(hidden.seen.empty());
    EXPECT_TRUE(engine().quitRequested());
}
