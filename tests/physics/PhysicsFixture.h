#pragma once
// Helpers for the physics tests: a fresh engine per test (physics settings reset afterwards), builders for
// the small scenes the tests stand up, and a probe that writes the contact messages an object receives into a
// shared journal.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

namespace physics_tests {

using Journal = std::vector<std::string>;

// Notes "<object>: enter|exit|collision <other object>".
class ContactProbe : public engine::Component {
    NV_COMPONENT(ContactProbe, engine::Component)

public:
    explicit ContactProbe(Journal* journal) : journal_(journal) {}
    engine::Collision lastCollision;

protected:
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other.gameObject().name); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other.gameObject().name); }
    void OnCollisionEnter(const engine::Collision& c) override {
        lastCollision = c;
        Note("collision", c.collider ? c.collider->gameObject().name : "?");
    }

private:
    void Note(const char* what, const std::string& other) {
        journal_->push_back(gameObject().name + ": " + what + " " + other);
    }
    Journal* journal_;
};

// Walks its controller in every frame, as the player controller does.
class Walker : public engine::Component {
    NV_COMPONENT(Walker, engine::Component)

public:
    engine::Vector3 speed{0, 0, 0};

protected:
    void Update() override {
        if (auto* c = GetComponent<engine::CharacterController>()) c->SimpleMove(speed);
    }
};

struct WithJournal {
    Journal journal;
};

class PhysicsTest : protected WithJournal, public testing_support::EngineTest {
protected:
    ~PhysicsTest() override { engine::Physics::ResetSettings(); }

    // One physics step per frame.
    static constexpr float kFrame = 0.02f;
    void Frames(int n) { Step(n, kFrame); }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    static engine::GameObject& Box(const std::string& name, const engine::Vector3& position,
                                   const engine::Vector3& size, int layer = 0, bool trigger = false) {
        auto& o = engine::GameObject::Create(name);
        o.layer = layer;
        o.transform().SetPosition(position);
        auto& box = o.AddComponent<engine::BoxCollider>(size);
        box.isTrigger = trigger;
        return o;
    }
    // A floor whose top is at y = 0.
    static engine::GameObject& Floor(float size = 40.0f) {
        return Box("Floor", {0, -0.5f, 0}, {size, 1, size});
    }
    // A player: a controller of height 2 and radius 0.4 standing with its feet at `feet`.
    static engine::CharacterController& Player(const engine::Vector3& feet) {
        auto& o = engine::GameObject::Create("Player");
        o.tag = "Player";
        o.transform().SetPosition(feet);
        auto& c = o.AddComponent<engine::CharacterController>();
        c.radius = 0.4f;
        c.height = 2.0f;
        c.center = {0, 1, 0};
        return c;
    }
    ContactProbe& Listen(engine::GameObject& o) { return o.AddComponent<ContactProbe>(&journal); }
};

}  // namespace physics_tests
