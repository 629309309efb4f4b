#pragma once
// One picture handed to the picture worker (PictureSystem): a copyable handle to the job's shared state,
// filled in on the main thread when the pump hands the outcome back. A routine can `co_await` it (it has
// isDone()); everything else is read once it is done.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// Read and written on the main thread only (the pump copies the worker's outcome into it).
struct PictureJobState {
    bool done = false;
    std::vector<std::uint8_t> png;
    int width = 0;
    int height = 0;
    std::string error;
};
}  // namespace detail

class PictureJob {
public:
    // A handle that names no job: done at once, failed.
    PictureJob();
    // Done at once with this failure (a download that brought no picture).
    static PictureJob Failed(std::string error);

    bool isDone() const;
    bool succeeded() const;
    // Once done: the picture encoded as PNG and its size; empty when it failed.
    const std::vector<std::uint8_t>& png() const;
    int width() const;
    int height() const;
    // Why it failed (the decoder's or the encoder's reason); empty on success.
    const std::string& error() const;

private:
    friend class PictureSystem;
    using State = detail::PictureJobState;
    explicit PictureJob(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace engine
