#pragma once
// A component whose by-name methods write "Name@frame" into a shared journal, so a test compares the whole
// sequence of timeline signals or animation events; Halt stops the director it was given.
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

    engine::Ref<engine::PlayableDirector> director;

private:
    void Note(const std::string& what) {
        journal_->push_back(what + "@" + std::to_string(engine::Time::frameCount()));
    }
    Journal* journal_;
};

}  // namespace presentation_tests
