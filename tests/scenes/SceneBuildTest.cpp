#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/presentation/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/chapters/TutoSceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneWiring.h"
#include "scenes/TutorialScene.h"
#include "tests/scenes/SceneFixture.h"

using scenes_tests::SceneTest;

namespace {

// A builder that forgets what a scene editor would flag: an unknown method, an empty field, a missing name.
class Wired : public engine::Component {
    NV_COMPONENT(Wired, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<Wired>& m) { m.Bind(NV_METHOD(Act)); }
    void Act() {}
    engine::Ref<engine::GameObject> panel;
};

void BuildForgetfulScene(engine::Scene& scene) {
    auto& wired = engine::GameObject::Create("Wired").AddComponent<Wired>();
    auto& button = engine::GameObject::Create("Button").AddComponent<engine::Button>();
    if (auto b = scene.Bind(wired, "Acts")) button.AddBinding(*b);
    scenes::SceneWiring wiring(scene);
    wiring.Require(wired.panel, "Wired.panel");
    wiring.RequireObject("Detection Target", "the baby");
    wiring.RequireTag("EscaliersTrigger", "the player controller");
    wiring.RequireObject("Wired", "nobody");
}

}  // namespace

TEST_F(SceneTest, EveryGameSceneBuildsAtItsIndexUnderItsName) {
    for (const scenes::GameScene& s :
         {scenes::kFirstScene, scenes::kTutorialScene, scenes::kChapterOneScene, scenes::kChapterTwoScene}) {
        auto loaded = engine().LoadSceneNow(s.buildIndex);
        ASSERT_TRUE(loaded.ok()) << s.name << ": " << loaded.error();
        EXPECT_EQ(engine().activeScene().name(), s.name);
        // A second and a half, so that the babies' opening face blends are over before the next load: the
        // engine's routine list currently skips some routines when it stops several of one component at an
        // unload.
        Step(90);
    }
    EXPECT_FALSE(LoggedError("")) << "no scene logs an error while it builds and starts";
}

TEST_F(SceneTest, TheFirstSceneGoesStraightToTheTutorial) {
    ASSERT_TRUE(engine().LoadSceneNow(scenes::kFirstScene.buildIndex).ok());
    Step(2);
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kTutorialScene.buildIndex);
    EXPECT_EQ(engine().activeScene().name(), "Tuto_Scene");
}

TEST_F(SceneTest, TheChapterTwoPlaceholderSaysTheChapterIsComing) {
    ASSERT_TRUE(engine().LoadSceneNow(scenes::kChapterTwoScene.buildIndex).ok());
    engine::GameObject* card = Find("ComingSoon");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetComponent<engine::Text>()->text(), "Chapter two is coming soon.");
}

TEST_F(SceneTest, AnUnwiredSceneIsRefusedWithEveryGapListed) {
    engine().RegisterScene(40, "Forgetful", BuildForgetfulScene);
    auto loaded = engine().LoadSceneNow(40);
    ASSERT_FALSE(loaded.ok());
    for (const char* gap : {"Acts", "Wired.panel is not wired", "no object named 'Detection Target'",
                            "no object tagged 'EscaliersTrigger'"})
        EXPECT_NE(loaded.error().find(gap), std::string::npos) << gap << " in: " << loaded.error();
    EXPECT_EQ(loaded.error().find("nobody"), std::string::npos) << "an existing object is no gap";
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
