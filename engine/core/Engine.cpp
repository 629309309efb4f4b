#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/EngineCore.h"

namespace engine {
namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine(EngineOptions options) {
    assert(!current && "only one engine at a time");
    current = this;
    Time::Reset();
    Application::Reset();
    Random::InitState(options.randomSeed);
    core_ = std::make_unique<Core>(*this);
}

Engine::~Engine() {
    // Objects first, while the systems their OnDestroy may call are still there.
    core_->Shutdown();
    systems_.clear();
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::ReportFault(std::string_view who, const char* what, const char* message) {
    std::string text(who);
    if (*what) text += std::string(".") + what;
    Log::Error(text + " failed: " + message);
}

void Engine::ReportCurrentFault(const Component& component, const char* what) {
    Guard(component, what, [] { throw; });
}

// ---- the frame ----

void Engine::Step(float dt) {
    if (systemsUnsorted_) SortSystems();
    if (Application::isPaused()) {
        PassInBackground(dt);
        return;
    }
    Time::Advance(dt);  // 1
    core_->clock().Advance(dt);
    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });                                    // 2
    core_->scenes().CompleteRequest();                                                         // 3
    core_->RunStarts();                                                                        // 4
    RunFixedSteps();                                                                           // 5
    core_->RunUpdates();                                                                       // 6
    core_->routines().Resume(Time::frameCount(), Time::time(), Time::realtimeSinceStartup());  // 7
    core_->invokes().RunDue(Time::time());
    ForEachSystem([](EngineSystem& s) { s.Animate(); });  // 8
    ForEachSystem([](EngineSystem& s) { s.Pump(); });     // 9
    core_->RunDestroys();                                 // 10
    SendQuitOnce();
}

// A paused application runs no frame, as a phone's app in the background: no input, start, physics, update,
// routine, delayed call, tween or pump, and game time stands still. Real time and the wall clock go on, so
// the real-time waits that fell due meanwhile run in the first frame after the resume, and the HTTP answers
// and SDK events that came in are delivered by that frame's pump. A quit still reaches the components.
void Engine::PassInBackground(float dt) {
    Time::PassInBackground(dt);
    core_->clock().Advance(dt);
    SendQuitOnce();
}

void Engine::SendQuitOnce() {
    if (!Application::quitRequested() || quitSent_) return;
    quitSent_ = true;
    core_->Broadcast(nullptr, "OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

void Engine::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunFor(double seconds, float dt) {
    const double end = Time::realtimeSinceStartup() + seconds - kTimeTolerance;
    while (Time::realtimeSinceStartup() < end) Step(dt);
}

void Engine::RunFixedSteps() {
    const float fixedDt = Time::fixedDeltaTime();
    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    while (fixedAccumulator_ + kTimeTolerance >= fixedDt) {
        fixedAccumulator_ -= fixedDt;
        if (++steps > kMaxPhysicsStepsPerFrame) {
            fixedAccumulator_ = 0;  // a long frame drops the time physics can't catch up with
            break;
        }
        ForEachSystem([fixedDt](EngineSystem& s) { s.FixedStep(fixedDt); });
    }
    ForEachSystem([](EngineSystem& s) { s.AfterFixedSteps(); });
}

// ---- scenes and objects ----

void Engine::RegisterScene(int buildIndex, std::string name, SceneManager::Builder builder) {
    core_->scenes().Register(buildIndex, std::move(name), std::move(builder));
}

Result<void> Engine::LoadSceneNow(int buildIndex) {
    return core_->scenes().LoadNow(buildIndex);
}
Scene& Engine::activeScene() {
    return core_->activeScene();
}
Scene& Engine::persistentScene() {
    return core_->persistentScene();
}
int Engine::registeredSceneCount() const {
    return core_->scenes().count();
}
std::vector<GameObject*> Engine::ObjectsOf(const Scene& scene) const {
    return core_->ObjectsOf(scene);
}
std::vector<GameObject*> Engine::AllObjects() const {
    return core_->AllObjects();
}

GameObject* Engine::FindObject(std::string_view pathOrName) const {
    if (GameObject* o = core_->activeScene().Find(pathOrName)) return o;
    return core_->persistentScene().Find(pathOrName);
}

std::size_t Engine::routineCount() const {
    return core_->routines().count();
}
Clock& Engine::clock() {
    return core_->clock();
}
void Engine::SetClock(std::unique_ptr<Clock> clock) {
    core_->SetClock(std::move(clock));
}
void Engine::OnParentChanged(GameObject& object) {
    core_->OnParentChanged(object);
}

// ---- systems and application events ----

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    systems_.emplace_back(type, std::move(system));
    systemsUnsorted_ = true;
}

void Engine::SortSystems() {
    systemsUnsorted_ = false;
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a.second->order() < b.second->order(); });
}

// Sent at once, outside the frame, as the platform sends it: the components first, then the systems.
void Engine::SetApplicationPaused(bool paused) {
    Application::SetPaused(paused);
    core_->Broadcast(nullptr, "OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
    ForEachSystem([paused](EngineSystem& s) { s.OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
    Application::SetFocused(focused);
    core_->Broadcast(nullptr, "OnApplicationFocus",
                     [focused](Component& c) { c.OnApplicationFocus(focused); });
}

// Contacts reach every component of the object, enabled or not, as long as the object is active.
void Engine::SendTriggerEnter(GameObject& target, Collider& other) {
    if (!target.activeInHierarchy_) return;
    core_->Broadcast(&target, "OnTriggerEnter", [&other](Component& c) { c.OnTriggerEnter(other); });
}

void Engine::SendTriggerExit(GameObject& target, Collider& other) {
    core_->Broadcast(&target, "OnTriggerExit", [&other](Component& c) { c.OnTriggerExit(other); });
}

void Engine::SendCollisionEnter(GameObject& target, const Collision& collision) {
    if (!target.activeInHierarchy_) return;
    core_->Broadcast(&target, "OnCollisionEnter",
                     [&collision](Component& c) { c.OnCollisionEnter(collision); });
}

// ---- free functions ----

void Destroy(GameObject& object, float delay) {
    Engine::Current().core().MarkForDestroy(object, delay);
}
void Destroy(Component& component, float delay) {
    Engine::Current().core().MarkForDestroy(component, delay);
}
void DontDestroyOnLoad(GameObject& object) {
    Engine::Current().core().MoveToPersistentScene(object);
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
    return Engine::Current().core().Instantiate(prefab, parent, nullptr, nullptr);
}

GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Engine::Current().core().Instantiate(prefab, parent, &position, &rotation);
}

}  // namespace engine
