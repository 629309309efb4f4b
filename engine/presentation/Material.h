#pragma once
// A material as the game sees it: a name (what tests and the console compare) and, where the scene gives one,
// a colour. A plain value: renderers hold copies.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Color.h"

namespace engine {

struct Material {
    Material() = default;
    // Implicit, so that `renderer.SetMaterial("HorrorFace")` reads as the scene would name it.
    Material(std::string n) : name(std::move(n)) {}
    Material(const char* n) : name(n) {}
    Material(std::string n, const Color& c) : name(std::move(n)), color(c) {}

    std::string name;
    std::optional<Color> color;

    friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace engine
