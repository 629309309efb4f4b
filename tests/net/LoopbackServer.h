#pragma once
// A small HTTP server on 127.0.0.1 for the client tests: it listens on a port of its own choosing, serves on
// a thread, and is stopped and joined with the object. A stalled route holds its answer until the server
// stops.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int hits() const { return hits_; }
    // A port on which nothing listens (bound once, then released).
    static int ClosedPort();

private:
    void Routes();
    void ReleaseStalled();

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> hits_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
};

}  // namespace testing_support
