#pragma once
// A chapter manager that only writes down the milestone reports it receives, for tests of the objects that report
// them; its step counter stays where the test puts it.
#include <tuple>
#include <vector>

namespace testing_support {

// One milestone report as a manager received it: (chapter, group, stone).
using Report = std::tuple<int, int, int>;

template <class Manager, int Chapter>
class RecordingManager final : public Manager {
public:
    explicit RecordingManager(std::vector<Report>* reports) : reports_(reports) {}
    void ValidateMilestone(int groupIndex, int stoneIndex) override {
        reports_->emplace_back(Chapter, groupIndex, stoneIndex);
    }

private:
    std::vector<Report>* reports_;
};

}  // namespace testing_support
