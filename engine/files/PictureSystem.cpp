/*
 * Moves each job through two queues guarded by one mutex. ReencodeAsPng fills waiting; Loop, on
 * the worker thread, takes one job at a time, runs it unlocked and appends it to finished; Pump
 * moves the outcomes from there into the handles' shared states. The worker writes only to its
 * Work and not to those states, which is why they carry no lock. The destructor stops and joins
 * the thread, then cancels whatever is left in either queue.
 */
#include "engine/files/PictureSystem.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Time.h"
#include "engine/files/Picture.h"

namespace engine {

struct PictureSystem::Impl {
    // One job as the worker sees it: its input, then its outcome. The handle's state stays with the main
    // thread.
    struct Work {
        std::shared_ptr<detail::PictureJobState> handle;
        std::uint64_t frame = 0;  // the frame it was started in
        std::vector<std::uint8_t> downloaded;
        std::vector<std::uint8_t> png;
        int width = 0;
        int height = 0;
        std::string error;

        void Run() {
            auto texture = Picture::Decode(downloaded);
            // Swapping with an empty vector gives the memory back at once, which clear() would not
            // do, so the download is not held while the PNG is encoded.
            std::vector<std::uint8_t>().swap(downloaded);
            if (!texture) {
                error = texture.error();
                return;
            }
            auto encoded = Picture::EncodePng(*texture);
            if (!encoded) {
                error = encoded.error();
                return;
            }
            png = std::move(encoded).value();
            width = texture->width;
            height = texture->height;
        }
    };

    std::mutex mutex;
    std::condition_variable wake;  // work queued or stopping
    std::condition_variable idle;  // the worker has nothing left
    std::deque<std::unique_ptr<Work>> waiting;
    std::deque<std::unique_ptr<Work>> finished;
    // Set while the worker holds a job that is in neither queue; without it inFlight and
    // WaitForWorker would overlook that job.
    bool busy = false;
    bool stopping = false;
    std::thread worker;

    void Loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !waiting.empty(); });
            // Stopping wins over queued jobs: they stay in waiting for the destructor to cancel.
            if (stopping) return;
            std::unique_ptr<Work> work = std::move(waiting.front());
            waiting.pop_front();
            busy = true;
            // Released for the slow part, so that ReencodeAsPng and Pump do not wait for a whole
            // decode.
            lock.unlock();
            work->Run();
            lock.lock();
            finished.push_back(std::move(work));
            busy = false;
            if (waiting.empty()) idle.notify_all();
        }
    }
};

PictureSystem::PictureSystem() : impl_(std::make_unique<Impl>()) {}

PictureSystem::~PictureSystem() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    // The thread is joinable only if a job was ever queued. After the join the worker can no
    // longer touch the queues, so the loops below need no lock.
    if (impl_->worker.joinable()) impl_->worker.join();
    // Nothing more is handed out: what waited, and what was done but not yet handed back, ends as cancelled.
    for (auto* list : {&impl_->waiting, &impl_->finished})
        for (auto& work : *list) {
            work->handle->done = true;
            work->handle->error = "cancelled: the engine shut down";
        }
}

PictureJob PictureSystem::ReencodeAsPng(std::vector<std::uint8_t> downloaded) {
    auto state = std::make_shared<detail::PictureJobState>();
    auto work = std::make_unique<Impl::Work>();
    work->handle = state;
    work->frame = Time::frameCount();
    work->downloaded = std::move(downloaded);
    {
        std::lock_guard lock(impl_->mutex);
        impl_->waiting.push_back(std::move(work));
        // The thread gets a bare Impl pointer, which stays valid because the destructor joins
        // before impl_ is destroyed.
        if (!impl_->worker.joinable()) impl_->worker = std::thread([impl = impl_.get()] { impl->Loop(); });
    }
    impl_->wake.notify_one();
    return PictureJob(std::move(state));
}

void PictureSystem::Pump() {
    // What was started in this frame comes back in the next at the earliest, however fast the worker was.
    std::deque<std::unique_ptr<Impl::Work>> finished;
    {
        std::lock_guard lock(impl_->mutex);
        // Jobs finish in the order they were queued, so the front is the oldest and the loop may
        // stop at the first one that is too young. A job started in frame 7 stays here while
        // frameCount() is 7 and is taken at 8.
        while (!impl_->finished.empty() && impl_->finished.front()->frame < Time::frameCount()) {
            finished.push_back(std::move(impl_->finished.front()));
            impl_->finished.pop_front();
        }
    }
    for (auto& work : finished) {
        detail::PictureJobState& state = *work->handle;
        state.png = std::move(work->png);
        state.width = work->width;
        state.height = work->height;
        state.error = std::move(work->error);
        state.done = true;
    }
}

std::size_t PictureSystem::inFlight() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->waiting.size() + (impl_->busy ? 1 : 0) + impl_->finished.size();
}

void PictureSystem::WaitForWorker(int milliseconds) {
    std::unique_lock lock(impl_->mutex);
    // A timeout ends the wait too, and the caller is not told which it was. busy is tested because
    // the queue is already empty while the last job runs.
    impl_->idle.wait_for(lock, std::chrono::milliseconds(milliseconds),
                         [this] { return impl_->waiting.empty() && !impl_->busy; });
}

}  // namespace engine
