#pragma once
// A component whose by-name methods write "Name@frame" into a shared journal, so a test compares the whole
// sequence of timeline signals or animation events ("Name(argument)@frame" for those that take one); Halt
// stops the director it was given.
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/presentation/PlayableDirector.h"

namespace presentation_tests {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
    NV_COMPONENT(Recorder, engine::Component)

public:
    static void RegisterMethods(engine::MethodRegistrar<Recorder>& m) {
        m.Bind(NV_METHOD(A));
        m.Bind(NV_METHOD(B));
        m.Bind(NV_METHOD(C));
        m.Bind(NV_METHOD(D));
        m.Bind(NV_METHOD(End));
        m.Bind(NV_METHOD(Halt));
        m.Bind(NV_METHOD(Flag));
        m.Bind(NV_METHOD(Lap));
        m.Bind(NV_METHOD(Weigh));
        m.Bind(NV_METHOD(Say));
    }

    explicit Recorder(Journal* journal) : journal_(journal) {}

    void A() { Note("A"); }
    void B() { Note("B"); }
    void C() { Note("C"); }
    void D() { Note("D"); }
    void End() { Note("End"); }
    void Halt() {
        Note("Halt");
        director->Stop();
    }
    void Flag(bool on) { Note(on ? "Flag(true)" : "Flag(false)"); }
    void Lap(int n) { Note("Lap(" + std::to_string(n) + ")"); }
    void Weigh(float weight) {
        std::ostringstream out;
        out << "Weigh(" << weight << ")";
        Note(out.str());
    }
    void Say(const std::string& text) { Note("Say(" + text + ")"); }

    engine::Ref<engine::PlayableDirector> director;

private:
    void Note(const std::string& what) {
        journal_->push_back(what + "@" + std::to_string(engine::Time::frameCount()));
    }
    Journal* journal_;
};

}  // namespace presentation_tests
