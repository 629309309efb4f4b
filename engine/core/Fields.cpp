/*
 * Looks up the entries of a component's field tables and names the required references its scene
 * left empty, following each table's chain of base tables.
 */
#include "engine/core/Fields.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

const FieldEntry* FieldTable::Named(std::string_view name) const {
    // A class's own entries are searched before its base's, so on a shared name the derived one is
    // returned.
    for (const FieldTable* t = this; t; t = t->base)
        for (const auto& e : t->entries)
            if (e.name == name) return &e;
    return nullptr;
}

std::vector<const FieldEntry*> FieldTable::All() const {
    std::vector<const FieldEntry*> all = base ? base->All() : std::vector<const FieldEntry*>{};
    for (const auto& e : entries) all.push_back(&e);
    return all;
}

std::vector<std::string> UnwiredRequiredFields(const Component& component) {
    std::vector<std::string> gaps;
    const std::string owner = component.gameObject().path() + "/" + std::string(component.TypeName()) + ".";
    for (const FieldEntry* field : component.Fields().All()) {
        if (field->wiring != Wiring::Required) continue;
        // An empty reference adds one gap; a list adds one per empty element, so an empty list
        // adds none.
        for (const std::string& place : field->unwired(component))
            gaps.push_back(owner + field->name + place);
    }
    return gaps;
}

}  // namespace engine
