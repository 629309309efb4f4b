#pragma once
// Wired fields. Each component class lists, once, the reference fields that a scene wires: a `Ref<T>` or a
// list of them, each with whether the scene must wire it. A required field is one the code uses as it
// stands, so a scene that leaves it empty (or leaves an element of a required list empty) is refused when it
// is built, every gap named "Object/Component.field"; an optional one is listed all the same, so the gaps a
// scene may leave can be named too. References a component fetches for itself at run time are not listed.
//
//     class DogStateComm : public engine::Component {
//         NV_COMPONENT(DogStateComm, engine::Component)
//     public:
//         static void RegisterFields(engine::FieldRegistrar<DogStateComm>& f) {
//             f.Required(NV_FIELD(dogScript));
//         }
//         engine::Ref<DogControler> dogScript;
//     };
//
// NV_FIELD names the C++ member itself, so a search finds both. A table includes its base class's entries.
// An empty list is no gap: a scene may list nothing; only the elements it lists must be wired.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

enum class Wiring { Required, Optional };

struct FieldEntry {
    std::string name;
    Wiring wiring = Wiring::Required;
    // The unwired places of this field on a component of its class: "" for an empty reference, "[i]" for
    // each empty element of a list.
    std::function<std::vector<std::string>(const Component&)> unwired;
};

class FieldTable {
public:
    // This class's entry of that name, or its base's; nullptr when there is none.
    const FieldEntry* Named(std::string_view name) const;
    // Every entry, the base class's first.
    std::vector<const FieldEntry*> All() const;

    const FieldTable* base = nullptr;
    std::vector<FieldEntry> entries;
};

namespace detail {
template <class T>
std::vector<std::string> UnwiredPlaces(const Ref<T>& field) {
    if (field) return {};
    return {""};
}
template <class T>
std::vector<std::string> UnwiredPlaces(const std::vector<Ref<T>>& field) {
    std::vector<std::string> places;
    for (std::size_t i = 0; i < field.size(); ++i)
        if (!field[i]) places.push_back("[" + std::to_string(i) + "]");
    return places;
}
}  // namespace detail

// A reference or a list of references: what a scene wires.
template <class Field>
concept WirableField = requires(const Field& field) {
    detail::UnwiredPlaces(field);
};

template <class C>
class FieldRegistrar {
public:
    explicit FieldRegistrar(FieldTable& table) : table_(table) {}
    // Only `Ref<T>` and `std::vector<Ref<T>>` members register; anything else does not compile.
    template <WirableField Field>
    void Required(std::string_view name, Field C::*field) {
        Add(name, Wiring::Required, field);
    }
    template <WirableField Field>
    void Optional(std::string_view name, Field C::*field) {
        Add(name, Wiring::Optional, field);
    }

private:
    template <class Field>
    void Add(std::string_view name, Wiring wiring, Field C::*field) {
        table_.entries.push_back({std::string(name), wiring, [field](const Component& c) {
                                      return detail::UnwiredPlaces(static_cast<const C&>(c).*field);
                                  }});
    }

    FieldTable& table_;
};

namespace detail {
template <class Self, class Base>
const FieldTable& BuildFields() {
    static const FieldTable table = [] {
        FieldTable t;
        t.base = &Base::StaticFields();
        if constexpr (requires(FieldRegistrar<Self> & r) { Self::RegisterFields(r); }) {
            FieldRegistrar<Self> registrar(t);
            Self::RegisterFields(registrar);
        }
        return t;
    }();
    return table;
}
}  // namespace detail

// "Object/Component.field" for each place of `component` that its table marks required and that is empty,
// Object being the object's scene path and list elements carrying their index ("Baby/BabyController.x[2]").
std::vector<std::string> UnwiredRequiredFields(const Component& component);

}  // namespace engine

#define NV_FIELD(field) #field, &ThisClass::field
