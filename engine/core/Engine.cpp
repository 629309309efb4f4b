#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
Engine* current = nullptr;
constexpr double kTimeEpsilon = 1e-7;
constexpr int kEmptySceneIndex = -1;
constexpr int kPersistentSceneIndex = -2;
}  // namespace

Engine::Engine(EngineOptions options) : clock_(std::make_unique<SimulatedClock>()) {
    assert(!current && "only one engine at a time");
    current = this;
    Time::Reset();
    Application::Reset();
    Random::InitState(options.randomSeed);
    active_ = std::make_unique<Scene>(kEmptySceneIndex, "Untitled");
    active_->loaded_ = true;
    persistent_ = std::make_unique<Scene>(kPersistentSceneIndex, "DontDestroyOnLoad");
    persistent_->loaded_ = true;
}

Engine::~Engine() {
    // Objects first, while the systems their OnDestroy may call are still there.
    UnloadScene(*active_);
    UnloadScene(*persistent_);
    routines_.Clear();
    systems_.clear();
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::ReportFault(std::string_view who, const char* what, const char* message) {
    std::string text(who);
    if (*what) text += std::string(".") + what;
    Log::Error(text + " failed: " + message);
}

// ---- the frame ----

void Engine::Step(float dt) {
    if (systemsUnsorted_) SortSystems();
    Time::Advance(dt);                                           // 1
    clock_->Advance(dt);
    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });      // 2
    CompleteSceneLoad();                                         // 3
    RunStarts();                                                 // 4
    RunFixedSteps();                                             // 5
    RunUpdates();                                                // 6
    routines_.Resume(Time::frameCount(), Time::time(), Time::realtimeSinceStartup());  // 7
    RunDueInvokes();
    ForEachSystem([](EngineSystem& s) { s.Animate(); });         // 8
    ForEachSystem([](EngineSystem& s) { s.Pump(); });            // 9
    RunDestroys();                                               // 10
    if (Application::quitRequested() && !quitSent_) {
        quitSent_ = true;
        Broadcast(nullptr, "OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    }
}

void Engine::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::RunFor(double seconds, float dt) {
    const double end = Time::realtimeSinceStartup() + seconds - kTimeEpsilon;
    while (Time::realtimeSinceStartup() < end) Step(dt);
}

template <class F>
void Engine::ForEachSystem(F&& f) {
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        EngineSystem& s = *systems_[i].second;
        Guard("engine system", [&] { f(s); });
    }
}

void Engine::RunStarts() {
    const std::size_t n = pendingStart_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = pendingStart_[i];
        if (!c->alive() || c->started_) continue;
        if (!c->enableSent_ || c->gameObject_->destroyMarked_) {
            pendingStart_[kept++] = c;  // waits for its object to be activated
            continue;
        }
        c->started_ = true;
        Guard(*c, "Start", [c] { c->Start(); });
    }
    // Components made by those Start calls keep their place in the queue for the next frame.
    for (std::size_t i = n; i < pendingStart_.size(); ++i) pendingStart_[kept++] = pendingStart_[i];
    pendingStart_.resize(kept);
}

void Engine::RunFixedSteps() {
    const float fixedDt = Time::fixedDeltaTime();
    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    while (fixedAccumulator_ + kTimeEpsilon >= fixedDt) {
        fixedAccumulator_ -= fixedDt;
        if (++steps > kMaxPhysicsStepsPerFrame) {
            fixedAccumulator_ = 0;  // a long frame drops the time physics can't catch up with
            break;
        }
        ForEachSystem([fixedDt](EngineSystem& s) { s.FixedStep(fixedDt); });
    }
    ForEachSystem([](EngineSystem& s) { s.AfterFixedSteps(); });
}

void Engine::RunUpdates() {
    // One guarded stretch for the whole list rather than a guard per call: a fault reports its component and the
    // loop goes on after it. This is the hottest loop of the frame.
    const std::size_t n = updaters_.size();
    std::size_t i = 0;
    while (i < n) {
        try {
            for (; i < n; ++i) {
                Component* c = updaters_[i];
                // Only the component's own flags: the update loop must not chase a pointer per component.
                if (!c->started_ || !c->enableSent_ || !c->wantsUpdate_ || c->destroyMarked_) continue;
                c->Update();
                if (!c->wantsUpdate_) listsDirty_ = true;
            }
        } catch (...) {
            ReportCurrentFault(*updaters_[i], "Update");
            ++i;
        }
    }
}

void Engine::ReportCurrentFault(const Component& component, const char* what) {
    Guard(component, what, [] { throw; });
}

// ---- delayed calls by name ----

bool Engine::Invoke(Component& target, std::string_view method, float delay) {
    const MethodEntry* entry = target.Methods().Find(method);
    if (!entry) {
        Log::Error("Invoke: no method '" + std::string(method) + "' on " + std::string(target.TypeName()) + " of '" +
                   target.gameObject().name + "'");
        return false;
    }
    invokes_.push_back({&target, target.anchor(), entry, Time::time() + std::max(delay, 0.0f), invokeSequence_++});
    return true;
}

void Engine::CancelInvoke(const Component& target, std::string_view method) {
    auto cancel = [&](PendingInvoke& p) {
        if (p.target == &target && (method.empty() || p.method->name == method)) p.cancelled = true;
    };
    std::for_each(invokes_.begin(), invokes_.end(), cancel);
    std::for_each(dueInvokes_.begin(), dueInvokes_.end(), cancel);
}

bool Engine::IsInvoking(const Component& target, std::string_view method) const {
    auto pending = [&](const PendingInvoke& p) {
        return p.target == &target && !p.cancelled && p.anchor->alive && (method.empty() || p.method->name == method);
    };
    return std::any_of(invokes_.begin(), invokes_.end(), pending) ||
           std::any_of(dueInvokes_.begin(), dueInvokes_.end(), pending);
}

void Engine::RunDueInvokes() {
    const double now = Time::time() + kTimeEpsilon;
    const std::uint64_t madeBefore = invokeSequence_;  // calls scheduled by these calls wait for a later frame
    dueInvokes_.clear();
    std::size_t kept = 0;
    for (auto& p : invokes_) {
        if (p.cancelled || !p.anchor->alive) continue;
        if (p.sequence < madeBefore && p.due <= now)
            dueInvokes_.push_back(std::move(p));
        else
            invokes_[kept++] = std::move(p);
    }
    invokes_.resize(kept, PendingInvoke{nullptr, nullptr, nullptr, 0, 0});
    std::sort(dueInvokes_.begin(), dueInvokes_.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (std::size_t i = 0; i < dueInvokes_.size(); ++i) {
        PendingInvoke& p = dueInvokes_[i];
        if (p.cancelled || !p.anchor->alive) continue;
        Component* c = p.target;
        const MethodEntry* m = p.method;
        Guard(*c, m->name.c_str(), [c, m] { m->call(*c); });
    }
    dueInvokes_.clear();
}

// ---- objects and components ----

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    Scene* scene = parent ? &parent->gameObject().scene() : constructionScene_ ? constructionScene_ : active_.get();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), *scene));
    GameObject& o = *object;
    objects_.push_back(std::move(object));
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = &o;
    transform->awoken_ = true;
    o.transform_ = transform.get();
    o.components_.push_back(std::move(transform));
    if (constructionDepth_ > 0) {
        o.constructing_ = true;
        constructed_.push_back(&o);
    }
    if (parent) {
        o.transform_->parent_ = parent;
        parent->children_.push_back(o.transform_);
        o.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    }
    return o;
}

Component& Engine::Attach(GameObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = &object;
    object.components_.push_back(std::move(component));
    components_.push_back(&c);
    updaters_.push_back(&c);
    pendingStart_.push_back(&c);
    if (!object.constructing_ && object.activeInHierarchy_ && !object.destroyMarked_) Activate(c);
    return c;
}

void Engine::Activate(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        Guard(c, "Awake", [&c] { c.Awake(); });
    }
    GameObject& o = *c.gameObject_;
    if (c.enabled_ && !c.enableSent_ && o.activeInHierarchy_ && !o.destroyMarked_ && c.alive()) {
        c.enableSent_ = true;
        Guard(c, "OnEnable", [&c] { c.OnEnable(); });
    }
}

void Engine::Deactivate(Component& c, bool stopRoutines) {
    if (c.enableSent_) {
        c.enableSent_ = false;
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    if (stopRoutines) routines_.StopAll(c);
}

void Engine::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    RefreshActivation(object);
}

void Engine::RefreshActivation(GameObject& object) {
    // First the whole hierarchy takes its new state, then the callbacks run, parents first: an Awake or OnEnable
    // that looks at its children sees them as they now are.
    std::vector<GameObject*> changed;
    CollectActivationChanges(object, changed);
    for (GameObject* o : changed) {
        const bool now = o->activeInHierarchy_;
        if (o->constructing_ || o->destroyMarked_) continue;
        // Index loop: a callback may add components to this object.
        for (std::size_t i = 1; i < o->components_.size(); ++i) {
            if (o->activeInHierarchy_ != now) break;  // a callback switched it back; that call did the rest
            Component& c = *o->components_[i];
            if (now)
                Activate(c);
            else
                Deactivate(c, true);
        }
    }
}

void Engine::CollectActivationChanges(GameObject& object, std::vector<GameObject*>& changed) {
    const GameObject* parent = object.ParentObject();
    const bool now = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (now == object.activeInHierarchy_) return;  // its children keep their state too
    object.activeInHierarchy_ = now;
    changed.push_back(&object);
    for (Transform* child : object.transform_->children_) CollectActivationChanges(child->gameObject(), changed);
}

void Engine::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    GameObject& o = *c.gameObject_;
    if (o.constructing_ || o.destroyMarked_) return;
    if (enabled) {
        if (o.activeInHierarchy_) Activate(c);
    } else {
        Deactivate(c, false);  // a disabled component keeps its routines, as only deactivation stops them
    }
}

void Engine::OnParentChanged(GameObject& object) {
    if (const GameObject* parent = object.ParentObject()) SetSceneOfTree(object, *parent->scene_);
    RefreshActivation(object);
}

void Engine::SetSceneOfTree(GameObject& object, Scene& scene) {
    object.scene_ = &scene;
    for (Transform* child : object.transform_->children_) SetSceneOfTree(child->gameObject(), scene);
}

void Engine::MoveToPersistentScene(GameObject& object) {
    GameObject& root = object.transform_->root().gameObject();
    if (&root != &object) Log::Warning("DontDestroyOnLoad of '" + object.name + "', which is not a root: its root '" +
                                       root.name + "' is kept instead");
    SetSceneOfTree(root, *persistent_);
}

void Engine::AwakePass(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) o->constructing_ = false;
    for (GameObject* o : objects) {
        if (!o->alive() || !o->activeInHierarchy_ || o->destroyMarked_) continue;
        for (std::size_t i = 1; i < o->components_.size(); ++i) Activate(*o->components_[i]);
    }
}

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
    const bool outermost = constructionDepth_ == 0;
    std::vector<GameObject*> outer;
    if (outermost) outer.swap(constructed_);
    ++constructionDepth_;
    GameObject& root = CreateObject(prefab.name, parent);
    if (position) root.transform().SetPosition(*position);
    if (rotation) root.transform().SetRotation(*rotation);
    if (prefab.build) Guard("template '" + prefab.name + "'", [&] { prefab.build(root); });
    --constructionDepth_;
    if (outermost) {
        std::vector<GameObject*> made;
        made.swap(constructed_);
        constructed_.swap(outer);
        AwakePass(made);
    }
    return root;
}

// ---- destruction ----

void Engine::MarkForDestroy(GameObject& object, float delay) {
    if (object.destroyMarked_) return;
    // From now on the object and its children get no Start or Update; they go at the end of the frame.
    if (delay <= 0) MarkTree(object);
    destroys_.push_back({&object, object.anchor(), Time::time() + std::max(delay, 0.0f), true});
}

void Engine::MarkTree(GameObject& object) {
    object.destroyMarked_ = true;
    for (auto& c : object.components_) c->destroyMarked_ = true;
    for (Transform* child : object.transform_->children_) MarkTree(child->gameObject());
}

void Engine::MarkForDestroy(Component& component, float delay) {
    if (component.destroyMarked_) return;
    if (&component == component.gameObject_->transform_) {
        Log::Error("Destroy: a transform goes only with its object ('" + component.gameObject_->name + "')");
        return;
    }
    if (delay <= 0) component.destroyMarked_ = true;
    destroys_.push_back({&component, component.anchor(), Time::time() + std::max(delay, 0.0f), false});
}

void Engine::RunDestroys() {
    // OnDestroy may destroy more; those go in the same end of frame.
    bool any = true;
    while (any) {
        any = false;
        const double now = Time::time() + kTimeEpsilon;
        std::vector<PendingDestroy> due;
        std::size_t kept = 0;
        for (auto& d : destroys_) {
            if (!d.anchor->alive) continue;
            if (d.due <= now)
                due.push_back(std::move(d));
            else
                destroys_[kept++] = std::move(d);
        }
        destroys_.resize(kept, PendingDestroy{nullptr, nullptr, 0, false});
        for (auto& d : due) {
            if (!d.anchor->alive) continue;
            any = true;
            if (d.isObject)
                DestroyTree(*static_cast<GameObject*>(d.target));
            else
                DestroySingleComponent(*static_cast<Component*>(d.target));
        }
    }
    if (listsDirty_) Sweep();
}

void Engine::DestroyTree(GameObject& root) {
    std::vector<GameObject*> order;  // children first
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        for (Transform* child : o.transform_->children_) collect(child->gameObject());
        order.push_back(&o);
    };
    collect(root);
    for (GameObject* o : order) {
        o->destroyMarked_ = true;
        for (auto& c : o->components_) c->destroyMarked_ = true;
    }
    for (GameObject* o : order)
        for (std::size_t i = 1; i < o->components_.size(); ++i) Deactivate(*o->components_[i], true);
    for (GameObject* o : order)
        for (std::size_t i = 1; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_) Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
        }
    for (GameObject* o : order) {
        for (std::size_t i = 1; i < o->components_.size(); ++i) routines_.StopAll(*o->components_[i]);
        ForEachSystem([o](EngineSystem& s) { s.OnObjectDestroyed(*o); });
        for (auto& c : o->components_) c->Kill();
        o->Kill();
    }
    if (Transform* parent = root.transform_->parent_) {
        parent->DetachChild(*root.transform_);
        root.transform_->parent_ = nullptr;
    }
    listsDirty_ = true;
}

void Engine::DestroySingleComponent(Component& c) {
    c.destroyMarked_ = true;
    Deactivate(c, true);
    if (c.awoken_) Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
    routines_.StopAll(c);
    c.Kill();
    auto& list = c.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    listsDirty_ = true;
}

void Engine::Sweep() {
    listsDirty_ = false;
    auto gone = [](Component* c) { return !c->alive(); };
    std::erase_if(components_, gone);
    std::erase_if(updaters_, [](Component* c) { return !c->alive() || !c->wantsUpdate_; });
    std::erase_if(pendingStart_, gone);
    std::size_t kept = 0;
    for (auto& o : objects_) {
        if (o->alive())
            objects_[kept++] = std::move(o);
        else
            objectGraveyard_.push_back(std::move(o));
    }
    objects_.resize(kept);
    objectGraveyard_.clear();
    graveyard_.clear();
}

void Engine::Discard(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) {
        for (auto& c : o->components_) c->Kill();
        o->Kill();
    }
    listsDirty_ = true;
    Sweep();
}

// ---- scenes ----

void Engine::RegisterScene(int buildIndex, std::string name, SceneManager::Builder builder) {
    registry_[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

void Engine::RequestSceneLoad(int buildIndex, AsyncOperation operation) {
    pendingLoad_ = buildIndex;
    pendingOperations_.push_back(std::move(operation));
}

void Engine::CompleteSceneLoad() {
    if (pendingLoad_ < 0) return;
    const int index = std::exchange(pendingLoad_, -1);
    auto operations = std::move(pendingOperations_);
    pendingOperations_.clear();
    if (auto loaded = LoadSceneNow(index); !loaded) Log::Error("Scene load failed: " + loaded.error());
    // A superseded request is done too: only the latest one is loaded.
    for (const auto& op : operations) op.Complete();
}

Result<void> Engine::LoadSceneNow(int buildIndex) {
    auto entry = registry_.find(buildIndex);
    if (entry == registry_.end()) return Fail("no scene with build index " + std::to_string(buildIndex));
    auto scene = std::make_unique<Scene>(buildIndex, entry->second.name);

    std::vector<GameObject*> outer;
    outer.swap(constructed_);
    Scene* outerScene = std::exchange(constructionScene_, scene.get());
    ++constructionDepth_;
    Guard("scene '" + entry->second.name + "'", [&] { entry->second.builder(*scene); });
    --constructionDepth_;
    constructionScene_ = outerScene;
    std::vector<GameObject*> made;
    made.swap(constructed_);
    constructed_.swap(outer);

    if (!scene->errors_.empty()) {
        std::string all;
        for (const auto& e : scene->errors_) all += (all.empty() ? "" : "; ") + e;
        Discard(made);
        return Fail("scene '" + scene->name() + "' did not build: " + all);
    }
    UnloadScene(*active_);
    active_ = std::move(scene);
    active_->loaded_ = true;
    ForEachSystem([this](EngineSystem& s) { s.OnSceneBuilt(*active_); });
    AwakePass(made);
    ForEachSystem([this](EngineSystem& s) { s.OnSceneLoaded(*active_); });
    Log::Info("Scene loaded: " + std::to_string(buildIndex) + " " + active_->name());
    return {};
}

void Engine::UnloadScene(Scene& scene) {
    for (GameObject* root : ObjectsOf(scene))
        if (!root->transform_->parent_ && root->alive()) DestroyTree(*root);
    Sweep();
    scene.loaded_ = false;
    ForEachSystem([&scene](EngineSystem& s) { s.OnSceneUnloaded(scene); });
}

std::vector<GameObject*> Engine::ObjectsOf(const Scene& scene) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->scene_ == &scene && o->alive()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->alive()) out.push_back(o.get());
    return out;
}

GameObject* Engine::FindObject(std::string_view pathOrName) const {
    if (GameObject* o = active_->Find(pathOrName)) return o;
    return persistent_->Find(pathOrName);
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

template <class F>
void Engine::Broadcast(GameObject* onlyOn, const char* what, F&& f) {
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
        if (!c->alive() || !c->awoken_ || c->gameObject_->destroyMarked_ || !c->gameObject_->activeInHierarchy_)
            continue;
        Guard(*c, what, [&] { f(*c); });
    }
}

void Engine::SetApplicationPaused(bool paused) {
    Application::SetPaused(paused);
    Broadcast(nullptr, "OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
    Application::SetFocused(focused);
    Broadcast(nullptr, "OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

// Contacts reach every component of the object, enabled or not, as long as the object is active.
void Engine::SendTriggerEnter(GameObject& target, Collider& other) {
    if (!target.activeInHierarchy_) return;
    Broadcast(&target, "OnTriggerEnter", [&other](Component& c) { c.OnTriggerEnter(other); });
}

void Engine::SendTriggerExit(GameObject& target, Collider& other) {
    Broadcast(&target, "OnTriggerExit", [&other](Component& c) { c.OnTriggerExit(other); });
}

void Engine::SendCollisionEnter(GameObject& target, const Collision& collision) {
    if (!target.activeInHierarchy_) return;
    Broadcast(&target, "OnCollisionEnter", [&collision](Component& c) { c.OnCollisionEnter(collision); });
}

// ---- free functions ----

void Destroy(GameObject& object, float delay) { Engine::Current().MarkForDestroy(object, delay); }
void Destroy(Component& component, float delay) { Engine::Current().MarkForDestroy(component, delay); }
void DontDestroyOnLoad(GameObject& object) { Engine::Current().MoveToPersistentScene(object); }

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
    return Engine::Current().Instantiate(prefab, parent, nullptr, nullptr);
}

GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Engine::Current().Instantiate(prefab, parent, &position, &rotation);
}

}  // namespace engine
