#include "tests/support/EngineFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
struct Counter : Component {
    NV_COMPONENT(Counter, Component)
public:
    static void RegisterMethods(MethodRegistrar<Counter>& m) { m.Bind(NV_METHOD(Ping)); }
    void Ping() { ++pings; }
    void Update() override { ++updates; }
    void Start() override { routine = StartRoutine(Run()); }
    Routine Run() {
        ++segments;
        co_await Seconds(0.5);
        ++segments;
        co_await NextFrame();
        ++segments;
    }
    int updates = 0, pings = 0, segments = 0;
    RoutineHandle routine;
};
}  // namespace

class Smoke : public testing_support::EngineTest {};

TEST_F(Smoke, BasicFrame) {
    auto& o = GameObject::Create("A");
    auto& c = o.AddComponent<Counter>();
    c.Invoke("Ping", 0.1f);
    Step();
    EXPECT_EQ(c.updates, 1);
    EXPECT_EQ(c.segments, 1);
    RunFor(1.0);
    EXPECT_EQ(c.segments, 3);
    EXPECT_EQ(c.pings, 1);
    Ref<Counter> ref(c);
    Destroy(o);
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
}
