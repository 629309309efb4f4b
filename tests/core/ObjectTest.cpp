/*
 * Covers the lifetime of objects and the ways to reach them: references, deferred destruction,
 * delayed calls, methods bound by name, scene loads, prefabs and look-ups by type. Destroy only
 * marks its target; the removal, and with it the emptying of references, waits for the end of a
 * frame. Delayed calls and scene bindings both resolve a method name against the methods Probe
 * registers, and report an unknown name or a wrong argument as an error instead of calling
 * anything. The static service reference is shared by the whole process, so the fixture empties it
 * after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/core/Probe.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using core_tests::Journal;
using core_tests::Probe;
using ::testing::ElementsAre;

namespace {

class Service : public Component {
    NV_COMPONENT(Service, Component)

public:
    // Static, so it is not tied to any one engine; the first service to wake fills it.
    static inline Ref<Service> instance;
    bool isCopy = false;

protected:
    // MakeSingleton returns false when another service already holds the reference, which marks
    // this one as the copy.
    void Awake() override { isCopy = !MakeSingleton(*this, instance); }
};

// A family for the look-up by type: a declared class, one derived from it, one derived without a declaration
// of its own, and a component that carries an interface.
class Door : public Component {
    NV_COMPONENT(Door, Component)
};
class SlidingDoor : public Door {
    NV_COMPONENT(SlidingDoor, Door)
};
class GarageDoor : public SlidingDoor {};
struct Lockable {
    virtual ~Lockable() = default;
};
class Safe : public Component, public Lockable {
    NV_COMPONENT(Safe, Component)
};

class Objects : protected core_tests::WithJournal, public testing_support::EngineTest {
protected:
    // Runs before the destructors of the base classes, so the reference is emptied ahead of the
    // fixture that owns the engine.
    ~Objects() override { Service::instance.reset(); }
};

}  // namespace

TEST_F(Objects, RefIsEmptyOnlyAfterTheEndOfFrameDestruction) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    Ref<Probe> p(child.AddComponent<Probe>(&j));
    Ref<GameObject> o(parent);
    j.clear();
    // Keeps Update notes out of the journal, so only the calls belonging to destruction remain.
    p->recordUpdates = false;
    Destroy(parent);
    EXPECT_TRUE(p && o) << "still there until the end of the frame";
    Step();
    EXPECT_FALSE(p);
    EXPECT_FALSE(o);
    EXPECT_EQ(p, nullptr);
    // No "Start" appears: the object was marked before its first frame and so was not started.
    // OnDisable and OnDestroy still run, since it had been woken and enabled.
    EXPECT_THAT(j, ElementsAre("OnDisable", "OnDestroy"));
    EXPECT_TRUE(engine().AllObjects().empty());
}

TEST_F(Objects, UsingAnEmptyRefInACallbackIsLoggedNotACrash) {
    struct Reporter : Component {
        NV_COMPONENT(Reporter, Component)
    public:
        Ref<Probe> target;

    protected:
        // The target is left unset, so the arrow operator raises the error before Ping is reached.
        // The engine logs it under the object, component and method names.
        void Update() override { target->Ping(); }
    };
    auto& r = GameObject::Create("Reporter").AddComponent<Reporter>();
    Step();
    EXPECT_TRUE(
        LoggedError("Reporter (Reporter).Update failed: the object was used through an empty reference"));
    (void)r;
}

TEST_F(Objects, DelayedDestroyWaitsForGameTime) {
    auto& o = GameObject::Create("Later");
    Ref<GameObject> ref(o);
    Destroy(o, 0.5f);
    // Default frames last 1/60 s, so 0.5 s is 30 frames: after 29 of them, about 0.483 s, the
    // object must still exist, and the next frame takes it.
    Step(29);
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(Objects, DestroyingOneComponentKeepsTheObject) {
    auto& o = GameObject::Create("O");
    auto& p = o.AddComponent<Probe>(&j);
    Destroy(p);
    Step();
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(o));
    // A transform cannot be removed by itself; the request ends in a logged error.
    Destroy(o.transform());
    Step();
    EXPECT_TRUE(LoggedError("a transform goes only with its object"));
}

TEST_F(Objects, ComponentsIntoAKeptListSkipThoseMarkedForDestruction) {
    auto& o = GameObject::Create("O");
    auto& first = o.AddComponent<Probe>(&j);
    auto& second = o.AddComponent<Probe>(&j);
    // Three stale entries for two components: if the list were only overwritten, a null would
    // remain at the end.
    std::vector<Probe*> found{nullptr, nullptr, nullptr};
    o.GetComponents(found);
    EXPECT_THAT(found, ElementsAre(&first, &second)) << "the list is cleared first";
    Destroy(first);
    o.GetComponents(found);
    EXPECT_THAT(found, ElementsAre(&second)) << "marked in this frame, gone at its end";
}

TEST_F(Objects, InvokeSurvivesDeactivationAndDiesWithItsObject) {
    auto& o = GameObject::Create("O");
    auto& p = o.AddComponent<Probe>(&j);
    p.recordUpdates = false;
    j.clear();
    EXPECT_TRUE(p.Invoke("Ping", 0.5f));
    EXPECT_TRUE(p.IsInvoking("Ping"));
    // Deactivation disables the probe but leaves its pending call in the queue, where it still
    // falls due after 0.5 s.
    o.SetActive(false);
    RunFor(0.5);
    EXPECT_THAT(j, ElementsAre("OnDisable", "Ping"));
    EXPECT_FALSE(p.IsInvoking());

    // A new delayed call is accepted even while the object is inactive.
    EXPECT_TRUE(p.Invoke("Ping", 0.5f));
    Destroy(o);
    RunFor(1.0);
    // The second Ping is dropped with the object. No second OnDisable comes either, because the
    // probe was already disabled when it was destroyed.
    EXPECT_THAT(j, ElementsAre("OnDisable", "Ping", "OnDestroy"));
}

TEST_F(Objects, InvokeCancelAndOrder) {
    auto& p = GameObject::Create("O").AddComponent<Probe>(&j, "P");
    auto& q = GameObject::Create("Q").AddComponent<Probe>(&j, "Q");
    p.recordUpdates = q.recordUpdates = false;
    Step();
    j.clear();
    // Asked for before P's calls, although Q was created second; this tells the order of requests
    // apart from the order of creation.
    q.Invoke("Ping", 0.2f);
    p.Invoke("Ping", 0.1f);
    p.Invoke("Ping", 0.3f);
    // Takes away both of P's pending calls, at 0.1 s and 0.3 s. Q's call has the same name but
    // belongs to another component, so it stays.
    p.CancelInvoke("Ping");
    p.Invoke("Ping", 0.2f);
    RunFor(0.5);
    EXPECT_THAT(j, ElementsAre("Q.Ping", "P.Ping")) << "same due time: in the order they were asked for";
}

TEST_F(Objects, InvokeWaitsForGameTimeAndAFaultyCallIsLogged) {
    auto& p = GameObject::Create("O").AddComponent<Probe>(&j);
    p.recordUpdates = false;
    Step();
    j.clear();
    // With the scale at 0, frames run but game time stands still, so neither call falls due in the
    // whole second.
    Time::timeScale = 0;
    p.Invoke("Ping", 0.1f);
    p.Invoke("Fail", 0.1f);
    RunFor(1.0);
    EXPECT_TRUE(j.empty());
    // Game time moves again, and the 0.1 s delays end within the next 0.2 s. The scale is static,
    // so this also puts it back to its usual value.
    Time::timeScale = 1;
    RunFor(0.2);
    EXPECT_THAT(j, ElementsAre("Ping"));
    // Fail throws from a delayed call; the error goes to the log under the method's name, and the
    // journal holds only the Ping.
    EXPECT_TRUE(LoggedError("O (Probe).Fail failed: on purpose"));
}

TEST_F(Objects, UnknownMethodNameFailsAtBinding) {
    auto& p = GameObject::Create("Door").AddComponent<Probe>();
    // The result holds either a binding or an error text, so the name is checked here, before
    // anything is called.
    auto good = MethodBinding::Create(p, "Ping");
    ASSERT_TRUE(good);
    EXPECT_TRUE(good->Invoke());
    auto bad = MethodBinding::Create(p, "OpenTheDoor");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), "no method 'OpenTheDoor' on Probe of 'Door'");
    // The same check applies to a delayed call: it returns false, logs the reason and queues
    // nothing.
    EXPECT_FALSE(p.Invoke("OpenTheDoor", 0));
    EXPECT_TRUE(LoggedError("Invoke: no method 'OpenTheDoor'"));
    EXPECT_FALSE(p.IsInvoking());
}

TEST_F(Objects, ABindingCarriesItsOneArgumentToTheMethodThatTakesIt) {
    auto& p = GameObject::Create("Door").AddComponent<Probe>(&j);
    // An empty argument means that the binding gives none. The others carry their own type, such
    // as int for -3 and float for 0.25f.
    const struct {
        const char* method;
        MethodArgument argument;
        const char* reached;
    } cases[] = {
        {"Ping", {}, "Ping"},
        {"Flag", true, "Flag(true)"},
        {"Flag", false, "Flag(false)"},
        {"Count", -3, "Count(-3)"},
        {"Scale", 0.25f, "Scale(0.25)"},
        {"Say", "Hush, little one", "Say(Hush, little one)"},
    };
    for (const auto& c : cases) {
        j.clear();
        auto binding = MethodBinding::Create(p, c.method, c.argument);
        // The error text is read only when the assertion fails, which is when the result holds
        // one.
        ASSERT_TRUE(binding) << c.method << ": " << binding.error();
        EXPECT_TRUE(binding->Invoke());
        EXPECT_THAT(j, ElementsAre(c.reached));
    }
}

TEST_F(Objects, ABindingWhoseArgumentTheMethodDoesNotTakeIsRefused) {
    auto& p = GameObject::Create("Door").AddComponent<Probe>(&j);
    p.recordUpdates = false;
    // Lets Start run before the journal is cleared, so a later entry could come only from a call
    // that should have been refused.
    Step();
    j.clear();
    // Types must match exactly, with no conversion: the int 2 is refused where a float is needed,
    // and the text "0.5" is not parsed.
    const struct {
        const char* method;
        MethodArgument argument;
        const char* error;
    } cases[] = {
        {"Scale", "0.5", "method 'Scale' on Probe of 'Door' takes a float, the binding gives a string"},
        {"Scale", 2, "method 'Scale' on Probe of 'Door' takes a float, the binding gives an int"},
        {"Count", true, "method 'Count' on Probe of 'Door' takes an int, the binding gives a bool"},
        {"Flag", {}, "method 'Flag' on Probe of 'Door' takes a bool, the binding gives no argument"},
        {"Ping", 1.0f, "method 'Ping' on Probe of 'Door' takes no argument, the binding gives a float"},
        {"Whisper", "boo", "no method 'Whisper' on Probe of 'Door'"},
    };
    for (const auto& c : cases) {
        auto binding = MethodBinding::Create(p, c.method, c.argument);
        ASSERT_FALSE(binding) << c.method;
        EXPECT_EQ(binding.error(), c.error);
    }
    // A delayed call carries no argument, so it never reaches a method that needs one.
    EXPECT_FALSE(p.Invoke("Scale", 0));
    EXPECT_FALSE(p.IsInvoking());
    RunFor(0.1);
    EXPECT_TRUE(j.empty());
}

TEST_F(Objects, SceneWithMismatchedArgumentsFailsListingThemWithTheUnknownNames) {
    engine().RegisterScene(1, "Good", [](Scene&) { GameObject::Create("Keeper"); });
    engine().RegisterScene(2, "Broken", [](Scene& s) {
        auto& p = GameObject::Create("Door").AddComponent<Probe>();
        // The one good binding of the four. It must not show up in the error, which lists the
        // other three together.
        s.Bind(p, "Scale", 0.5f);
        s.Bind(p, "Scale", std::string("half"));
        s.Bind(p, "OpenTheDoor", 1);
        s.Bind(p, "Say");
    });
    ASSERT_TRUE(engine().LoadSceneNow(1));
    auto result = engine().LoadSceneNow(2);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("'Scale' on Probe of 'Door' takes a float, the binding gives a string"),
              std::string::npos);
    EXPECT_NE(result.error().find("no method 'OpenTheDoor'"), std::string::npos);
    EXPECT_NE(result.error().find("'Say' on Probe of 'Door' takes a string, the binding gives no argument"),
              std::string::npos);
    EXPECT_EQ(result.error().find("gives a float"), std::string::npos) << "the good binding is not listed";
    // The failed load leaves scene 1 active, and the next check shows that the half-built Door is
    // gone too.
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(engine().FindObject("Door"), nullptr);
}

TEST_F(Objects, SceneWithUnknownNamesFailsListingThemAllAndKeepsTheCurrentScene) {
    engine().RegisterScene(1, "Good", [](Scene&) { GameObject::Create("Keeper"); });
    engine().RegisterScene(2, "Broken", [](Scene& s) {
        auto& p = GameObject::Create("Door").AddComponent<Probe>();
        s.Bind(p, "OpenTheDoor");
        // A good name between two bad ones: a check that stopped at the first error would not
        // report the last name.
        s.Bind(p, "Ping");
        s.Bind(p, "CloseTheDoor");
    });
    ASSERT_TRUE(engine().LoadSceneNow(1));
    auto result = engine().LoadSceneNow(2);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("'OpenTheDoor'"), std::string::npos);
    EXPECT_NE(result.error().find("'CloseTheDoor'"), std::string::npos);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_NE(engine().FindObject("Keeper"), nullptr);
    EXPECT_EQ(engine().FindObject("Door"), nullptr);
}

TEST_F(Objects, SingletonSurvivesASceneLoadAndItsCopyDestroysItself) {
    // Both scenes use the same builder, so the second load brings a second service while the first
    // still lives.
    auto build = [](Scene&) { GameObject::Create("Services").AddComponent<Service>(); };
    engine().RegisterScene(0, "First", build);
    engine().RegisterScene(1, "Menu", build);
    ASSERT_TRUE(engine().LoadSceneNow(0));
    Ref<Service> first = Service::instance;
    ASSERT_TRUE(first);
    SceneManager::LoadScene(1);
    // The requested load completes in the first of these frames, where the copy wakes and finds
    // the reference taken. By the end of the second it must be gone.
    Step(2);
    EXPECT_EQ(Service::instance, first);
    // The first service has moved to the persistent scene, which a load does not replace.
    EXPECT_EQ(&first->gameObject().scene(), &engine().persistentScene());
    int services = 0;
    // The comparison adds 1 for each match, over the objects of all scenes including the
    // persistent one.
    for (GameObject* o : engine().AllObjects()) services += o->name == "Services";
    EXPECT_EQ(services, 1) << "the copy of the menu scene is gone";
}

TEST_F(Objects, SceneLoadReplacesTheActiveSceneAndCompletesInALaterFrame) {
    engine().RegisterScene(0, "First",
                           [&](Scene&) { GameObject::Create("Old").AddComponent<Probe>(&j, "old"); });
    engine().RegisterScene(1, "Second",
                           [&](Scene&) { GameObject::Create("New").AddComponent<Probe>(&j, "new"); });
    ASSERT_TRUE(engine().LoadSceneNow(0));
    // Uses up Start and the first Update of the old scene, so the journal then shows only the
    // switch.
    Step();
    j.clear();
    AsyncOperation op = SceneManager::LoadSceneAsync(1);
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    // The old scene is torn down before the new one wakes, and gets no Update in that frame. The
    // new one starts and updates in the same frame.
    EXPECT_THAT(j, ElementsAre("old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable", "new.Start",
                               "new.Update"));
    // No scene is registered under 7, so the load reports failure.
    EXPECT_FALSE(engine().LoadSceneNow(7));
}

TEST_F(Objects, InstantiateBuildsTheTemplateThenAwakensIt) {
    // The builder fills a root it is given. Nothing wakes until it returns, so its components can
    // rely on the finished tree in Awake.
    Prefab prefab{"Ball", [&](GameObject& root) {
                      root.AddComponent<Probe>(&j, "root");
                      GameObject::Create("Shell", &root.transform()).AddComponent<Probe>(&j, "shell");
                      EXPECT_TRUE(j.empty());
                  }};
    auto& holder = GameObject::Create("Holder");
    GameObject& copy = Instantiate(prefab, Vector3(1, 2, 3), Quaternion(1, 0, 0, 0), &holder.transform());
    EXPECT_THAT(j, ElementsAre("root.Awake", "root.OnEnable", "shell.Awake", "shell.OnEnable"));
    EXPECT_EQ(copy.transform().parent(), &holder.transform());
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
    // The search starts at the object itself, so the root's own probe comes before the one in the
    // shell.
    EXPECT_EQ(copy.GetComponentInChildren<Probe>(), copy.GetComponent<Probe>());
}

TEST_F(Objects, ComponentLookUpInChildrenAndParentsHonoursActivity) {
    auto& root = GameObject::Create("Root");
    auto& mid = GameObject::Create("Mid", &root.transform());
    auto& leaf = GameObject::Create("Leaf", &mid.transform());
    auto& probe = leaf.AddComponent<Probe>();
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &probe);
    EXPECT_EQ(leaf.GetComponentInParent<Probe>(), &probe);
    // The search upwards starts at the object and does not look at its children, so the probe in
    // the leaf is not found from the root.
    EXPECT_EQ(root.GetComponentInParent<Probe>(), nullptr);
    mid.SetActive(false);
    // The leaf's own flag is still set, but its inactive parent hides it. Passing true, as in the
    // next check, includes such objects.
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &probe);
    EXPECT_EQ(root.GetComponentsInChildren<Transform>(true).size(), 3u);
    EXPECT_EQ(leaf.path(), "Root/Mid/Leaf");
    // The path is relative to this transform, and the inactive part of the tree is still found.
    EXPECT_EQ(root.transform().Find("Mid/Leaf"), &leaf.transform());
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(engine().FindObject("Root/Mid/Leaf"), &leaf);
}

// A look-up by type finds the class and whatever derives from it, never a base or a sibling, whether the
// class declared itself (found through its ComponentType) or not (an interface, an undeclared subclass).
TEST_F(Objects, GetComponentFindsAClassAndWhatDerivesFromItOnly) {
    auto& o = GameObject::Create("Hall");
    Door& door = o.AddComponent<Door>();
    GarageDoor& garage = o.AddComponent<GarageDoor>();
    Safe& safe = o.AddComponent<Safe>();
    EXPECT_EQ(o.GetComponent<Door>(), &door);
    EXPECT_EQ(o.GetComponents<Door>(), (std::vector<Door*>{&door, &garage}));
    EXPECT_EQ(o.GetComponent<SlidingDoor>(), &garage);
    EXPECT_EQ(o.GetComponent<GarageDoor>(), &garage);
    // Lockable is the second base of Safe, so its address within the object can differ from that
    // of the component; the cast applies the same shift to the expected pointer.
    EXPECT_EQ(o.GetComponent<Lockable>(), static_cast<Lockable*>(&safe));
    EXPECT_EQ(o.GetComponent<Safe>(), &safe);
    // Three components added by hand plus the transform each object has.
    EXPECT_EQ(o.GetComponents<Component>().size(), 4u) << "the transform too";
    auto& other = GameObject::Create("Shed");
    // This object has only the base class, so asking for a derived class must give null.
    other.AddComponent<Door>();
    EXPECT_EQ(other.GetComponent<SlidingDoor>(), nullptr);
    EXPECT_EQ(other.GetComponent<Safe>(), nullptr);
    EXPECT_EQ(other.GetComponent<Lockable>(), nullptr);
}
