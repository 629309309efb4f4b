#pragma once
// Position, rotation and scale of an object, relative to its parent. The world pose is derived from the chain
// of parents each time it is read; writing a world value stores the matching local one.
//
// Every write to the local pose or the parent takes the next value of one process-wide change counter. A
// reader that noted `lastChange()` when it last read a world pose asks `ChangedSince(noted)` to learn whether
// this transform or one above it has been written since. Writing the value a field already holds counts as
// no change. Each written transform is also listed, once, in a process-wide journal (with the transform of an
// object whose layer or scene changed), which the physics sync takes: it looks only at what hangs at or below
// the transforms listed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { Self, World };

class Transform final : public Component {
    NV_COMPONENT(Transform, Component)

public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { Assign(localPosition_, p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { Assign(localRotation_, glm::normalize(q)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { Assign(localScale_, s); }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { Assign(localRotation_, Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& world) { SetRotation(Euler(world)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * Vectors::forward; }
    Vector3 right() const { return rotation() * Vectors::right; }
    Vector3 up() const { return rotation() * Vectors::up; }

    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    // Turns the forward axis to the target point, keeping the up axis as close to `worldUp` as it can.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vectors::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vectors::up) {
        LookAt(target.position(), worldUp);
    }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(rotation()) * world; }
    glm::mat4 localToWorldMatrix() const;

    Transform* parent() const { return parent_; }
    // Re-parents (nullptr: to the scene root). With worldPositionStays the world pose is kept; otherwise the
    // local pose is kept and the world pose follows the new parent. Activation follows the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    // A descendant by name, or by a path of names separated by '/'; nullptr if there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    // The change counter's current value: every transform written so far has a stamp at or below it.
    static std::uint64_t lastChange() { return changes_; }
    // Whether this transform or one of its parents was written (pose or parent) after `lastChange()` read
    // `noted`.
    bool ChangedSince(std::uint64_t noted) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->stamp_ > noted) return true;
        return false;
    }
    // Hands over the transforms listed since the journal was last taken (a destroyed one reads nullptr) and
    // starts an empty journal; `taken`'s old storage is kept for the next one, so a steady frame allocates
    // nothing.
    static void TakeJournal(std::vector<Transform*>& taken);

private:
    friend class Engine;
    friend class GameObject;
    void DetachChild(Transform& child);
    void Touch() {
        stamp_ = ++changes_;
        Journal();
    }
    // Lists this transform in the journal, once until it is taken.
    void Journal() {
        if (journalSlot_ != 0) return;
        journal_.push_back(this);
        journalSlot_ = journal_.size();
    }
    // Writing the value a field already holds (a controller standing still, a camera holding its aim) is no
    // change.
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Touch();
    }

    static inline std::uint64_t changes_ = 0;
    static inline std::vector<Transform*> journal_;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t stamp_ = ++changes_;  // a new transform counts as changed for every earlier reader
    std::size_t journalSlot_ = 0;       // its place in the journal plus one; 0 when not listed
};

}  // namespace engine
