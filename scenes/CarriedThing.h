#pragma once
// A small carried thing as the chapter scenes lay it out: interactable, on a light body, with the item's
// component told the scene's layers for before and after its pick-up; or the same lying in a drawer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/MeshRenderer.h"
#include "scenes/GreyBox.h"
#include "scenes/SceneLayers.h"

namespace scenes {

template <class Item>
Item& CarriedThing(const std::string& name, engine::Transform* parent, const engine::Vector3& at,
                   const engine::Vector3& size, const char* material) {
    engine::GameObject& object = GreyBox::Node(name, parent, at);
    object.layer = SceneLayers::interactable;
    object.AddComponent<engine::MeshRenderer>().SetMaterial(material);
    object.AddComponent<engine::BoxCollider>(size);
    object.AddComponent<engine::Rigidbody>().mass = 0.3f;
    auto& item = object.AddComponent<Item>();
    item.afterPickUpLayer = SceneLayers::carried;
    item.interactLayer = SceneLayers::interactable;
    return item;
}

// A carried thing that lies in a drawer: it rides with the drawer (kinematic) until it is carried, and falls
// only once it has been dropped.
template <class Item>
Item& CarriedThingInDrawer(const std::string& name, engine::Transform& drawer, const engine::Vector3& at,
                           const engine::Vector3& size, const char* material) {
    Item& item = CarriedThing<Item>(name, &drawer, at, size, material);
    item.gameObject().template GetComponent<engine::Rigidbody>()->isKinematic = true;
    return item;
}

}  // namespace scenes
