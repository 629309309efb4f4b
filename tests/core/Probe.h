#pragma once
// A component that records its callbacks in a shared journal, so a test compares the whole sequence.
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace core_tests {

using Journal = std::vector<std::string>;

// Fixtures inherit this before the engine test, so the journal outlives the engine's last OnDestroy calls.
struct WithJournal {
    Journal j;
};

class Probe : public engine::Component {
    NV_COMPONENT(Probe, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<Probe>& m) {
        m.Bind(NV_METHOD(Ping));
        m.Bind(NV_METHOD(Fail));
        m.Bind(NV_METHOD(Flag));
        m.Bind(NV_METHOD(Count));
        m.Bind(NV_METHOD(Scale));
        m.Bind(NV_METHOD(Say));
    }

    explicit Probe(Journal* journal = nullptr, std::string label = "")
        : journal_(journal), label_(std::move(label)) {}

    void Ping() { Note("Ping"); }
    void Fail() { throw std::runtime_error("on purpose"); }
    void Flag(bool on) { Note(on ? "Flag(true)" : "Flag(false)"); }
    void Count(int n) { Note("Count(" + std::to_string(n) + ")"); }
    void Scale(float factor) {
        std::ostringstream out;
        out << "Scale(" << factor << ")";
        Note(out.str());
    }
    void Say(const std::string& text) { Note("Say(" + text + ")"); }
    void Note(const std::string& what) {
        if (journal_) journal_->push_back((label_.empty() ? "" : label_ + ".") + what);
    }
    bool recordUpdates = true;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    Journal* journal_;
    std::string label_;
};

}  // namespace core_tests
