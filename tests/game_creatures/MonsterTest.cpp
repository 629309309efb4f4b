// The little tiger monster that the chapters spring on the player: carried by its holder, dropped, carried
// again, its horror look, its special move, its bursts and its explosion.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/Animator.h"
#include "engine/presentation/ParticleSystem.h"
#include "engine/presentation/SkinnedMeshRenderer.h"
#include "game/creatures/MonsterManaging.h"
#include "tests/support/HouseScene.h"

namespace house_tests {
namespace {

using engine::GameObject;

// A monster as the scenes make one: the holder, the model with its body, animator, speaker, body and eyes
// renderers, red eyes, two bursts, and a collider on a child of the model.
class Monster : public HouseTest {
protected:
    Monster() {
        auto& model = GameObject::Create("Tiger", &holder.transform());
        model.AddComponent<engine::Animator>();
        body = &model.AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        model.AddComponent<engine::AudioSource>().clip = engine::AudioClip("TigerGrowl", 1);
        auto& m = model.AddComponent<game::MonsterManaging>();
        m.afterPickUpLayer = 12;
        m.normalMat = engine::Material("Fur");
        m.horrorMat = engine::Material("HorrorFur");
        m.meshRenderer =
            GameObject::Create("Body", &model.transform()).AddComponent<engine::SkinnedMeshRenderer>();
        m.eyesMeshRenderer =
            GameObject::Create("Eyes", &model.transform()).AddComponent<engine::SkinnedMeshRenderer>();
        m.redEyes = GameObject::Create("RedEyes", &model.transform());
        m.redEyes->SetActive(false);
        for (const char* burst : {"Burst", "Sparks"}) {
            auto& effect = GameObject::Create(burst, &model.transform());
            m.deathVFXs.emplace_back(effect.AddComponent<engine::ParticleSystem>());
            effect.SetActive(false);
        }
        auto& ear = GameObject::Create("Ear", &model.transform());
        ear.AddComponent<engine::BoxCollider>(engine::Vector3(0.1f, 0.1f, 0.1f));
        ear.layer = 8;
        monster = m;
        Frames(1);
    }
    GameObject& model() { return monster->gameObject(); }
    GameObject& Child(const char* name) { return model().transform().Find(name)->gameObject(); }

    GameObject& hand = GameObject::Create("monsterPos");
    GameObject& holder = GameObject::Create("TigerHolder");
    engine::Rigidbody* body = nullptr;
    engine::Ref<game::MonsterManaging> monster;
};

TEST_F(Monster, GlidesByItsHolderIntoTheHandWithItsChildrenOnTheCarriedLayer) {
    EXPECT_TRUE(monster->PickTheMonster(hand.transform(), false));
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(model().layer, 12);
    EXPECT_EQ(Child("Ear").layer, 12) << "a collider on a child would still meet the look-at ray";
    Seconds(0.15);
    EXPECT_EQ(holder.transform().parent(), &hand.transform());
    EXPECT_NEAR(holder.transform().localPosition().y, -0.395f, 1e-4);
    EXPECT_NEAR(holder.transform().localPosition().z, 1.24f, 1e-4);
    EXPECT_NEAR(holder.transform().localEulerAngles().x, 345, 1e-3);
}

// A drop leaves the model at the scene root, falling and interactable; the empty holder goes, and the monster
// can be carried again, by its model, as often as the player likes, without anything left in the hand.
TEST_F(Monster, ADroppedMonsterFallsLeavesNothingInTheHandAndIsCarriedAgain) {
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(monster->PickTheMonster(hand.transform(), true)) << "round " << round;
        Frames(1);
        EXPECT_EQ(monster->isPicked, true);
        monster->DropTheMonster();
        Frames(1);
        EXPECT_EQ(model().transform().parent(), nullptr) << "round " << round;
        EXPECT_FALSE(body->isKinematic);
        EXPECT_EQ(model().layer, 8);
        EXPECT_EQ(Child("Ear").layer, 8);
        EXPECT_EQ(hand.transform().childCount(), 0) << "round " << round << ": an empty holder piles up";
    }
    ASSERT_TRUE(monster->PickTheMonster(hand.transform(), true));
    EXPECT_EQ(model().transform().parent(), &hand.transform());
    EXPECT_NEAR(model().transform().localPosition().z, 1.24f, 1e-4);
}

TEST_F(Monster, ExplodesAfterItsDelayAndIsGoneOneAndAQuarterSecondsLater) {
    monster->ExplodeTheMonster(2);
    Seconds(1.95);
    EXPECT_TRUE(monster->meshRenderer->enabled());
    EXPECT_FALSE(Child("Burst").activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(monster->meshRenderer->enabled());
    EXPECT_FALSE(monster->eyesMeshRenderer->enabled());
    EXPECT_EQ(model().layer, 12) << "out of the look-at ray's reach";
    EXPECT_TRUE(Child("Burst").activeSelf());
    EXPECT_TRUE(monster->deathVFXs[1]->isPlaying());
    Seconds(1.15);
    EXPECT_TRUE(monster);
    Seconds(0.1);
    EXPECT_FALSE(monster) << "destroyed 3.25 s after the call";
}

TEST_F(Monster, ExplodingInTheHandTakesItsHolderAlong) {
    monster->PickTheMonster(hand.transform(), true);
    monster->ExplodeTheMonster(0.5f);
    Seconds(1.8);
    EXPECT_FALSE(monster);
    EXPECT_EQ(hand.transform().childCount(), 0);
}

TEST_F(Monster, HorrorModeSwapsTheMaterialAndTheEyes) {
    struct Case {
        bool on;
        const char* material;
        bool eyes;
    };
    // Off first: a monster never in horror still gets its normal material and hidden eyes.
    for (const Case& c :
         {Case{false, "Fur", false}, Case{true, "HorrorFur", true}, Case{false, "Fur", false}}) {
        monster->meshRenderer->SetMaterial(engine::Material("Unset"));
        monster->SwitchHorrorMode(c.on);
        EXPECT_EQ(monster->meshRenderer->material().name, c.material) << c.on;
        EXPECT_EQ(monster->isInHorrorMode, c.on);
        EXPECT_EQ(monster->redEyes->activeSelf(), c.eyes);
    }
}

TEST_F(Monster, SpecialMoveAndReplayedBurstsWithItsSound) {
    monster->StartMovingSpecialMove("Jump");
    EXPECT_TRUE(model().GetComponent<engine::Animator>()->GetBool("Jump"));
    monster->PlayerBothVFXs();
    monster->RePlayBothVFXs();
    for (const auto& vfx : monster->deathVFXs) {
        EXPECT_TRUE(vfx->gameObject().activeSelf());
        EXPECT_TRUE(vfx->isPlaying());
    }
    EXPECT_TRUE(model().GetComponent<engine::AudioSource>()->isPlaying());
}

}  // namespace
}  // namespace house_tests
