/*
 * Reads a job's outcome from a state block shared by the copies of a handle. Failed builds a state
 * that is already finished, and the default constructor goes through it, so even a handle without
 * a job has something to read.
 */
#include "engine/files/PictureJob.h"

#include <utility>

namespace engine {

PictureJob::PictureJob() : PictureJob(Failed("no picture job")) {}

PictureJob PictureJob::Failed(std::string error) {
    auto state = std::make_shared<State>();
    state->done = true;
    state->error = std::move(error);
    return PictureJob(std::move(state));
}

bool PictureJob::isDone() const {
    return state_->done;
}
bool PictureJob::succeeded() const {
    // An empty error alone does not mean success, because a job still running has one too.
    return state_->done && state_->error.empty();
}
const std::vector<std::uint8_t>& PictureJob::png() const {
    return state_->png;
}
int PictureJob::width() const {
    return state_->width;
}
int PictureJob::height() const {
    return state_->height;
}
const std::string& PictureJob::error() const {
    return state_->error;
}

}  // namespace engine
