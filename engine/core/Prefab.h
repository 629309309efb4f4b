#pragma once
// A template to instantiate: a function that fills a new root object with its components and children, as a
// scene builder would. Instantiate builds the copy, then runs its Awake and OnEnable calls.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
