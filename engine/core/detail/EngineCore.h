#pragma once
// The engine's inside (internal): the objects and components it owns in creation order, the frame's start,
// update and destroy lists, and the routines, delayed calls and scene loads. GameObject, Component,
// SceneManager and Prefab reach it through Engine::Current().core(); game code never does. Engine.h does not
// include this header, so a change here rebuilds only the engine.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeQueue.h"
#include "engine/core/Math.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"

namespace engine {

struct Prefab;

class Engine::Core {
public:
    explicit Core(Engine& engine);
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;
    ~Core();
    // Destroys every object, the persistent ones too, and ends every routine.
    void Shutdown();

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    std::vector<GameObject*> ObjectsOf(const Scene& scene) const;
    std::vector<GameObject*> AllObjects() const;

    RoutineScheduler& routines() { return routines_; }
    InvokeQueue& invokes() { return invokes_; }
    SceneLoader& scenes() { return *scenes_; }
    Clock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }

    // For GameObject, Component, Transform and the free functions of Engine.h.
    GameObject& CreateObject(std::string name, Transform* parent);
    Component& Attach(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void OnParentChanged(GameObject& object);
    void MarkForDestroy(GameObject& object, float delay);
    void MarkForDestroy(Component& component, float delay);
    void MoveToPersistentScene(GameObject& object);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent, const Vector3* position,
                            const Quaternion* rotation);

    // Phases of the frame (see Engine.h).
    void RunStarts();
    void RunUpdates();
    void RunDestroys();

    // Sends `f` to the awoken components of `onlyOn`, or of every active object when it is null.
    template <class F>
    void Broadcast(GameObject* onlyOn, const char* what, F&& f);

    // For scene loads: runs `build` with `scene` as the scene new objects go to, and returns what it made
    // (their Awake pass still to come).
    template <class F>
    std::vector<GameObject*> Construct(Scene& scene, F&& build);
    // Frees objects that were built but never awoken (a scene that did not build).
    void Discard(const std::vector<GameObject*>& objects);
    // Unloads the active scene, makes `scene` the active one and awakes what its build made.
    void ReplaceActiveScene(std::unique_ptr<Scene> scene, const std::vector<GameObject*>& made);
    void UnloadScene(Scene& scene);

private:
    struct PendingDestroy {
        Object* target;
        std::shared_ptr<detail::Anchor> anchor;
        double due;
        bool isObject;
    };

    void Activate(Component& component);
    void Deactivate(Component& component, bool stopRoutines);
    void RefreshActivation(GameObject& object);
    void CollectActivationChanges(GameObject& object, std::vector<GameObject*>& changed);
    void AwakePass(const std::vector<GameObject*>& objects);
    void DestroyTree(GameObject& root);
    void MarkTree(GameObject& object);
    void DestroySingleComponent(Component& component);
    void Sweep();
    void SetSceneOfTree(GameObject& object, Scene& scene);

    Engine& engine_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::vector<Component*> components_;                // creation order, every managed component
    std::vector<Component*> updaters_;
    std::vector<Component*> pendingStart_;
    std::vector<std::unique_ptr<Component>> graveyard_;
    std::vector<std::unique_ptr<GameObject>> objectGraveyard_;
    bool listsDirty_ = false;

    Scene* constructionScene_ = nullptr;
    int constructionDepth_ = 0;
    std::vector<GameObject*> constructed_;

    std::vector<PendingDestroy> destroys_;
    RoutineScheduler routines_;
    InvokeQueue invokes_;
    std::unique_ptr<SceneLoader> scenes_;
    std::unique_ptr<Clock> clock_;
};

template <class F>
void Engine::ForEachSystem(F&& f) {
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        EngineSystem& s = *systems_[i].second;
        Guard("engine system", [&] { f(s); });
    }
}

template <class F>
void Engine::Core::Broadcast(GameObject* onlyOn, const char* what, F&& f) {
    if (onlyOn) {
        // Index loop: a callback may add components to the object.
        for (std::size_t i = 1; i < onlyOn->components_.size(); ++i) {
            Component& c = *onlyOn->components_[i];
            if (c.alive() && c.awoken_ && !c.destroyMarked_) Guard(c, what, [&] { f(c); });
        }
        return;
    }
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c->alive() || !c->awoken_ || c->gameObject_->destroyMarked_ ||
            !c->gameObject_->activeInHierarchy_)
            continue;
        Guard(*c, what, [&] { f(*c); });
    }
}

template <class F>
std::vector<GameObject*> Engine::Core::Construct(Scene& scene, F&& build) {
    std::vector<GameObject*> outer;
    outer.swap(constructed_);
    Scene* outerScene = std::exchange(constructionScene_, &scene);
    ++constructionDepth_;
    build();
    --constructionDepth_;
    constructionScene_ = outerScene;
    std::vector<GameObject*> made;
    made.swap(constructed_);
    constructed_.swap(outer);
    return made;
}

}  // namespace engine
