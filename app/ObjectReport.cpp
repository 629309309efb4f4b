/*
 * Builds the one-line description of an object from its transform, its activity and whatever moves
 * it. Line joins the pieces, and the helpers each return a finished fragment, so nothing is
 * printed or changed here.
 */
#include "app/ObjectReport.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

namespace app {
namespace {

// The format must hold exactly three floating-point conversions, one for each component; text
// beyond 127 characters is cut off.
std::string Triple(const char* format, const engine::Vector3& v) {
    char text[128];
    std::snprintf(text, sizeof text, format, v.x, v.y, v.z);
    return text;
}

std::string Speed(const engine::Vector3& velocity) {
    char text[32];
    // Speed is the length of the vector, without direction: (3, 0, 4) gives "5.00 m/s".
    std::snprintf(text, sizeof text, "%.2f m/s", glm::length(velocity));
    return text;
}

std::string Activity(const engine::GameObject& o) {
    if (o.activeInHierarchy()) return "active";
    // An object that is itself switched on but not active in the hierarchy must have an inactive
    // ancestor.
    return o.activeSelf() ? "inactive (a parent of it is inactive)" : "inactive";
}

// The body that moves the object: its own, else the nearest one above it (the one its colliders join).
std::string Body(const engine::GameObject& o) {
    const auto* body = o.GetComponentInParent<engine::Rigidbody>(true);
    if (body) {
        std::string line = "body ";
        // The owner's path is added only when the body sits on another object.
        if (&body->gameObject() != &o) line += "of " + body->gameObject().path() + " ";
        line += body->isKinematic ? "kinematic" : "dynamic";
        if (!body->enabled()) line += " (disabled)";
        line += body->IsSleeping() ? ", asleep, " : ", awake, ";
        line += Speed(body->velocity);
        if (!body->useGravity) line += ", no gravity";
        return line;
    }
    // Reached only when no rigidbody was found, and looks on the object itself, not on its
    // parents.
    if (const auto* controller = o.GetComponent<engine::CharacterController>())
        return std::string("character controller, ") +
               (controller->isGrounded() ? "grounded" : "not grounded") + ", " +
               Speed(controller->velocity());
    return "no body";
}

}  // namespace

std::string ObjectReport::Line(const engine::GameObject& o) {
    const engine::Transform& t = o.transform();
    const engine::Transform* parent = t.parent();
    return "[object] " + o.path() + " at " + Triple("(%.2f, %.2f, %.2f)", t.position()) + ", angles " +
           Triple("(%.1f, %.1f, %.1f)", t.eulerAngles()) + "; parent " +
           (parent ? parent->gameObject().path() : std::string("none")) + "; " + Activity(o) + "; layer " +
           std::to_string(o.layer) + "; " + Body(o);
}

}  // namespace app
