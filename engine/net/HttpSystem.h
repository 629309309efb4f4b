#pragma once
// The engine's HTTP client: every request in flight lives here, driven by one libcurl multi handle that the
// platform pump advances each frame (step 9). Completions are handed out in that pump, on the main thread.
// When the engine goes, requests still in flight are cancelled: their handles read as done with a connection
// error, and their callbacks are not called.
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/net/Http.h"

namespace engine {

class HttpSystem : public EngineSystem {
public:
    static constexpr int kOrder = 100;

    HttpSystem();
    ~HttpSystem() override;
    HttpSystem(const HttpSystem&) = delete;
    HttpSystem& operator=(const HttpSystem&) = delete;

    int order() const override { return kOrder; }
    void Pump() override;

    enum class Kind { Document, Picture };
    HttpRequest Start(std::string_view url, Kind kind, const HttpOptions& options, Ref<Component> owner,
                      Http::Completion onDone);

    HttpOptions& defaults();
    HttpOptions& pictureDefaults();
    std::size_t inFlight() const;

    // Waits up to `milliseconds` for socket activity of the requests in flight, then advances them; a request
    // that has ended no longer counts in inFlight(). For drivers and tests that step frames faster than the
    // network answers; completions still come out in Pump.
    void WaitForActivity(int milliseconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
