#pragma once
// A chapter manager that only writes down the milestone reports it receives, for tests of the objects that
// report them. Its step counter stays where the test puts it, except that the one pair it is told to accept
// moves it on by one, as a matching row would. Everything else (its steps, its cues) is the real manager's.
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/shared/RunningChapter.h"

namespace testing_support {

// One milestone report as a manager received it: (chapter, group, stone).
using Report = std::tuple<int, int, int>;
// The same with the step the manager stood at when it came: (chapter, group, stone, step).
using SteppedReport = std::tuple<int, int, int, int>;

template <class Manager, int Chapter, class Record = Report>
class RecordingManager final : public Manager {
    static_assert(std::is_same_v<Record, Report> || std::is_same_v<Record, SteppedReport>);

public:
    explicit RecordingManager(std::vector<Record>* reports) : reports_(reports) {}

    // A double on `holder` that holds its chapter's places at once (the manager's `instance` and its place in
    // RunningChapter), as its own Awake would: the doubles of the fixtures whose objects never wake too.
    static RecordingManager& Add(engine::GameObject& holder, std::vector<Record>* reports) {
        auto& manager = holder.AddComponent<RecordingManager>(reports);
        Manager::instance = &manager;
        game::RunningChapter::Set(Chapter, &manager);
        return manager;
    }
    void ValidateMilestone(int groupIndex, int stoneIndex) override {
        if constexpr (std::is_same_v<Record, SteppedReport>)
            reports_->emplace_back(Chapter, groupIndex, stoneIndex, this->levelStepCount);
        else
            reports_->emplace_back(Chapter, groupIndex, stoneIndex);
        if (accepts == std::pair{groupIndex, stoneIndex}) ++this->levelStepCount;
    }
    // The pair that moves the step counter on; none by default.
    std::pair<int, int> accepts{-1, -1};

private:
    std::vector<Record>* reports_;
};

}  // namespace testing_support
