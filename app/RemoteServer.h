#pragma once
// The development stand-in for the game's remote server: an HTTP server on 127.0.0.1, on a port the system
// picks, that serves the files of one folder (the remote configuration, the consent settings, the more-games
// list, pictures) by their path under it. A script changes what it answers (down, an error status, a delay,
// a cut body, another body for one document) and asks how many requests a document got.
//
// Only regular files inside the folder are served: a path with "..", ".", empty or hidden parts, a
// backslash, or one that leads out of the folder through a symbolic link is answered 404 and reads nothing.
// The server stops, and a held answer is released, when the object goes. In a JSON document it serves,
// "{server}/" stands for the server's own base address, so that documents can name its pictures: it is
// replaced in one pass as the file is streamed, a block at a time, like every file it serves.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace app {

class RemoteServer {
public:
    // Starts serving `folder`; fails when it is not a folder or no port can be bound.
    static engine::Result<std::unique_ptr<RemoteServer>> Start(const std::filesystem::path& folder);
    ~RemoteServer();
    RemoteServer(const RemoteServer&) = delete;
    RemoteServer& operator=(const RemoteServer&) = delete;

    // "http://127.0.0.1:PORT/"
    std::string BaseUrl() const;
    int port() const;
    const std::filesystem::path& folder() const;

    // Down: the port is closed (a connection is refused) until Up, which also ends every other fault.
    engine::Result<void> Down();
    engine::Result<void> Up();
    // Every answer carries this status (and a short text body) until Up; 200 serves the files again.
    void SetStatus(int status);
    // Every answer waits this long (real time) before it is sent; 0 answers at once.
    void SetDelay(double seconds);
    // Every answer announces its whole length but sends half of it, then closes the connection.
    void SetTruncate(bool on);
    // Answers `document` with the body of `file` (a path inside the folder, checked like a request) instead
    // of its own; serving a document as itself ends that.
    engine::Result<void> Serve(const std::string& document, const std::string& file);
    // Requests received for one document (its path under the folder), whatever was answered.
    int RequestsFor(const std::string& document) const;

    // The file under the folder that a request path names, or why it is refused.
    static engine::Result<std::filesystem::path> Resolve(const std::filesystem::path& folder,
                                                         const std::string& path);

private:
    struct Impl;
    explicit RemoteServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
