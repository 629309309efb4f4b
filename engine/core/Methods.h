#pragma once
// By-name methods. Each component class lists, once, the parameterless methods that data may call by name:
// delayed calls (Invoke), UI button bindings, timeline signals and animation events all go through that table.
//
//     class DoorManaging : public engine::Component {
//         NV_COMPONENT(DoorManaging, engine::Component)
//     public:
//         static void RegisterMethods(engine::MethodRegistrar<DoorManaging>& m) { m.Bind(NV_METHOD(OpenTheDoor)); }
//         void OpenTheDoor();
//     };
//
// NV_METHOD binds the C++ name itself, so a search finds both. A table includes its base class's entries.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Result.h"

namespace engine {

class Component;

struct MethodEntry {
    std::string name;
    std::function<void(Component&)> call;
};

class MethodTable {
public:
    // This class's entry of that name, or its base's; nullptr when there is none.
    const MethodEntry* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    const MethodTable* base = nullptr;
    std::vector<MethodEntry> entries;
};

template <class C>
class MethodRegistrar {
public:
    explicit MethodRegistrar(MethodTable& table) : table_(table) {}
    // Only `void Method()` binds; any other signature does not compile.
    void Bind(std::string_view name, void (C::*method)()) {
        table_.entries.push_back({std::string(name), [method](Component& c) { (static_cast<C&>(c).*method)(); }});
    }

private:
    MethodTable& table_;
};

namespace detail {
template <class Self, class Base>
const MethodTable& BuildMethods() {
    static const MethodTable table = [] {
        MethodTable t;
        t.base = &Base::StaticMethods();
        if constexpr (requires(MethodRegistrar<Self>& r) { Self::RegisterMethods(r); }) {
            MethodRegistrar<Self> registrar(t);
            Self::RegisterMethods(registrar);
        }
        return t;
    }();
    return table;
}
}  // namespace detail

// A resolved by-name call: the target component and its method. Made where data names a method (scene builders,
// timelines, buttons); an unknown name fails here, not when the call would be made.
class MethodBinding {
public:
    MethodBinding() = default;
    static Result<MethodBinding> Create(Component& target, std::string_view method);

    // Calls the method through the engine's fault guard; false when the target is gone or nothing is bound.
    bool Invoke() const;
    bool valid() const { return entry_ != nullptr; }
    const Ref<Component>& target() const { return target_; }
    std::string_view method() const;

private:
    Ref<Component> target_;
    const MethodEntry* entry_ = nullptr;
};

}  // namespace engine

#define NV_COMPONENT(Self, Base)                                                                     \
public:                                                                                              \
    using ThisClass [[maybe_unused]] = Self;                                                         \
    using BaseClass [[maybe_unused]] = Base;                                                         \
    static const ::engine::MethodTable& StaticMethods() {                                            \
        return ::engine::detail::BuildMethods<Self, Base>();                                         \
    }                                                                                                \
    const ::engine::MethodTable& Methods() const override { return StaticMethods(); }                \
    std::string_view TypeName() const override { return #Self; }                                     \
                                                                                                     \
private:

#define NV_METHOD(method) #method, &ThisClass::method
