#pragma once
// The engine: owns the objects of every loaded scene, the systems and the clocks, and runs the frame.
//
// One frame, Step(dt):
//   1. clocks advance (unscaled delta = dt, delta = dt x time scale)
//   2. input: presses delivered for this frame (systems' BeginFrame)
//   3. a scene load requested earlier completes: objects built, Awake and OnEnable for the active ones
//   4. Start for components that have not started (active objects only; deferred until activation)
//   5. physics: fixed steps of 1/50 s of game time, then contacts (systems' FixedStep, AfterFixedSteps)
//   6. Update of every enabled component on an active object, in creation order (also at time scale 0)
//   7. routines resume, then delayed calls by name that are due
//   8. tweens and timelines advance (systems' Animate)
//   9. platform pump: HTTP completions, SDK events (systems' Pump)
//  10. end of frame: objects marked by Destroy are destroyed
//
// While the application is paused, Step runs none of these: only real time and the wall clock pass.
//
// There is one engine at a time; the static services (Time, SceneManager, Destroy, ...) reach it through
// Current().
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Result.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

struct EngineOptions {
    std::uint32_t randomSeed = 12345;
};

class Engine {
public:
    static constexpr float kDefaultDelta = 1.0f / 60.0f;
    static constexpr int kMaxPhysicsStepsPerFrame = 10;

    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    void Step(float dt = kDefaultDelta);
    void Step(int frames, float dt);
    // Steps frames of `dt` until `seconds` of real time have passed.
    void RunFor(double seconds, float dt = kDefaultDelta);

    // Scenes.
    void RegisterScene(int buildIndex, std::string name, SceneManager::Builder builder);
    // Loads at once (used before the first frame and by drivers); a load requested by game code waits for
    // step 3.
    Result<void> LoadSceneNow(int buildIndex);
    Scene& activeScene();
    Scene& persistentScene();
    int registeredSceneCount() const;
    std::vector<GameObject*> ObjectsOf(const Scene& scene) const;
    std::vector<GameObject*> AllObjects() const;
    // In the active scene, then the persistent one (see Scene::Find).
    GameObject* FindObject(std::string_view pathOrName) const;
    // Routines running on every object.
    std::size_t routineCount() const;

    // Systems.
    template <class S>
    S& System();
    template <class S>
    S* FindSystem() const;

    // Application events, as the platform would send them. While paused, frames pass only real time.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool quitRequested() const { return quitSent_; }

    Clock& clock();
    void SetClock(std::unique_ptr<Clock> clock);

    // Contact messages from the physics system to the components of `target`.
    void SendTriggerEnter(GameObject& target, Collider& other);
    void SendTriggerExit(GameObject& target, Collider& other);
    void SendCollisionEnter(GameObject& target, const Collision& collision);
    // From Transform: `object` has a new parent (its scene and activation follow the parent's).
    void OnParentChanged(GameObject& object);

    // Runs a callback of a component; anything it throws is logged with the object's name and goes no
    // further.
    template <class F>
    static void Guard(const Component& component, const char* what, F&& f);
    template <class F>
    static void Guard(std::string_view who, F&& f);

    // The engine's inside: object lifetimes, routines, delayed calls and scene loads, for the engine's own
    // classes (engine/core/detail/EngineCore.h, engine/core/SceneLoader.h).
    class Core;
    class SceneLoader;
    Core& core() const { return *core_; }

private:
    void RunFixedSteps();
    void PassInBackground(float dt);
    void SendQuitOnce();
    void SortSystems();
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    template <class F>
    void ForEachSystem(F&& f);
    static void ReportFault(std::string_view who, const char* what, const char* message);
    // Inside a catch block: logs the exception being handled as a fault of the component's callback.
    static void ReportCurrentFault(const Component& component, const char* what);

    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
    bool systemsUnsorted_ = false;
    std::unique_ptr<Core> core_;
    double fixedAccumulator_ = 0;
    bool quitSent_ = false;
};

// Free functions of the engine, as the game calls them.
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
// Moves a root object (and its children) to the persistent scene, which scene loads leave alone.
void DontDestroyOnLoad(GameObject& object);

// The rule of the persistent service managers: the first instance is kept and survives scene loads; a later
// copy destroys its own object. Call from Awake; returns false for a copy, which should do nothing more.
template <class T>
bool MakeSingleton(T& self, Ref<T>& instance) {
    if (!instance) {
        instance = Ref<T>(self);
        DontDestroyOnLoad(self.gameObject());
        return true;
    }
    if (instance.get() == &self) return true;
    Destroy(self.gameObject());
    return false;
}

template <class S>
S& Engine::System() {
    if (S* s = FindSystem<S>()) return *s;
    auto system = std::make_unique<S>();
    S& ref = *system;
    AddSystem(std::type_index(typeid(S)), std::move(system));
    return ref;
}

template <class S>
S* Engine::FindSystem() const {
    for (const auto& [type, system] : systems_)
        if (type == std::type_index(typeid(S))) return static_cast<S*>(system.get());
    return nullptr;
}

template <class F>
void Engine::Guard(const Component& component, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportFault(component.gameObject().name + " (" + std::string(component.TypeName()) + ")", what,
                    e.what());
    } catch (...) {
        ReportFault(component.gameObject().name, what, "unknown exception");
    }
}

template <class F>
void Engine::Guard(std::string_view who, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportFault(who, "", e.what());
    } catch (...) {
        ReportFault(who, "", "unknown exception");
    }
}

}  // namespace engine
