#pragma once
// A module of the engine that takes part in the frame: physics, navigation, tweens, timelines, audio, input,
// the platform pump. Systems are made on first use (Engine::System<T>()) and run in the order of their
// `order()` within each phase.
namespace engine {

class GameObject;
class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first within a phase.
    virtual int order() const { return 0; }

    virtual void BeginFrame() {}                       // input of the frame
    virtual void FixedStep(float /*dt*/) {}            // each physics step (none while the time scale is 0)
    virtual void AfterFixedSteps() {}                  // after the frame's physics steps
    virtual void Animate() {}                          // tweens and timelines, on game time
    virtual void Pump() {}                             // platform: HTTP completions, queued SDK events
    virtual void OnSceneBuilt(Scene& /*scene*/) {}     // objects made, before their Awake
    virtual void OnSceneLoaded(Scene& /*scene*/) {}    // after Awake and OnEnable of the new scene
    virtual void OnSceneUnloaded(Scene& /*scene*/) {}  // its objects destroyed
    virtual void OnObjectDestroyed(GameObject& /*object*/) {
    }  // after its OnDestroy calls, before it is freed
    // The application goes to the background or comes back: called at once, outside any frame (no frame runs
    // while it is away).
    virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace engine
