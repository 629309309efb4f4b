#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Transforms : public testing_support::EngineTest {};

}  // namespace

TEST_F(Transforms, EulerConventionTurnsRightAndTiltsDown) {
    struct Case {
        Vector3 euler;
        Vector3 forward;
    };
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}},    // positive yaw turns right
        {{0, -90, 0}, {-1, 0, 0}},  //
        {{90, 0, 0}, {0, -1, 0}},   // positive pitch tilts down
        {{-45, 0, 0}, {0, 0.70711f, 0.70711f}},
        {{0, 0, 90}, {0, 0, 1}},  // roll keeps the forward axis
        {{30, 90, 0}, {0.86603f, -0.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        auto& t = GameObject::Create("T").transform();
        t.SetEulerAngles(c.euler);
        ExpectNear(t.forward(), c.forward);
    }
}

TEST_F(Transforms, EulerAnglesReadBackNormalised) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {-80, 0, 0}, {0, -123, 0}, {45, 350, 5}, {0, 90, 0}};
    for (const auto& e : cases) {
        auto& t = GameObject::Create("T").transform();
        t.SetLocalEulerAngles(e);
        const Vector3 back = t.localEulerAngles();
        ExpectNear(back, Vector3(NormalizeAngle(e.x), NormalizeAngle(e.y), NormalizeAngle(e.z)), 1e-3f);
        EXPECT_LT(Angle(Euler(back), Euler(e)), 0.01f);
    }
}

TEST_F(Transforms, ParentingKeepsTheWorldPoseOrTheLocalPose) {
    auto& parent = GameObject::Create("Hand").transform();
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    auto& item = GameObject::Create("Item").transform();
    item.SetPosition({1, 2, 5});

    item.SetParent(&parent, true);
    ExpectNear(item.position(), {1, 2, 5});
    ExpectNear(item.localPosition(), {-2, 0, 0});  // 2 ahead in world = 2 to the parent's left
    ExpectNear(item.eulerAngles(), {0, 0, 0}, 1e-3f);

    item.SetParent(nullptr, true);
    item.SetParent(&parent, false);
    ExpectNear(item.localPosition(), {1, 2, 5});
    ExpectNear(item.position(), parent.TransformPoint({1, 2, 5}));
}

TEST_F(Transforms, RotateInOwnOrWorldSpaceAndLookAt) {
    auto& t = GameObject::Create("T").transform();
    t.SetEulerAngles({0, 90, 0});
    t.Rotate({30, 0, 0}, Space::Self);  // tilts down about its own right axis (world -Z)
    ExpectNear(t.forward(), {0.86603f, -0.5f, 0});
    t.SetEulerAngles({0, 90, 0});
    t.Rotate({0, 90, 0}, Space::World);
    ExpectNear(t.forward(), {0, 0, -1});

    t.SetPosition({0, 0, 0});
    t.LookAt(Vector3(0, 0, -5));
    ExpectNear(t.forward(), {0, 0, -1});
    ExpectNear(t.up(), {0, 1, 0});
    ExpectNear(t.eulerAngles(), {0, 180, 0}, 1e-3f);
}

TEST_F(Transforms, AnObjectCannotBecomeItsOwnAncestor) {
    auto& a = GameObject::Create("A").transform();
    auto& b = GameObject::Create("B", &a).transform();
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
}

// A reader notes the change counter when it reads a world pose and later asks whether that pose may have
// changed: every write to the transform or to one above it says yes, reads and writes elsewhere say no.
TEST_F(Transforms, ChangedSinceSeesWritesToTheTransformAndItsParentsOnly) {
    struct Case {
        const char* name;
        std::function<void(Transform& grandparent, Transform& item, Transform& child, Transform& other)> act;
        bool changed;
    };
    const Case cases[] = {
        {"reading", [](Transform&, Transform& i, Transform&, Transform&) { (void)i.localToWorldMatrix(); },
         false},
        {"local position",
         [](Transform&, Transform& i, Transform&, Transform&) {
             i.SetLocalPosition({1, 0, 0});
         },
         true},
        {"local rotation",
         [](Transform&, Transform& i, Transform&, Transform&) {
             i.SetLocalRotation(Euler({0, 10, 0}));
         },
         true},
        {"local scale",
         [](Transform&, Transform& i, Transform&, Transform&) {
             i.SetLocalScale({2, 2, 2});
         },
         true},
        {"local euler",
         [](Transform&, Transform& i, Transform&, Transform&) {
             i.SetLocalEulerAngles({5, 0, 0});
         },
         true},
        {"world position",
         [](Transform&, Transform& i, Transform&, Transform&) {
             i.SetPosition({0, 1, 0});
         },
         true},
        {"world rotation",
         [](Transform&, Transform& i, Transform&, Transform&) {
             i.SetEulerAngles({0, 0, 9});
         },
         true},
        {"rotate in place",
         [](Transform&, Transform& i, Transform&, Transform&) {
             i.Rotate({0, 15, 0});
         },
         true},
        {"translate",
         [](Transform&, Transform& i, Transform&, Transform&) {
             i.Translate({0, 0, 1});
         },
         true},
        {"look at", [](Transform&, Transform& i, Transform&, Transform&) { i.LookAt(Vector3(3, 0, 0)); },
         true},
        {"grandparent moved",
         [](Transform& g, Transform&, Transform&, Transform&) {
             g.SetLocalPosition({0, 0, 4});
         },
         true},
        {"new parent, world pose kept",
         [](Transform&, Transform& i, Transform&, Transform& o) { i.SetParent(&o); }, true},
        {"new parent, local pose kept",
         [](Transform&, Transform& i, Transform&, Transform& o) { i.SetParent(&o, false); }, true},
        {"the pose it has, written again",
         [](Transform&, Transform& i, Transform&, Transform&) {
             i.SetLocalPosition(i.localPosition());
             i.SetLocalRotation(i.localRotation());
             i.SetLocalScale(i.localScale());
         },
         false},
        {"its child moved",
         [](Transform&, Transform&, Transform& c, Transform&) {
             c.SetLocalPosition({0, 3, 0});
         },
         false},
        {"another object moved",
         [](Transform&, Transform&, Transform&, Transform& o) {
             o.SetLocalPosition({0, 3, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& grandparent = GameObject::Create("House").transform();
        auto& parent = GameObject::Create("Table", &grandparent).transform();
        auto& item = GameObject::Create("Cup", &parent).transform();
        auto& child = GameObject::Create("Handle", &item).transform();
        auto& other = GameObject::Create("Chair").transform();
        other.SetPosition({5, 0, 0});
        const std::uint64_t noted = Transform::lastChange();
        EXPECT_FALSE(item.ChangedSince(noted));
        c.act(grandparent, item, child, other);
        EXPECT_EQ(item.ChangedSince(noted), c.changed);
    }
}

// The journal lists each transform written, or whose object took a new layer, once until it is taken; a
// transform destroyed before then reads as nullptr, and taking it starts an empty journal.
TEST_F(Transforms, TheJournalListsEachChangedTransformOnce) {
    std::vector<Transform*> taken;
    Transform::TakeJournal(taken);
    auto& moved = GameObject::Create("Moved");
    auto& relabelled = GameObject::Create("Relabelled");
    auto& still = GameObject::Create("Still");
    auto& gone = GameObject::Create("Gone");
    Transform::TakeJournal(taken);
    moved.transform().SetPosition({1, 0, 0});
    moved.transform().SetRotation(Euler({0, 30, 0}));
    relabelled.layer = 8;
    still.transform().SetPosition(still.transform().position());  // the value it holds: no change
    still.layer = 0;
    gone.transform().SetLocalScale({2, 2, 2});
    Destroy(gone);
    Step();
    Transform::TakeJournal(taken);
    EXPECT_THAT(taken, testing::ElementsAre(&moved.transform(), &relabelled.transform(), nullptr));
    Transform::TakeJournal(taken);
    EXPECT_THAT(taken, testing::IsEmpty());
    moved.transform().SetPosition({2, 0, 0});
    Transform::TakeJournal(taken);
    EXPECT_THAT(taken, testing::ElementsAre(&moved.transform())) << "listed again once taken";
}
