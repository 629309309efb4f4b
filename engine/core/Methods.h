#pragma once
// By-name methods. Each component class lists, once, the methods that data may call by name: delayed calls
// (Invoke), UI bindings, timeline signals and animation events all go through that table. A method takes no
// parameter or one bool, int, float or string; a binding fixes its argument when the scene is built and is
// checked against the method's parameter there, so a wrong one fails the build and never a call. Delayed
// calls carry no argument and reach only the parameterless methods. The scene editor of the original engine
// binds at most one argument, so a method of two or more parameters is for code only and cannot be
// registered.
//
//     class DoorManaging : public engine::Component {
//         NV_COMPONENT(DoorManaging, engine::Component)
//     public:
//         static void RegisterMethods(engine::MethodRegistrar<DoorManaging>& m) {
//             m.Bind(NV_METHOD(OpenTheDoor));
//             m.Bind(NV_METHOD(Turn));
//         }
//         void OpenTheDoor();
//         void Turn(float degrees);  // bound with its argument: MethodBinding::Create(door, "Turn", 90.0f)
//     };
//
// NV_METHOD binds the C++ name itself, so a search finds both. A table includes its base class's entries.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Result.h"

namespace engine {

class Component;

// The argument a binding carries: none, or one bool, int, float or string (a float is written 0.5f).
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string>;
// What a method takes, in the order of MethodArgument's alternatives.
enum class MethodParameter { None, Bool, Int, Float, String };

MethodParameter ParameterOf(const MethodArgument& argument);
// "no argument", "a bool", "an int", "a float", "a string": for messages.
const char* Describe(MethodParameter parameter);

struct MethodEntry {
    std::string name;
    MethodParameter parameter = MethodParameter::None;
    // Only ever given an argument of `parameter`'s type.
    std::function<void(Component&, const MethodArgument&)> run;

    // A call without an argument, as delayed calls make it (they only find parameterless entries).
    void call(Component& target) const { run(target, MethodArgument{}); }
};

class MethodTable {
public:
    // This class's entry of that name taking that parameter, or its base's; nullptr when there is none.
    const MethodEntry* Find(std::string_view name, MethodParameter parameter = MethodParameter::None) const;
    // The entry of that name whatever it takes; nullptr when there is none.
    const MethodEntry* Named(std::string_view name) const;
    std::vector<std::string> Names() const;

    const MethodTable* base = nullptr;
    std::vector<MethodEntry> entries;
};

template <class C>
class MethodRegistrar {
public:
    explicit MethodRegistrar(MethodTable& table) : table_(table) {}
    // Only `void Method()` and `void Method(T)` with T one of bool, int, float, string bind; any other
    // signature does not compile.
    void Bind(std::string_view name, void (C::*method)()) {
        Add(name, MethodParameter::None,
            [method](Component& c, const MethodArgument&) { (static_cast<C&>(c).*method)(); });
    }
    void Bind(std::string_view name, void (C::*method)(bool)) {
        AddWith<bool>(name, MethodParameter::Bool, method);
    }
    void Bind(std::string_view name, void (C::*method)(int)) {
        AddWith<int>(name, MethodParameter::Int, method);
    }
    void Bind(std::string_view name, void (C::*method)(float)) {
        AddWith<float>(name, MethodParameter::Float, method);
    }
    void Bind(std::string_view name, void (C::*method)(const std::string&)) {
        AddWith<std::string>(name, MethodParameter::String, method);
    }
    void Bind(std::string_view name, void (C::*method)(std::string)) {
        AddWith<std::string>(name, MethodParameter::String, method);
    }

private:
    template <class T, class Method>
    void AddWith(std::string_view name, MethodParameter parameter, Method method) {
        Add(name, parameter, [method](Component& c, const MethodArgument& a) {
            (static_cast<C&>(c).*method)(std::get<T>(a));
        });
    }
    void Add(std::string_view name, MethodParameter parameter,
             std::function<void(Component&, const MethodArgument&)> run) {
        table_.entries.push_back({std::string(name), parameter, std::move(run)});
    }

    MethodTable& table_;
};

namespace detail {
template <class Self, class Base>
const MethodTable& BuildMethods() {
    static const MethodTable table = [] {
        MethodTable t;
        t.base = &Base::StaticMethods();
        if constexpr (requires(MethodRegistrar<Self> & r) { Self::RegisterMethods(r); }) {
            MethodRegistrar<Self> registrar(t);
            Self::RegisterMethods(registrar);
        }
        return t;
    }();
    return table;
}
}  // namespace detail

// A resolved by-name call: the target component, its method and the argument it is called with. Made where
// data names a method (scene builders, timelines, buttons); an unknown name, or an argument the method does
// not take, fails here, not when the call would be made.
class MethodBinding {
public:
    MethodBinding() = default;
    static Result<MethodBinding> Create(Component& target, std::string_view method,
                                        MethodArgument argument = {});

    // Calls the method through the engine's fault guard; false when the target is gone or nothing is bound.
    bool Invoke() const;
    bool valid() const { return entry_ != nullptr; }
    const Ref<Component>& target() const { return target_; }
    std::string_view method() const;
    const MethodArgument& argument() const { return argument_; }

private:
    Ref<Component> target_;
    const MethodEntry* entry_ = nullptr;
    MethodArgument argument_;
};

}  // namespace engine

#define NV_METHOD(method) #method, &ThisClass::method
