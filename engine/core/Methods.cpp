/*
 * Resolves methods that data names as text and calls them later. Create searches the component's
 * table by name and argument type, then keeps the entry, a weak reference to the target and the
 * argument. Invoke runs that entry with no further lookup or type check.
 */
#include "engine/core/Methods.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

MethodParameter ParameterOf(const MethodArgument& argument) {
    // Holds only while the enum and the variant list their types in the same order: 90.0f sits at
    // index 3, which is Float.
    return static_cast<MethodParameter>(argument.index());
}

const char* Describe(MethodParameter parameter) {
    static const char* const names[] = {"no argument", "a bool", "an int", "a float", "a string"};
    return names[static_cast<int>(parameter)];
}

const MethodEntry* MethodTable::Find(std::string_view name, MethodParameter parameter) const {
    // Goes from the class towards its bases, so a derived entry hides a base entry with the same
    // name and parameter.
    for (const MethodTable* t = this; t; t = t->base)
        for (const auto& e : t->entries)
            if (e.name == name && e.parameter == parameter) return &e;
    return nullptr;
}

const MethodEntry* MethodTable::Named(std::string_view name) const {
    for (const MethodTable* t = this; t; t = t->base)
        for (const auto& e : t->entries)
            if (e.name == name) return &e;
    return nullptr;
}

std::vector<std::string> MethodTable::Names() const {
    std::vector<std::string> names;
    for (const MethodTable* t = this; t; t = t->base)
        for (const auto& e : t->entries) names.push_back(e.name);
    return names;
}

Result<MethodBinding> MethodBinding::Create(Component& target, std::string_view method,
                                            MethodArgument argument) {
    const MethodParameter given = ParameterOf(argument);
    const MethodEntry* entry = target.Methods().Find(method, given);
    if (!entry) {
        const std::string where = "'" + std::string(method) + "' on " + std::string(target.TypeName()) +
                                  " of '" + target.gameObject().name + "'";
        // Looking up by name alone tells a wrong argument from an unknown method.
        if (const MethodEntry* named = target.Methods().Named(method))
            return Fail("method " + where + " takes " + Describe(named->parameter) + ", the binding gives " +
                        Describe(given));
        return Fail("no method " + where);
    }
    MethodBinding b;
    b.target_ = Ref<Component>(target);
    // Points into the table's entries, so the table must outlive the binding and not grow
    // afterwards.
    b.entry_ = entry;
    b.argument_ = std::move(argument);
    return b;
}

bool MethodBinding::Invoke() const {
    Component* c = target_.get();
    if (!c || !entry_) return false;
    Engine::Guard(*c, entry_->name.c_str(), [&] { entry_->run(*c, argument_); });
    return true;
}

std::string_view MethodBinding::method() const {
    return entry_ ? std::string_view(entry_->name) : "";
}

}  // namespace engine
