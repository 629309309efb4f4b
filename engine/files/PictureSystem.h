#pragma once
// The picture worker: downloaded pictures are decoded and encoded again as PNG off the main thread, so a
// large picture (up to Picture::kMaxSide on a side) never holds a frame. One worker thread of the engine's
// own, made with the first job, takes the jobs one at a time in the order they came; it touches nothing but
// the job's bytes (no file, no game object). Each outcome is handed back in the platform pump (after the
// HTTP completions, step 9) on the main thread, at the earliest in the frame after the job was started
// (however fast the worker was, so a frame's outcome does not depend on the machine's speed), where a
// routine that awaits the job's handle resumes; the caller stores the PNG there (PictureFiles::StorePng).
//
//     _request = Http::GetPicture(address);
//     co_await _request;
//     PictureJob job = System<PictureSystem>().ReencodeAsPng(bytes of _request);
//     co_await job;
//     if (job.succeeded()) PictureFiles::StorePng(name, job.png());
//
// A handle owns nothing of its caller: a scene that goes before the outcome arrives ends the routine that
// waited, and the outcome goes to nobody. When the engine goes, the job on the worker is finished first;
// every job not yet handed back ends as cancelled (done, failed).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/files/PictureJob.h"

namespace engine {

class PictureSystem : public EngineSystem {
public:
    static constexpr int kOrder = 105;

    PictureSystem();
    ~PictureSystem() override;
    PictureSystem(const PictureSystem&) = delete;
    PictureSystem& operator=(const PictureSystem&) = delete;

    int order() const override { return kOrder; }
    void Pump() override;

    // Decodes the downloaded bytes (PNG or JPEG, Picture::Decode's rules) and encodes them as PNG.
    PictureJob ReencodeAsPng(std::vector<std::uint8_t> downloaded);
    // Jobs started and not yet handed back.
    std::size_t inFlight() const;
    // Waits up to `milliseconds` until the worker has nothing left to do. For drivers and tests that step
    // frames faster than the worker works; outcomes still come out in Pump.
    void WaitForWorker(int milliseconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
