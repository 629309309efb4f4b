#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "tests/physics/PhysicsFixture.h"

using namespace engine;
using physics_tests::PhysicsTest;

namespace {
constexpr int kInteractable = 8;
}  // namespace

// A capsule standing where a player would: what it overlaps, by layer and trigger, each collider once; what
// it only touches or stands beside, not.
TEST_F(PhysicsTest, ACapsuleFindsWhatItOverlaps) {
    Box("Shelf", {0, 1.2f, 0.35f}, {1, 0.1f, 0.2f});                       // at head height, 5 cm into it
    Box("Drawer", {0.3f, 0.6f, 0.4f}, {0.2f, 0.2f, 0.4f}, kInteractable);  // half in front of it
    Box("Zone", {0, 0.5f, 0}, {2, 1, 2}, kInteractable, true);
    Box("Step", {0, 0.1f, 1.0f}, {1, 0.2f, 0.2f});  // beside it
    Box("Floor", {0, -0.5f, 0}, {4, 1, 4});         // touched, not entered
    auto& body = GameObject::Create("Bottle");
    body.transform().SetPosition({-0.1f, 0.9f, 0});
    body.AddComponent<Rigidbody>().isKinematic = true;
    body.AddComponent<SphereCollider>(0.05f);
    GameObject::Create("Cap", &body.transform()).AddComponent<SphereCollider>(0.05f);
    struct Case {
        LayerMask mask;
        QueryTriggerInteraction triggers;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {LayerMask::Everything(), QueryTriggerInteraction::Ignore, {"Bottle", "Cap", "Drawer", "Shelf"}},
        {LayerMask::Everything(),
         QueryTriggerInteraction::Collide,
         {"Bottle", "Cap", "Drawer", "Shelf", "Zone"}},
        {1 << kInteractable, QueryTriggerInteraction::UseGlobal, {"Drawer", "Zone"}},
        {1 << 5, QueryTriggerInteraction::Collide, {}},
    };
    std::vector<Collider*> found;
    for (const Case& c : cases) {
        Physics::OverlapCapsule({0, 0.3f, 0}, {0, 1.2f, 0}, 0.3f, c.mask, found, c.triggers);
        std::vector<std::string> names;
        for (const Collider* collider : found) names.push_back(collider->gameObject().name);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.expected) << "mask " << c.mask.bits;
    }
    Physics::OverlapCapsule({0, 0.3f, 0}, {0, 0.3f, 0}, 0, LayerMask::Everything(), found);
    EXPECT_TRUE(found.empty()) << "no radius, no capsule";
    // Lying along x, it reaches the step's end.
    Physics::OverlapCapsule({-1, 0.35f, 1.0f}, {1, 0.35f, 1.0f}, 0.2f, 1 << 0, found,
                            QueryTriggerInteraction::Ignore);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->gameObject().name, "Step");
}
