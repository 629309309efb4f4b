#pragma once
// A small carried thing as the chapter scenes lay it out: interactable, on a light body, with the item's
// component told the scene's layers for before and after its pick-up; or the same lying in a drawer.
//
// The look-at ray is 1.5 m long and the player looks at most 70 degrees down from an eye 1.46 m above the
// floor, so the ray ends some 5 cm above the floor: a thing flatter than that, dropped there, could never be
// looked at again. Every carried thing therefore has a pick-up volume round it: a trigger box on its own
// object (so it shares the thing's layer, carried or not) at least kPickUpVolumeSize across on every side and
// centred on it, so that it stands at least 10 cm above the floor whichever face the thing lies on. Being a
// trigger, it changes nothing of how the thing rests, falls or is swept.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/presentation/MeshRenderer.h"
#include "scenes/GreyBox.h"
#include "scenes/SceneLayers.h"

namespace scenes {

inline constexpr float kPickUpVolumeSize = 0.2f;

// The pick-up volume of a thing of box `size` (none for a thing as large as the volume every way).
inline void AddPickUpVolume(engine::GameObject& thing, const engine::Vector3& size) {
    const engine::Vector3 volume = glm::max(size, engine::Vector3(kPickUpVolumeSize));
    if (volume == size) return;
    thing.AddComponent<engine::BoxCollider>(volume).isTrigger = true;
}

template <class Item>
Item& CarriedThing(const std::string& name, engine::Transform* parent, const engine::Vector3& at,
                   const engine::Vector3& size, const char* material) {
    engine::GameObject& object = GreyBox::Node(name, parent, at);
    object.layer = SceneLayers::interactable;
    object.AddComponent<engine::MeshRenderer>().SetMaterial(material);
    object.AddComponent<engine::BoxCollider>(size);
    AddPickUpVolume(object, size);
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
