/*
 * Carries out the object lifecycle: creation, activation, the Start and Update calls, destruction
 * and the swap of scenes. Objects own their components, while the component, update and start
 * lists hold bare pointers, so things are first killed and unlinked, then freed in Sweep once
 * those lists have dropped them. Flags on each component record which callbacks it has had, so
 * Activate and Deactivate can be called repeatedly. While a template or scene is being built,
 * callbacks are held back until AwakePass runs over the whole batch.
 */
#include "engine/core/detail/EngineCore.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
constexpr int kEmptySceneIndex = -1;
constexpr int kPersistentSceneIndex = -2;
}  // namespace

Engine::Core::Core(Engine& engine)
    : engine_(engine),
      scenes_(std::make_unique<SceneLoader>(*this)),
      clock_(std::make_unique<SimulatedClock>()) {
    active_ = std::make_unique<Scene>(kEmptySceneIndex, "Untitled");
    active_->loaded_ = true;
    persistent_ = std::make_unique<Scene>(kPersistentSceneIndex, "DontDestroyOnLoad");
    persistent_->loaded_ = true;
}

Engine::Core::~Core() = default;

void Engine::Core::Shutdown() {
    UnloadScene(*active_);
    UnloadScene(*persistent_);
    routines_.Clear();
}

// ---- the frame ----

void Engine::Core::RunStarts() {
    // The count is fixed here and entries are read by index, because a Start may attach components
    // and so grow the vector.
    const std::size_t n = pendingStart_.size();
    // Waiting entries are packed to the front in place; `kept` never passes `i`, so no unread
    // entry is overwritten. If only the second of three must wait, it moves to slot 0.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = pendingStart_[i];
        if (!c->alive() || c->started_) continue;
        if (!c->enableSent_ || c->gameObject_->destroyMarked_) {
            pendingStart_[kept++] = c;  // waits for its object to be activated
            continue;
        }
        // Set before the call, so a Start that faults is not repeated each frame.
        c->started_ = true;
        Guard(*c, "Start", [c] { c->Start(); });
    }
    // Components made by those Start calls keep their place in the queue for the next frame.
    for (std::size_t i = n; i < pendingStart_.size(); ++i) pendingStart_[kept++] = pendingStart_[i];
    pendingStart_.resize(kept);
}

void Engine::Core::RunUpdates() {
    // One guarded stretch for the whole list rather than a guard per call: a fault reports its component and
    // the loop goes on after it. This is the hottest loop of the frame.
    const std::size_t n = updaters_.size();
    // Declared outside the try block: the handler needs the index of the component that threw,
    // then steps past it so the loop does not fault on it again.
    std::size_t i = 0;
    while (i < n) {
        try {
            for (; i < n; ++i) {
                Component* c = updaters_[i];
                // Only the component's own flags: the update loop must not chase a pointer per component.
                if (!c->started_ || !c->enableSent_ || !c->wantsUpdate_ || c->destroyMarked_) continue;
                c->Update();
                // Sweep later drops such a component from the list; removing it here would shift
                // the entries under the loop.
                if (!c->wantsUpdate_) listsDirty_ = true;
            }
        } catch (...) {
            Engine::ReportCurrentFault(*updaters_[i], "Update");
            ++i;
        }
    }
}

// ---- objects and components ----

GameObject& Engine::Core::CreateObject(std::string name, Transform* parent) {
    Scene* scene = parent               ? &parent->gameObject().scene()
                   : constructionScene_ ? constructionScene_
                                        : active_.get();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), *scene));
    GameObject& o = *object;
    objects_.push_back(std::move(object));
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = &o;
    transform->awoken_ = true;
    o.transform_ = transform.get();
    // The transform takes slot 0, which is why loops that send callbacks start at 1. It is not
    // entered in the update or start lists.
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

Component& Engine::Core::Attach(GameObject& object, std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = &object;
    object.components_.push_back(std::move(component));
    components_.push_back(&c);
    updaters_.push_back(&c);
    pendingStart_.push_back(&c);
    // During construction callbacks wait for AwakePass, so an Awake finds its whole template or
    // scene in place.
    if (!object.constructing_ && object.activeInHierarchy_ && !object.destroyMarked_) Activate(c);
    return c;
}

// Awake comes once, the first time the object is active, even for a disabled component; OnEnable
// also needs `enabled_`. `enableSent_` pairs it with OnDisable, and the two flags make a repeated
// call do nothing.
void Engine::Core::Activate(Component& c) {
    if (!c.awoken_) {
        c.awoken_ = true;
        Guard(c, "Awake", [&c] { c.Awake(); });
    }
    GameObject& o = *c.gameObject_;
    // Checked after Awake, which may have disabled the component or destroyed the object.
    if (c.enabled_ && !c.enableSent_ && o.activeInHierarchy_ && !o.destroyMarked_ && c.alive()) {
        c.enableSent_ = true;
        Guard(c, "OnEnable", [&c] { c.OnEnable(); });
    }
}

void Engine::Core::Deactivate(Component& c, bool stopRoutines) {
    if (c.enableSent_) {
        c.enableSent_ = false;
        Guard(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    // After OnDisable, so routines started there end too.
    if (stopRoutines) routines_.StopAll(c);
}

void Engine::Core::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    object.activeSelf_ = active;
    RefreshActivation(object);
}

void Engine::Core::RefreshActivation(GameObject& object) {
    // First the whole hierarchy takes its new state, then the callbacks run, parents first: an Awake or
    // OnEnable that looks at its children sees them as they now are.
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

void Engine::Core::CollectActivationChanges(GameObject& object, std::vector<GameObject*>& changed) {
    const GameObject* parent = object.ParentObject();
    // A parent's flag is updated before its children are visited, as each child reads it. A child
    // switched off by itself stays false whatever its parent does, so its whole branch is skipped.
    const bool now = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (now == object.activeInHierarchy_) return;  // its children keep their state too
    object.activeInHierarchy_ = now;
    changed.push_back(&object);
    for (Transform* child : object.transform_->children_)
        CollectActivationChanges(child->gameObject(), changed);
}

void Engine::Core::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    GameObject& o = *c.gameObject_;
    // Only the flag is stored during construction; Activate reads it when AwakePass gets there.
    if (o.constructing_ || o.destroyMarked_) return;
    if (enabled) {
        if (o.activeInHierarchy_) Activate(c);
    } else {
        Deactivate(c, false);  // a disabled component keeps its routines, as only deactivation stops them
    }
}

void Engine::Core::OnParentChanged(GameObject& object) {
    // An object moved to the root has no parent to take a scene from and keeps the one it was in.
    if (const GameObject* parent = object.ParentObject()) SetSceneOfTree(object, *parent->scene_);
    RefreshActivation(object);
}

void Engine::Core::SetSceneOfTree(GameObject& object, Scene& scene) {
    object.scene_ = &scene;
    for (Transform* child : object.transform_->children_) SetSceneOfTree(child->gameObject(), scene);
}

void Engine::Core::MoveToPersistentScene(GameObject& object) {
    GameObject& root = object.transform_->root().gameObject();
    if (&root != &object)
        Log::Warning("DontDestroyOnLoad of '" + object.name + "', which is not a root: its root '" +
                     root.name + "' is kept instead");
    SetSceneOfTree(root, *persistent_);
    root.transform_->Journal();  // the physics sync moves its colliders to the persistent scene's world
}

void Engine::Core::AwakePass(const std::vector<GameObject*>& objects) {
    // All flags are cleared before the first callback, so an Awake that attaches to or activates
    // another object of the batch takes effect at once.
    for (GameObject* o : objects) o->constructing_ = false;
    for (GameObject* o : objects) {
        if (!o->alive() || !o->activeInHierarchy_ || o->destroyMarked_) continue;
        for (std::size_t i = 1; i < o->components_.size(); ++i) Activate(*o->components_[i]);
    }
}

GameObject& Engine::Core::Instantiate(const Prefab& prefab, Transform* parent, const Vector3* position,
                                      const Quaternion* rotation) {
    // A template built inside another adds its objects to the same batch, and only the outermost
    // call wakes them.
    const bool outermost = constructionDepth_ == 0;
    std::vector<GameObject*> outer;
    if (outermost) outer.swap(constructed_);
    ++constructionDepth_;
    GameObject& root = CreateObject(prefab.name, parent);
    if (position) root.transform().SetPosition(*position);
    if (rotation) root.transform().SetRotation(*rotation);
    if (prefab.build) Guard("template '" + prefab.name + "'", [&] { prefab.build(root); });
    // Lowered before AwakePass, so an Instantiate made from an Awake counts as outermost and wakes
    // its own objects.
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

void Engine::Core::MarkForDestroy(GameObject& object, float delay) {
    if (object.destroyMarked_) return;
    // From now on the object and its children get no Start or Update; they go at the end of the frame.
    if (delay <= 0) MarkTree(object);
    // Delays run on game time: 2 seconds asked at time 10 fall due at 12, and a time scale of 0
    // holds them. A delayed request sets no mark, so a sooner one may still be added; the leftover
    // entry is dropped once the anchor is dead.
    destroys_.push_back({&object, object.anchor(), Time::time() + std::max(delay, 0.0f), true});
}

void Engine::Core::MarkTree(GameObject& object) {
    object.destroyMarked_ = true;
    for (auto& c : object.components_) c->destroyMarked_ = true;
    for (Transform* child : object.transform_->children_) MarkTree(child->gameObject());
}

void Engine::Core::MarkForDestroy(Component& component, float delay) {
    if (component.destroyMarked_) return;
    if (&component == component.gameObject_->transform_) {
        Log::Error("Destroy: a transform goes only with its object ('" + component.gameObject_->name + "')");
        return;
    }
    if (delay <= 0) component.destroyMarked_ = true;
    destroys_.push_back({&component, component.anchor(), Time::time() + std::max(delay, 0.0f), false});
}

void Engine::Core::RunDestroys() {
    // OnDestroy may destroy more; those go in the same end of frame.
    bool any = true;
    while (any) {
        any = false;
        const double now = Time::time() + kTimeTolerance;
        // Due entries are moved to their own list, as OnDestroy can append to `destroys_` while
        // they are worked through.
        std::vector<PendingDestroy> due;
        std::size_t kept = 0;
        for (auto& d : destroys_) {
            // The anchor is asked because the target's memory may have been freed since it was
            // queued.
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

// Works in phases over the whole tree: mark, disable, OnDestroy, then kill. An OnDestroy can
// therefore still reach the other objects of its tree, which are disabled but not yet dead.
void Engine::Core::DestroyTree(GameObject& root) {
    std::vector<GameObject*> order;  // children first
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        for (Transform* child : o.transform_->children_) collect(child->gameObject());
        order.push_back(&o);
    };
    collect(root);
    for (GameObject* o : order) {
        // Needed for delayed destroys and scene unloads, which can arrive here unmarked; the mark
        // also stops Activate from sending a late OnEnable.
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
        // OnDestroy may have started routines since Deactivate stopped them.
        for (std::size_t i = 1; i < o->components_.size(); ++i) routines_.StopAll(*o->components_[i]);
        // Systems are told before Kill, while the object still counts as alive.
        engine_.ForEachSystem([o](EngineSystem& s) { s.OnObjectDestroyed(*o); });
        for (auto& c : o->components_) c->Kill();
        o->Kill();
    }
    // The parent may live on, and its child list must not keep a pointer that Sweep will free.
    // Links inside the tree stay, as both ends go together.
    if (Transform* parent = root.transform_->parent_) {
        parent->DetachChild(*root.transform_);
        root.transform_->parent_ = nullptr;
    }
    listsDirty_ = true;
}

void Engine::Core::DestroySingleComponent(Component& c) {
    c.destroyMarked_ = true;
    Deactivate(c, true);
    if (c.awoken_) Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
    routines_.StopAll(c);
    c.Kill();
    auto& list = c.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Kept until Sweep, as the engine's lists still hold its address.
            graveyard_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    listsDirty_ = true;
}

void Engine::Core::Sweep() {
    listsDirty_ = false;
    auto gone = [](Component* c) { return !c->alive(); };
    // The bare pointers go first: these checks read the components, which must still exist.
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

// Used on a failed build, which AwakePass has not reached, so no OnDisable or OnDestroy is sent.
void Engine::Core::Discard(const std::vector<GameObject*>& objects) {
    for (GameObject* o : objects) {
        for (auto& c : o->components_) c->Kill();
        o->Kill();
    }
    listsDirty_ = true;
    Sweep();
}

// ---- scenes ----

void Engine::Core::UnloadScene(Scene& scene) {
    // Only roots are destroyed here, as DestroyTree takes the children along; the list is a copy,
    // so objects created by a callback do not disturb the loop.
    for (GameObject* root : ObjectsOf(scene))
        if (!root->transform_->parent_ && root->alive()) DestroyTree(*root);
    Sweep();
    scene.loaded_ = false;
    engine_.ForEachSystem([&scene](EngineSystem& s) { s.OnSceneUnloaded(scene); });
}

std::vector<GameObject*> Engine::Core::ObjectsOf(const Scene& scene) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->scene_ == &scene && o->alive()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Engine::Core::AllObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o->alive()) out.push_back(o.get());
    return out;
}

void Engine::Core::ReplaceActiveScene(std::unique_ptr<Scene> scene, const std::vector<GameObject*>& made) {
    // The new objects already carry the new scene, so unloading the old one leaves them alone.
    // Systems then hear of the built scene before AwakePass wakes its objects, and of the loaded
    // one afterwards.
    UnloadScene(*active_);
    active_ = std::move(scene);
    active_->loaded_ = true;
    engine_.ForEachSystem([this](EngineSystem& s) { s.OnSceneBuilt(*active_); });
    AwakePass(made);
    engine_.ForEachSystem([this](EngineSystem& s) { s.OnSceneLoaded(*active_); });
}

}  // namespace engine
