#pragma once
// The animator of a character or prop. Nothing is drawn: it keeps named bool, int, float and trigger
// parameters, the name of the state last played and the animation clips of its catalogue, and records every
// parameter set and play in order (the last kChangeHistory of them) for tests and the console.
//
// The state machine is scene data we do not simulate, so a trigger stays set until ResetTrigger. A parameter
// is made by its first set (reading one never set gives false / 0); setting it later with another type is
// refused with a warning. Play(state) records the state; if the catalogue holds a clip of that name, the clip
// plays on game time in the timeline phase while the animator is active and enabled, and its events call
// their methods with the argument each event carries (if any), each once per pass (a looping clip fires them
// again each lap).
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "engine/presentation/AnimationClip.h"

namespace engine {

class Scene;

struct AnimatorChange {
    std::uint64_t frame = 0;
    std::string name;   // parameter or state
    std::string value;  // "true", "false", a number, "set" / "reset" (trigger), "play" (state)
};

class Animator final : public Component {
    NV_COMPONENT(Animator, Component)

public:
    static constexpr std::size_t kChangeHistory = 256;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    void Play(std::string_view stateName);
    const std::string& currentState() const { return state_; }

    // The clip catalogue. A clip of the same name replaces the earlier one.
    void AddClip(std::string name, float length, bool loop = false);
    Result<void> AddEvent(std::string_view clip, float time, Component& target, std::string_view method,
                          MethodArgument argument = {});
    // For scene builders: an unknown clip or method, or an argument the method does not take, is recorded in
    // the scene, whose build then fails.
    void AddEvent(std::string_view clip, float time, Scene& scene, Component& target, std::string_view method,
                  MethodArgument argument = {});

    bool isPlayingClip() const { return clipPlaying_; }
    const std::string& playingClip() const { return clip_.name; }
    float clipTime() const { return clipTime_; }

    // The recorded changes, oldest first (a copy: the history is a ring).
    std::vector<AnimatorChange> changes() const;
    void ClearChanges();

private:
    friend class TimelineSystem;
    enum class Type { Bool, Int, Float, Trigger };
    struct Parameter {
        Type type = Type::Bool;
        bool flag = false;
        int integer = 0;
        float number = 0;
    };

    Parameter* Writable(std::string_view name, Type type);
    const Parameter* Readable(std::string_view name, Type type) const;
    void Record(std::string_view name, std::string_view value);
    AnimationClip* FindClip(std::string_view name);
    Result<void> AddEventTo(AnimationClip& clip, float time, MethodBinding method);
    void Advance(double dt);
    bool FireDue(std::uint64_t serial);

    std::map<std::string, Parameter, std::less<>> parameters_;
    // A ring of the last kChangeHistory changes, its room taken at the first: once full, a change is written
    // over the oldest one in place, and a name is kept once (the first time it is recorded), so an animator
    // set every few seconds records without allocating.
    struct Recorded {
        std::uint64_t frame = 0;
        const std::string* name = nullptr;  // in recordedNames_
        std::string value;                  // short: "true", "set", a number
    };
    std::vector<Recorded> history_;
    std::size_t oldest_ = 0;
    std::set<std::string, std::less<>> recordedNames_;
    std::string state_;
    std::vector<AnimationClip> clips_;
    AnimationClip clip_;  // copy of the clip being played, so the catalogue may change meanwhile
    std::vector<bool> fired_;
    bool clipPlaying_ = false;
    float clipTime_ = 0;
    std::uint64_t startFrame_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
