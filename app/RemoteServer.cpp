/*
 * Runs an HTTP server on its own thread and answers GET requests from one folder, with faults that
 * the owner switches on while it runs. The owner's calls change fields of Impl under its mutex;
 * Answer copies them under the same mutex, then works without it. A request goes through the
 * count, the delay, the error status, the choice of file and at last ServedBody, which streams the
 * file in blocks. Down and Up close and reopen the listener on the same port, so addresses already
 * handed out stay valid.
 */
#include "app/RemoteServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

namespace app {

using engine::Fail;
using engine::Result;

namespace {

// The test of the first character refuses ".", ".." and hidden names at once. A backslash is a
// separator on some systems, and a zero character would end the name early in system calls.
bool SafePart(const std::string& part) {
    return !part.empty() && part[0] != '.' && part.find('\\') == std::string::npos &&
           part.find('\0') == std::string::npos;
}

// Compares whole path components, not characters: "/srv/remote2/a" is not inside "/srv/remote",
// though the text begins alike. Both paths must be canonical, or a link or ".." could hide where
// the file lies. The root itself does not count as inside.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& file) {
    auto r = root.begin();
    auto f = file.begin();
    for (; r != root.end(); ++r, ++f)
        if (f == file.end() || *r != *f) return false;
    return f != file.end();
}

std::string ContentTypeOf(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    return "text/plain";
}

// A served document names files of this server by this marker, since the port is only known at start.
constexpr std::string_view kServerMarker = "{server}/";
constexpr std::size_t kBlockBytes = 64 * 1024;

// A served file read a block at a time, with every "{server}/" replaced by the base address in the same
// pass when there is one (a marker cut by a block's end is completed from the next block). Memory stays at
// a block, whatever the file's size.
class ServedBody {
public:
    ServedBody(const std::filesystem::path& file, std::string base)
        : in_(file, std::ios::binary), base_(std::move(base)) {}

    bool opened() const { return in_.is_open(); }

    // The next piece of the body into `piece`; false once the file has been given whole.
    bool Next(std::string& piece) {
        piece.clear();
        if (ended_) return false;
        char block[kBlockBytes];
        in_.read(block, sizeof block);
        pending_.append(block, static_cast<std::size_t>(in_.gcount()));
        // A short read puts the stream in a failed state, so the last partial block ends the body
        // in the same call. A file of exactly 64 KiB needs a second call, which reads 0 bytes and
        // returns false.
        ended_ = in_.gcount() == 0 || !in_;
        // What could be the start of a marker waits for the next block, unless there is none.
        std::size_t keep = 0;
        // At most 8 characters wait, one less than the marker's 9. A block ending in "{ser" holds
        // back 4, and "ver}/" from the next block completes them; at the end of the file such a
        // rest is given out as plain text.
        if (!base_.empty() && !ended_)
            for (std::size_t n = std::min(pending_.size(), kServerMarker.size() - 1); n > 0 && keep == 0; --n)
                if (kServerMarker.starts_with(std::string_view(pending_).substr(pending_.size() - n)))
                    keep = n;
        const std::string_view ready = std::string_view(pending_).substr(0, pending_.size() - keep);
        if (base_.empty()) {
            piece.assign(ready);
        } else {
            for (std::size_t from = 0;;) {
                const std::size_t at = ready.find(kServerMarker, from);
                // When no marker is left, `at` is npos and substr shortens the count to the rest
                // of `ready`.
                piece.append(ready.substr(from, at - from));
                if (at == std::string_view::npos) break;
                piece += base_;
                from = at + kServerMarker.size();
            }
        }
        pending_.erase(0, pending_.size() - keep);
        return !piece.empty() || !ended_;
    }

    // The length of the whole body: a file served as it is has its own size; a rewritten one is read once
    // through.
    static std::size_t LengthOf(const std::filesystem::path& file, const std::string& base) {
        // Without a base the bytes go out unchanged, so the file's size is the answer; if it
        // cannot be had, the body is counted as a rewritten one is.
        if (base.empty()) {
            std::error_code ec;
            if (const auto size = std::filesystem::file_size(file, ec); !ec) return size;
        }
        ServedBody body(file, base);
        std::size_t length = 0;
        for (std::string piece; body.Next(piece);) length += piece.size();
        return length;
    }

private:
    std::ifstream in_;
    std::string base_;
    std::string pending_;
    bool ended_ = false;
};

}  // namespace

struct RemoteServer::Impl {
    std::filesystem::path folder;
    int port = 0;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    // Guards the fields from `stopping` down to `requests`, which the owner's thread and the
    // request handlers share. `folder` is set before listening starts, and `port` before the
    // server's thread does.
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    int status = 200;
    double delay = 0;
    bool truncate = false;
    std::map<std::string, std::filesystem::path> served;  // document -> other file
    std::map<std::string, int> requests;

    Result<void> Listen(bool anyPort);
    void StopListening();
    void Answer(const httplib::Request& request, httplib::Response& response);
    void Hold(double seconds);
};

Result<void> RemoteServer::Impl::Listen(bool anyPort) {
    server = std::make_unique<httplib::Server>();
    server->set_keep_alive_max_count(
        1);  // one request a connection: Down and stop need not wait for idle ones
    server->Get(".*", [this](const httplib::Request& q, httplib::Response& r) { Answer(q, r); });
    // Only the first start lets the system choose; Up passes false and binds the port stored then.
    if (anyPort) {
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0) return Fail("the remote server cannot bind a port on 127.0.0.1");
    } else if (!server->bind_to_port("127.0.0.1", port)) {
        return Fail("the remote server cannot bind 127.0.0.1:" + std::to_string(port) + " again");
    }
    // The thread gets the plain pointer and does not touch the `server` member, which
    // StopListening resets only after the join. Waiting for is_running lets a request made right
    // after this call find the server listening.
    thread = std::thread([s = server.get()] { s->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
    return {};
}

void RemoteServer::Impl::StopListening() {
    if (!server) return;
    {
        // The lock must end before the join: a handler still at work needs the mutex to leave Hold
        // or to read its settings, and join would wait for it forever.
        std::lock_guard lock(mutex);
        stopping = true;
        released.notify_all();
    }
    server->stop();
    thread.join();
    server.reset();
    // Cleared only after the thread has ended, so no held answer can miss the stop; left set, it
    // would make each delay after the next Up return at once.
    std::lock_guard lock(mutex);
    stopping = false;
}

void RemoteServer::Impl::Hold(double seconds) {
    std::unique_lock lock(mutex);
    // The wait gives up the mutex, so other requests and the owner's calls go on meanwhile. The
    // predicate ignores spurious wakes and returns at once if the stop came before the wait.
    released.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
}

void RemoteServer::Impl::Answer(const httplib::Request& request, httplib::Response& response) {
    const std::string document = request.path.size() > 1 ? request.path.substr(1) : "";
    int answerStatus = 200;
    double answerDelay = 0;
    bool cut = false;
    std::filesystem::path file;
    {
        // One lock takes the count and all settings together, so an answer follows the state at
        // its arrival even if the owner changes it during the delay. Counting comes first, so
        // refused and failed requests count too.
        std::lock_guard lock(mutex);
        ++requests[document];
        answerStatus = status;
        answerDelay = delay;
        cut = truncate;
        if (auto other = served.find(document); other != served.end()) file = other->second;
    }
    if (answerDelay > 0) Hold(answerDelay);
    if (answerStatus != 200) {
        response.status = answerStatus;
        response.set_content("status " + std::to_string(answerStatus), "text/plain");
        return;
    }
    if (file.empty()) {
        auto resolved = Resolve(folder, request.path);
        if (!resolved) {
            response.status = 404;
            response.set_content("not found", "text/plain");
            return;
        }
        file = *resolved;
    }
    // Streamed: a document is never held whole, and only a JSON document is rewritten (in one pass).
    const std::string base =
        file.extension() == ".json" ? "http://127.0.0.1:" + std::to_string(port) + "/" : "";
    // The library calls the provider after Answer has returned, so the body must outlive this
    // function. It is shared because std::function needs a copyable callable and a file stream
    // cannot be copied.
    auto body = std::make_shared<ServedBody>(file, base);
    if (!body->opened()) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
    }
    const std::size_t length = ServedBody::LengthOf(file, base);
    // Cut: the whole length is announced, half is sent, then the connection is dropped.
    const std::size_t sent = cut ? length / 2 : length;
    response.set_content_provider(length, ContentTypeOf(file),
                                  [body, sent, piece = std::string()](std::size_t offset, std::size_t,
                                                                      httplib::DataSink& sink) mutable {
                                      // Past the cut, or a file that ended early (it changed since its length
                                      // was taken): drop it.
                                      if (offset >= sent || !body->Next(piece) || piece.empty()) return false;
                                      // For a cut body of 1000 bytes `sent` is 500: the first call
                                      // writes min(1000, 500 - 0) bytes, the next comes with
                                      // offset 500 and returns false, which drops the connection.
                                      return sink.write(piece.data(), std::min(piece.size(), sent - offset));
                                  });
}

Result<std::unique_ptr<RemoteServer>> RemoteServer::Start(const std::filesystem::path& folder) {
    std::error_code ec;
    // The canonical path is absolute, so a later change of the working directory does not move the
    // served folder.
    const auto root = std::filesystem::canonical(folder, ec);
    if (ec || !std::filesystem::is_directory(root))
        return Fail("the remote folder " + folder.string() + " is not a folder");
    auto impl = std::make_unique<Impl>();
    impl->folder = root;
    if (auto listening = impl->Listen(true); !listening) return Fail(listening.error());
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<RemoteServer>(new RemoteServer(std::move(impl)));
}

RemoteServer::RemoteServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

RemoteServer::~RemoteServer() {
    // After Down there is no server left, and this returns at once.
    impl_->StopListening();
}

std::string RemoteServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + "/";
}
int RemoteServer::port() const {
    return impl_->port;
}
const std::filesystem::path& RemoteServer::folder() const {
    return impl_->folder;
}

Result<void> RemoteServer::Down() {
    impl_->StopListening();
    return {};
}

Result<void> RemoteServer::Up() {
    {
        // Substitutions made by Serve and the request counts are kept.
        std::lock_guard lock(impl_->mutex);
        impl_->status = 200;
        impl_->delay = 0;
        impl_->truncate = false;
    }
    if (impl_->server) return {};
    return impl_->Listen(false);
}

void RemoteServer::SetStatus(int status) {
    std::lock_guard lock(impl_->mutex);
    impl_->status = status;
}

void RemoteServer::SetDelay(double seconds) {
    std::lock_guard lock(impl_->mutex);
    impl_->delay = seconds;
}

void RemoteServer::SetTruncate(bool on) {
    std::lock_guard lock(impl_->mutex);
    impl_->truncate = on;
}

Result<void> RemoteServer::Serve(const std::string& document, const std::string& file) {
    // The replaced document must exist as well, not only the file that stands in for it.
    auto target = Resolve(impl_->folder, "/" + document);
    if (!target) return Fail("server serve: the document " + target.error());
    auto body = Resolve(impl_->folder, "/" + file);
    if (!body) return Fail("server serve: the file " + body.error());
    std::lock_guard lock(impl_->mutex);
    // Compares resolved files, so naming the same file through a link also ends the substitution.
    if (*body == *target)
        impl_->served.erase(document);
    else
        impl_->served[document] = *body;
    return {};
}

int RemoteServer::RequestsFor(const std::string& document) const {
    std::lock_guard lock(impl_->mutex);
    const auto found = impl_->requests.find(document);
    return found == impl_->requests.end() ? 0 : found->second;
}

Result<std::filesystem::path> RemoteServer::Resolve(const std::filesystem::path& folder,
                                                    const std::string& path) {
    if (path.empty() || path[0] != '/') return Fail("'" + path + "' is not a path under the folder");
    std::filesystem::path relative;
    std::size_t start = 1;
    // `<=` lets a trailing slash yield one last empty part, which SafePart refuses: for "/a/" the
    // start reaches 3, the path's length. "/" alone is refused the same way.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (!SafePart(part)) return Fail("'" + path + "' is not a plain path under the folder");
        relative /= part;
        start = end + 1;
    }
    std::error_code ec;
    const auto root = std::filesystem::canonical(folder, ec);
    if (ec) return Fail("the folder " + folder.string() + " is not there");
    // Resolves symbolic links, so Inside judges where the file really lies. A missing file sets
    // `ec` and is refused here too.
    const auto file = std::filesystem::canonical(root / relative, ec);
    if (ec || !Inside(root, file) || !std::filesystem::is_regular_file(file))
        return Fail("'" + path + "' is no file of the folder");
    return file;
}

}  // namespace app
