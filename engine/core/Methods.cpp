#include "engine/core/Methods.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

const MethodEntry* MethodTable::Find(std::string_view name) const {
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

Result<MethodBinding> MethodBinding::Create(Component& target, std::string_view method) {
    const MethodEntry* entry = target.Methods().Find(method);
    if (!entry)
        return Fail("no method '" + std::string(method) + "' on " + std::string(target.TypeName()) + " of '" +
                    target.gameObject().name + "'");
    MethodBinding b;
    b.target_ = Ref<Component>(target);
    b.entry_ = entry;
    return b;
}

bool MethodBinding::Invoke() const {
    Component* c = target_.get();
    if (!c || !entry_) return false;
    Engine::Guard(*c, entry_->name.c_str(), [&] { entry_->call(*c); });
    return true;
}

std::string_view MethodBinding::method() const { return entry_ ? std::string_view(entry_->name) : ""; }

}  // namespace engine
