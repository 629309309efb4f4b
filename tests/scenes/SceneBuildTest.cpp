#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/chapters/TutoSceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneWiring.h"
#include "scenes/TutorialScene.h"
#include "scenes/demo/DemoScene.h"
#include "tests/scenes/SceneFixture.h"

using scenes_tests::SceneTest;

namespace {

// A builder that forgets what a scene editor would flag: an unknown method, an empty field, a missing name.
class Wired : public engine::Component {
    NV_COMPONENT(Wired, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<Wired>& m) { m.Bind(NV_METHOD(Act)); }
    static void RegisterFields(engine::FieldRegistrar<Wired>& f) {
        f.Required(NV_FIELD(panel));
        f.Optional(NV_FIELD(caption));
        f.Required(NV_FIELD(pages));
    }
    void Act() {}
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> caption;
    std::vector<engine::Ref<engine::GameObject>> pages;
};

void BuildForgetfulScene(engine::Scene& scene) {
    auto& wired = engine::GameObject::Create("Wired").AddComponent<Wired>();
    auto& button = engine::GameObject::Create("Button").AddComponent<engine::Button>();
    if (auto b = scene.Bind(wired, "Acts")) button.AddBinding(*b);
    scenes::SceneWiring wiring(scene);
    wiring.RequireObject("Detection Target", "the baby");
    wiring.RequireTag("EscaliersTrigger", "the player controller");
    wiring.RequireObject("Wired", "nobody");
}

// One Wired under "Canvas/Holder", every field wired, then `unwire` takes something away.
engine::SceneManager::Builder WiredScene(std::function<void(Wired&)> unwire) {
    return scenes::SceneWiring::Checked([unwire](engine::Scene&) {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        auto& wired = engine::GameObject::Create("Holder", &canvas.transform()).AddComponent<Wired>();
        wired.panel = engine::GameObject::Create("Panel", &canvas.transform());
        wired.caption =
            engine::GameObject::Create("Caption", &canvas.transform()).AddComponent<engine::Text>("");
        wired.pages = {engine::GameObject::Create("Page1", &canvas.transform()),
                       engine::GameObject::Create("Page2", &canvas.transform())};
        unwire(wired);
    });
}

}  // namespace

// The demo stands where the console puts it. Each scene's fields pass finds no gap (a load that passed it).
TEST_F(SceneTest, EveryGameSceneBuildsAtItsIndexUnderItsName) {
    scenes::RegisterDemoScene(engine(), 90);
    for (const scenes::GameScene& s :
         {scenes::kFirstScene, scenes::kTutorialScene, scenes::kChapterOneScene, scenes::kChapterTwoScene,
          scenes::kChapterThreeScene, scenes::GameScene{90, scenes::kDemoSceneName}}) {
        auto loaded = engine().LoadSceneNow(s.buildIndex);
        ASSERT_TRUE(loaded.ok()) << s.name << ": " << loaded.error();
        EXPECT_EQ(engine().activeScene().name(), s.name);
        EXPECT_THAT(scenes::SceneWiring::UnwiredFields(engine().activeScene()), testing::IsEmpty()) << s.name;
        // A second and a half, so that the babies' opening face blends are over before the next load: the
        // engine's routine list currently skips some routines when it stops several of one component at an
        // unload.
        Step(90);
    }
    EXPECT_FALSE(LoggedError("")) << "no scene logs an error while it builds and starts";
}

// The build bakes each game scene's nav mesh from the geometry its load gives: a load takes that mesh and
// Recast bakes nothing (a changed builder is baked again by the build, never served an old mesh).
TEST_F(SceneTest, EveryGameSceneLoadTakesTheNavMeshTheBuildBaked) {
    for (const scenes::GameScene& s : {scenes::kTutorialScene, scenes::kChapterOneScene,
                                       scenes::kChapterTwoScene, scenes::kChapterThreeScene}) {
        const long bakes = engine::NavMesh::recastBakes();
        ASSERT_TRUE(engine().LoadSceneNow(s.buildIndex).ok()) << s.name;
        EXPECT_EQ(engine::NavMesh::recastBakes(), bakes) << s.name << " was baked at its load";
        engine::Vector3 onMesh;
        EXPECT_TRUE(engine::NavMesh::SamplePosition(Find("Player")->transform().position(), 1, onMesh))
            << s.name;
        Step(90);  // as above: the babies' opening blends end before the next load
    }
}

// Without a server the consent settings never come: the flow waits its 5 s, asks for the consent update
// (answered in 0.3 s) and loads the main menu, which for now goes straight to the tutorial.
TEST_F(SceneTest, TheFirstSceneReachesTheTutorialThroughTheConsentFlowAndTheMainMenu) {
    ASSERT_TRUE(engine().LoadSceneNow(scenes::kFirstScene.buildIndex).ok());
    RunFor(5);
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kFirstScene.buildIndex);
    RunFor(1);
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kMainMenuScene.buildIndex);
    RunFor(13);
    engine::GameObject* play = Find("PlayBtn");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(play->GetComponent<engine::Button>()->Click());
    RunFor(5.1);
    EXPECT_EQ(engine().activeScene().name(), "Tuto_Scene");
}

TEST_F(SceneTest, ChapterThreesSceneHidesItsSecretsAtTheStart) {
    ASSERT_TRUE(engine().LoadSceneNow(scenes::kChapterThreeScene.buildIndex).ok());
    RunFor(0.1);
    for (const char* hidden : {"TheSecretRoom", "TheSecretEntryDoor", "SecretKeyCard", "PrisonShield"}) {
        engine::GameObject* object = Find(hidden);
        ASSERT_NE(object, nullptr) << hidden;
        EXPECT_FALSE(object->activeSelf()) << hidden;
    }
    EXPECT_NE(Find("Picture_02-SECRET"), nullptr);
}

TEST_F(SceneTest, AnUnwiredSceneIsRefusedWithEveryGapListed) {
    engine().RegisterScene(40, "Forgetful", scenes::SceneWiring::Checked(BuildForgetfulScene));
    auto loaded = engine().LoadSceneNow(40);
    ASSERT_FALSE(loaded.ok());
    for (const char* gap : {"Acts", "Wired/Wired.panel is not wired", "no object named 'Detection Target'",
                            "no object tagged 'EscaliersTrigger'"})
        EXPECT_NE(loaded.error().find(gap), std::string::npos) << gap << " in: " << loaded.error();
    EXPECT_EQ(loaded.error().find("nobody"), std::string::npos) << "an existing object is no gap";
}

TEST_F(SceneTest, AnUnwiredRequiredFieldFailsTheLoadNamingObjectComponentAndField) {
    const struct {
        const char* what;
        std::function<void(Wired&)> unwire;
        const char* gap;  // nullptr: the scene loads
    } cases[] = {
        {"everything wired", [](Wired&) {}, nullptr},
        {"a required reference", [](Wired& w) { w.panel = {}; }, "Canvas/Holder/Wired.panel"},
        {"an optional reference", [](Wired& w) { w.caption = {}; }, nullptr},
        {"an empty element of a required list", [](Wired& w) { w.pages[1] = {}; },
         "Canvas/Holder/Wired.pages[1]"},
        {"a required list with no elements", [](Wired& w) { w.pages.clear(); }, nullptr},
    };
    int index = 41;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine().RegisterScene(index, "Wiring", WiredScene(c.unwire));
        auto loaded = engine().LoadSceneNow(index++);
        if (!c.gap) {
            EXPECT_TRUE(loaded.ok()) << loaded.error();
            continue;
        }
        ASSERT_FALSE(loaded.ok());
        EXPECT_THAT(loaded.error(),
                    testing::HasSubstr(std::string("the reference ") + c.gap + " is not wired"));
        EXPECT_THAT(loaded.error(), testing::Not(testing::HasSubstr("caption")));
    }
}

TEST_F(SceneTest, TheTutorialTimelineEndsWithTheManagersEndHandler) {
    LoadTutorial();
    auto* director = Find("TutorialTimeline")->GetComponent<engine::PlayableDirector>();
    ASSERT_NE(director, nullptr);
    const auto& signals = director->playableAsset.signals();
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_DOUBLE_EQ(signals[0].time, scenes::kTutorialTimelineSeconds);
    EXPECT_DOUBLE_EQ(director->playableAsset.duration, scenes::kTutorialTimelineSeconds);
    EXPECT_EQ(signals[0].method.method(), "HandleOnTutorialTimeLineEndEvt");
    const engine::Component* manager = Find("TutoSceneManager")->GetComponent<game::TutoSceneManager>();
    EXPECT_EQ(signals[0].method.target().get(), manager);
}
