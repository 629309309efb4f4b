/*
 * Assembles each piece from one game object: Node creates and poses it, then Box and StandingBox
 * add a renderer and a collider. Both return the collider, through which callers reach the object
 * to set its layer or add components.
 */
#include "scenes/GreyBox.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/presentation/MeshRenderer.h"

namespace scenes::GreyBox {

engine::GameObject& Node(std::string name, engine::Transform* parent, const engine::Vector3& localPosition,
                         const engine::Vector3& localEuler) {
    engine::GameObject& node = engine::GameObject::Create(std::move(name), parent);
    node.transform().SetLocalPosition(localPosition);
    node.transform().SetLocalEulerAngles(localEuler);
    return node;
}

engine::BoxCollider& Box(std::string name, engine::Transform* parent, const engine::Vector3& center,
                         const engine::Vector3& size, std::string material) {
    engine::GameObject& box = Node(std::move(name), parent, center);
    box.AddComponent<engine::MeshRenderer>().SetMaterial(std::move(material));
    return box.AddComponent<engine::BoxCollider>(size);
}

engine::BoxCollider& StandingBox(std::string name, engine::Transform* parent, const engine::Vector3& base,
                                 const engine::Vector3& size, std::string material) {
    engine::GameObject& box = Node(std::move(name), parent, base);
    box.AddComponent<engine::MeshRenderer>().SetMaterial(std::move(material));
    // Raising the centre by half the height puts the bottom at the origin: height 0.75 gives a
    // centre at 0.375. Children are thus placed from the floor point, not from the middle as under
    // Box.
    return box.AddComponent<engine::BoxCollider>(size, engine::Vector3(0, size.y / 2, 0));
}

}  // namespace scenes::GreyBox
