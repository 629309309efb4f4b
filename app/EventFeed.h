#pragma once
// A log that the console follows and asserts on: the analytics events of the run, the audio plays. A feed
// shows the whole log since the start of the run; the console prints what is new after every frame and
// searches all of it for `expect event` and `expect audio`. An adapter over the real log implements it.
#include <cstddef>
#include <string>

namespace app {

struct FeedRecord {
    std::string name;    // "Level Start", "DoorOPEN"
    std::string detail;  // an event's value ("Tuto_Scene"), where a sound played ("at (1.0, 0.0, 2.0)")
};

class EventFeed {
public:
    virtual ~EventFeed() = default;
    virtual std::size_t size() const = 0;
    virtual FeedRecord at(std::size_t index) const = 0;
};

}  // namespace app
