#include "tests/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

constexpr std::size_t kBigBody = 2u << 20;

LoopbackServer::LoopbackServer() {
    Routes();
    server_.set_keep_alive_max_count(
        1);  // one request per connection, so that stop() need not wait for idle ones
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    ReleaseStalled();
    // stop() does nothing until the serving thread has begun to listen.
    while (!server_.is_running()) std::this_thread::yield();
    server_.stop();
    thread_.join();
}

void LoopbackServer::ReleaseStalled() {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    released_.notify_all();
}

int LoopbackServer::ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);  // never listened on: a connection there is refused
    return ntohs(address.sin_port);
}

void LoopbackServer::Routes() {
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++hits_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    // Any status the test names, with an empty body: the edges of the success range.
    server_.Get(R"(/status/(\d{3}))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
    });
    server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return stopping_; });
        res.set_content("late", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(kBigBody, 'x'), "application/octet-stream");
    });
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/octet-stream",
                                         [](std::size_t offset, httplib::DataSink& sink) {
                                             if (offset >= kBigBody) {
                                                 sink.done();
                                                 return true;
                                             }
                                             const std::string chunk(64u << 10, 'y');
                                             return sink.write(chunk.data(), chunk.size());
                                         });
    });
    server_.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("ftp://127.0.0.1/file.txt");
    });
    server_.Get("/to-ok", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    server_.Get("/picture", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string("\x89PNG\r\n\x1a\n", 8) + req.get_header_value("Accept"), "image/png");
    });
}

}  // namespace testing_support
