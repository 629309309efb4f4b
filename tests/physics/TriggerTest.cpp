#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using physics_tests::PhysicsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using physics_tests::Walker;

// A trigger volume across the way at z = 3, listening.
class TriggerScene : public PhysicsTest {
protected:
    TriggerScene() : zone(Box("Zone", {0, 1, 3}, {6, 2, 1}, 0, true)) { Listen(zone); }
    GameObject& zone;
};

}  // namespace

TEST_F(TriggerScene, WalkingThroughATriggerGivesOneEnterThenOneExit) {
    Floor();
    CharacterController& player = Player({0, 0, 0});
    Listen(player.gameObject());
    player.gameObject().AddComponent<Walker>().speed = {0, 0, 2};
    Seconds(1.2f);  // the capsule's front reaches the zone at 2.1 units
    EXPECT_THAT(journal, ElementsAre("Zone: enter Player", "Player: enter Zone"));
    Seconds(3);
    EXPECT_THAT(journal, ElementsAre("Zone: enter Player", "Player: enter Zone", "Zone: exit Player",
                                     "Player: exit Zone"));
}

TEST_F(TriggerScene, EveryKindOfMoverIsDetectedButStaticCollidersAreNot) {
    struct Case {
        const char* name;
        std::function<GameObject&()> make;  // starts at z = 0 and is moved through the zone
        bool detected;
    };
    const Case cases[] = {
        {"kinematic body",
         [] {
             auto& o = Box("Mover", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
             o.AddComponent<Rigidbody>().isKinematic = true;
             return std::ref(o);
         },
         true},
        {"dynamic body without gravity",
         [] {
             auto& o = Box("Mover", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
             o.AddComponent<Rigidbody>().useGravity = false;
             return std::ref(o);
         },
         true},
        {"controller",
         [] {
             return std::ref(Player({0, 0, 0}).gameObject());
         },
         true},
        {"static collider",
         [] {
             return std::ref(Box("Mover", {0, 1, 0}, {0.5f, 0.5f, 0.5f}));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject& mover = c.make();
        Frames(1);
        for (int i = 1; i <= 60; ++i) {  // 6 units in 60 frames, set by code as a tween would
            mover.transform().SetPosition({0, mover.transform().position().y, 0.1f * i});
            Frames(1);
        }
        if (c.detected)
            EXPECT_THAT(journal, ElementsAre("Zone: enter " + mover.name, "Zone: exit " + mover.name));
        else
            EXPECT_THAT(journal, IsEmpty());
        Destroy(mover);
        Frames(1);
    }
}

TEST_F(TriggerScene, TheBodysObjectHearsOfItsChildsTriggerToo) {
    auto& item = GameObject::Create("Item");
    item.AddComponent<Rigidbody>().isKinematic = true;
    Listen(item);
    auto& handle = Box("Handle", {0, 1, 0}, {0.3f, 0.3f, 0.3f});
    handle.transform().SetParent(&item.transform());
    Listen(handle);
    Frames(1);
    item.transform().SetPosition({0, 0, 3});
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Zone: enter Handle", "Handle: enter Zone", "Item: enter Zone"));
}

TEST_F(TriggerScene, DeactivatedOrDisabledPairsEndWithoutAnExit) {
    auto& mover = Box("Mover", {0, 1, 3}, {0.5f, 0.5f, 0.5f});
    mover.AddComponent<Rigidbody>().isKinematic = true;
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Zone: enter Mover"));
    zone.SetActive(false);
    Frames(2);
    zone.SetActive(true);  // still overlapping: a new enter
    Frames(1);
    mover.GetComponent<Collider>()->SetEnabled(false);
    Frames(2);
    Destroy(mover);
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("Zone: enter Mover", "Zone: enter Mover"));
}

TEST_F(TriggerScene, TurningATriggerSolidEndsItsOverlaps) {
    auto& mover = Box("Mover", {0, 1, 3}, {0.5f, 0.5f, 0.5f});
    mover.AddComponent<Rigidbody>().isKinematic = true;
    Frames(1);
    zone.GetComponent<Collider>()->isTrigger = false;
    Frames(1);
    zone.GetComponent<Collider>()->isTrigger = true;
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Zone: enter Mover", "Zone: exit Mover", "Zone: enter Mover"));
}

// What moves only through a parent, or changes only its volume, is tested again; a pair where nothing moves
// keeps what it had, for as long as it stays so.
TEST_F(TriggerScene, AMoveThroughAParentOrANewSizeCountsAndAStillPairKeepsItsOverlap) {
    struct Case {
        const char* name;
        std::function<void(GameObject&cart, GameObject&mover)> in, out;
    };
    const Case cases[] = {
        {"the mover's parent moves",
         [](GameObject& cart, GameObject&) {
             cart.transform().SetPosition({0, 0, 3});
         },
         [](GameObject& cart, GameObject&) {
             cart.transform().SetPosition({0, 0, 0});
         }},
        {"the mover grows into the zone",
         [](GameObject&, GameObject& mover) {
             mover.GetComponent<BoxCollider>()->size = {0.5f, 0.5f, 6};
         },
         [](GameObject&, GameObject& mover) {
             mover.GetComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
         }},
        {"the zone's parent moves onto the mover",
         [this](GameObject&, GameObject&) {
             zone.transform().parent()->SetPosition({0, 0, -3});
         },
         [this](GameObject&, GameObject&) {
             zone.transform().parent()->SetPosition({0, 0, 0});
         }},
    };
    auto& rig = GameObject::Create("Rig");
    zone.transform().SetParent(&rig.transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        auto& cart = GameObject::Create("Cart");
        cart.AddComponent<Rigidbody>().isKinematic = true;
        auto& mover = Box("Mover", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
        mover.transform().SetParent(&cart.transform());
        Frames(2);
        c.in(cart, mover);
        Frames(50);
        EXPECT_THAT(journal, ElementsAre("Zone: enter Mover"));
        c.out(cart, mover);
        Frames(2);
        EXPECT_THAT(journal, ElementsAre("Zone: enter Mover", "Zone: exit Mover"));
        Destroy(cart);
        Frames(1);
    }
}

TEST_F(TriggerScene, LayersTheMatrixSeparatesDoNotTrigger) {
    zone.layer = 4;
    auto& mover = Box("Mover", {0, 1, 3}, {0.5f, 0.5f, 0.5f});
    mover.layer = 6;
    mover.AddComponent<Rigidbody>().isKinematic = true;
    Physics::IgnoreLayerCollision(4, 6);
    Frames(2);
    EXPECT_THAT(journal, IsEmpty());
    Physics::IgnoreLayerCollision(4, 6, false);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Zone: enter Mover"));
}

TEST_F(TriggerScene, AHandlerThatDisablesColliderStopsNothingElse) {
    // The zone switches itself off on its first enter (as a one-shot volume does); the other messages of that
    // step still arrive and nothing is sent to the disabled collider afterwards.
    class OneShot : public Component {
        NV_COMPONENT(OneShot, Component)

    protected:
        void OnTriggerEnter(Collider&) override { GetComponent<Collider>()->SetEnabled(false); }
    };
    zone.AddComponent<OneShot>();
    auto& a = Box("A", {0, 1, 3}, {0.5f, 0.5f, 0.5f});
    a.AddComponent<Rigidbody>().isKinematic = true;
    Listen(a);
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("Zone: enter A", "A: enter Zone"));
}

// A zone where nothing moves keeps its answers from step to step; a change of layer or of body on what sits
// in it is a change of those answers all the same. The sitter is a trigger of its own.
TEST_F(TriggerScene, ANewLayerOrANewBodyInAStillZoneCountsAtOnce) {
    struct Case {
        const char* name;
        bool withBody;  // the sitter starts with a kinematic body
        std::function<void(GameObject&sitter)> change, undo;
        const char* changed;  // the zone's message after the change; the undo gives the opposite
        const char* undone;
    };
    const Case cases[] = {
        {"the sitter's layer is one the zone ignores", true, [](GameObject& sitter) { sitter.layer = 6; },
         [](GameObject& sitter) { sitter.layer = 0; }, "Zone: exit Sitter", "Zone: enter Sitter"},
        {"the sitter gets a body", false,
         [](GameObject& sitter) { sitter.AddComponent<Rigidbody>().isKinematic = true; },
         [](GameObject& sitter) { sitter.GetComponent<Rigidbody>()->SetEnabled(false); },
         "Zone: enter Sitter", "Zone: exit Sitter"},
    };
    zone.layer = 4;
    Physics::IgnoreLayerCollision(4, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& sitter = Box("Sitter", {0, 1, 3}, {0.5f, 0.5f, 0.5f}, 0, true);
        if (c.withBody) sitter.AddComponent<Rigidbody>().isKinematic = true;
        Frames(3);
        journal.clear();
        c.change(sitter);
        Frames(3);
        EXPECT_THAT(journal, ElementsAre(c.changed));
        c.undo(sitter);
        Frames(3);
        EXPECT_THAT(journal, ElementsAre(c.changed, c.undone));
        Destroy(sitter);
        Frames(1);
    }
}

// Still zones side by side, each with its own mover coming in in the same step and another passing by
// outside: each zone hears of its own mover only. A few zones go through what moved, many find it in the
// broadphase: both give the same answers.
TEST_F(TriggerScene, StillZonesEachHearOnlyOfWhatMovedIntoThem) {
    for (int zones : {3, 40}) {
        SCOPED_TRACE(zones);
        journal.clear();
        std::vector<GameObject*> made, movers;
        std::vector<std::string> expected;
        for (int i = 0; i < zones; ++i) {
            const float x = 10.0f + 4.0f * static_cast<float>(i);
            const std::string n = std::to_string(i);
            made.push_back(&Box("Zone" + n, {x, 1, 0}, {1, 2, 1}, 0, true));
            Listen(*made.back());
            for (const char* kind : {"Mover", "Passer"}) {
                const float offset = std::string(kind) == "Mover" ? 0.0f : 2.0f;
                made.push_back(&Box(kind + n, {x + offset, 1, -3}, {0.4f, 0.4f, 0.4f}));
                made.back()->AddComponent<Rigidbody>().isKinematic = true;
                movers.push_back(made.back());
            }
            expected.push_back("Zone" + n + ": enter Mover" + n);
        }
        Frames(3);
        ASSERT_THAT(journal, IsEmpty());
        for (GameObject* m : movers) m->transform().SetPosition(m->transform().position() + Vector3(0, 0, 3));
        Frames(3);
        std::sort(journal.begin(), journal.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(journal, expected);
        for (GameObject* o : made) Destroy(*o);
        Frames(1);
    }
}
