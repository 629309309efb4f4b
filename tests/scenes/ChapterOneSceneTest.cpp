#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/chapters/SceneOneManager.h"
#include "game/creatures/DogControler.h"
#include "game/player/PlayerController.h"
#include "scenes/GameScenes.h"
#include "tests/scenes/SceneFixture.h"

namespace scenes_tests {
namespace {

using engine::Vector3;

class ChapterOneScene : public SceneTest {
protected:
    ChapterOneScene() {
        EXPECT_TRUE(engine().LoadSceneNow(scenes::kChapterOneScene.buildIndex).ok());
        Step();
    }
    static game::PlayerController& player() { return *game::PlayerController::instance; }
    static game::DogControler& dog() { return *game::SceneOneManager::instance->dogController; }
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
    // The dog out and awake, running after the player; the player walks into it.
    void Catch() {
        dog().currentDogState = game::DogState::chasingPlayer;
        player().transform().SetPosition(dog().transform().position() + Vector3(0, 0.76f, 0));
        Step(2);
    }
    std::string TrialsLabel() { return Find("LeftTrialsText")->GetComponent<engine::Text>()->text(); }
};

TEST_F(ChapterOneScene, TheSleepingDogCatchesNobody) {
    dog().gameObject().SetActive(true);  // as after the second call: out, asleep and inert
    Step();
    player().transform().SetPosition(dog().transform().position() + Vector3(0, 0.76f, 0));
    Step(3);
    EXPECT_EQ(player().leftTrials, 3);
    EXPECT_FALSE(Find("GameOverPanel")->activeSelf());
}

// A catch with trials left puts the player back in the back garden and the dog on its bed, on the ground;
// the third reloads the chapter.
TEST_F(ChapterOneScene, TwoCatchesPutThePlayerAndTheDogBackAndTheThirdReloadsTheChapter) {
    dog().gameObject().SetActive(true);
    Step();
    dog().dogIsAlive = true;
    const Vector3 bed = dog().transform().position();
    for (int trialsLeft : {2, 1}) {
        SCOPED_TRACE(trialsLeft);
        Catch();
        EXPECT_TRUE(Find("GameOverPanel")->activeSelf());
        EXPECT_EQ(TrialsLabel(), "Left Trials: " + std::to_string(trialsLeft));
        Seconds(3.3);
        const Vector3 at = dog().transform().position();
        EXPECT_NEAR(at.y, 0, 0.15) << "on the ground";
        EXPECT_NEAR(glm::length(Vector3(at.x - bed.x, 0, at.z - bed.z)), 0, 0.2) << "on its bed";
        EXPECT_NEAR(glm::length(player().transform().position() - Vector3(9.72f, 0.76f, 3.52f)), 0, 0.05);
        Seconds(0.5);
        EXPECT_FALSE(Find("GameOverPanel")->activeSelf());
        EXPECT_FALSE(player().blockPlayer);
        EXPECT_EQ(dog().currentDogState, game::DogState::chasingPlayer);
    }
    const game::SceneOneManager* first = game::SceneOneManager::instance.get();
    Catch();
    EXPECT_EQ(TrialsLabel(), "Left Trials: 0");
    Seconds(1.1);
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kChapterOneScene.buildIndex);
    ASSERT_TRUE(game::SceneOneManager::instance);
    EXPECT_NE(game::SceneOneManager::instance.get(), first) << "a new scene";
    EXPECT_EQ(game::SceneOneManager::instance->levelStepCount, 1);
    EXPECT_EQ(player().leftTrials, 3);
}

// Caught on the sofa once the chapter is done (the dog set chasing again on the way in): the catch is let go,
// and the win sequence loads chapter two even with one trial left, where a reload would have taken the
// finished chapter back.
TEST_F(ChapterOneScene, ACatchOnceTheChapterHasEndedIsLetGoAndChapterTwoLoads) {
    dog().gameObject().SetActive(true);
    Step();
    dog().dogIsAlive = true;
    player().leftTrials = 1;
    game::SceneOneManager& chapter = *game::SceneOneManager::instance;
    chapter.levelStepCount = 21;
    chapter.ValidateMilestone(13, 0);  // as the sofa's report
    ASSERT_EQ(chapter.levelStepCount, 22);
    Seconds(1);
    Catch();
    EXPECT_FALSE(Find("GameOverPanel")->activeSelf());
    EXPECT_EQ(player().leftTrials, 1);
    Seconds(15);
    EXPECT_EQ(engine().activeScene().buildIndex(), scenes::kChapterTwoScene.buildIndex);
}

}  // namespace
}  // namespace scenes_tests
