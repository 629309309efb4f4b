#pragma once
// A loaded scene: its build index, its name, and the data that engine systems keep per scene (the physics
// world, the nav mesh). Objects belong to one scene; the persistent scene holds those moved there by
// DontDestroyOnLoad. While a scene is being built, Bind resolves the by-name calls that the builder wires and
// collects every unknown name and every argument its method does not take, so that the build fails with all
// of them listed at once.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Methods.h"

namespace engine {

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }

    std::vector<GameObject*> GetRootGameObjects() const;
    // An object by scene path ("Canvas/Panel/Text") or, where it is unique, by name; inactive ones too.
    GameObject* Find(std::string_view pathOrName) const;
    // Every object of that name (for telling a unique name from an ambiguous one).
    std::vector<GameObject*> FindAll(std::string_view name) const;

    // For scene builders: a by-name call with its argument, or nothing with the error recorded.
    std::optional<MethodBinding> Bind(Component& target, std::string_view method,
                                      MethodArgument argument = {});
    void ReportError(std::string message) { errors_.push_back(std::move(message)); }
    const std::vector<std::string>& buildErrors() const { return errors_; }

    // Per-scene data of an engine system, made on first use.
    template <class T>
    T& Extension() {
        auto& slot = extensions_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *std::static_pointer_cast<T>(slot);
    }
    template <class T>
    T* FindExtension() const {
        auto it = extensions_.find(std::type_index(typeid(T)));
        return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

private:
    friend class Engine;
    int buildIndex_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::string> errors_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
};

}  // namespace engine
