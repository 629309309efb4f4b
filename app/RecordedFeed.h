#pragma once
// A feed kept in memory: for tests, and for adapters that copy records as they arrive.
#include <vector>

#include "app/EventFeed.h"

namespace app {

class RecordedFeed final : public EventFeed {
public:
    void Add(std::string name, std::string detail = "") {
        records_.push_back({std::move(name), std::move(detail)});
    }
    std::size_t size() const override { return records_.size(); }
    FeedRecord at(std::size_t index) const override { return records_.at(index); }

private:
    std::vector<FeedRecord> records_;
};

}  // namespace app
