/*
 * Starts a program in a forked child on a pseudo-terminal and follows its output byte by byte, up
 * to a line count or to the end. ReadLine feeds output_ and lines_, and both KillAfterLines and
 * WaitForExit are loops over it that finish by collecting the exit status. pid_ is positive only
 * while a child is still to be waited for: Reap resets it to -1, so the destructor kills and reaps
 * only a child that is left over.
 */
#include "tests/robustness/ChildGame.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace robustness {

ChildGame::ChildGame(const std::vector<std::string>& arguments, const ChildGameOptions& options) {
    std::vector<char*> argv;
    std::string binary = NORVASK_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The environment is made before the fork: the child only calls what is safe between fork and exec.
    std::vector<std::string> environment = options.environment;
    for (char** e = environ; *e; ++e) {
        const std::string_view setting(*e);
        // Keeps the '=' so that only whole names match: an own "TMPDIR=/x" replaces an inherited
        // "TMPDIR=/tmp" but leaves "TMPDIR2=..." alone.
        const auto name = setting.substr(0, setting.find('=') + 1);
        if (std::none_of(options.environment.begin(), options.environment.end(),
                         [&](const std::string& own) { return own.starts_with(name); }))
            environment.emplace_back(setting);
    }
    // Pointers are taken only once the list has stopped growing, since a reallocation would move
    // the strings away from under them.
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
        // An ignored signal stays ignored across execve, so the default has to be restored here.
        signal(SIGXFSZ, SIG_DFL);
        if (options.fileSizeLimit > 0) {
            const auto bytes = static_cast<rlim_t>(options.fileSizeLimit);
            const rlimit limit{bytes, bytes};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        if (chdir(NORVASK_SOURCE_DIR) == 0) execve(binary.c_str(), argv.data(), envp.data());
        // _exit skips the exit handlers and stdio buffers copied from the test program, which
        // would otherwise run or be flushed twice.
        _exit(127);
    }
    EXPECT_GT(pid_, 0) << "cannot start " << binary;
}

ChildGame::~ChildGame() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        Reap();
    }
    if (terminal_ >= 0) close(terminal_);
}

bool ChildGame::ReadLine() {
    char c = 0;
    for (;;) {
        const ssize_t got = read(terminal_, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;  // EIO once the child has closed its side
        // The terminal sends "\r\n" for each "\n"; without the '\r' the tests can compare plain
        // text.
        if (c == '\r') continue;
        output_ += c;
        if (c == '\n') {
            ++lines_;
            return true;
        }
    }
}

int ChildGame::Reap() {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ChildGame::KillAfterLines(long lines) {
    // lines_ counts from the start of the run, so the target is a total and not a number of
    // further lines.
    while (lines_ < lines)
        if (!ReadLine()) {
            Reap();
            return false;
        }
    kill(pid_, SIGKILL);
    Reap();
    return true;
}

int ChildGame::WaitForExit() {
    while (ReadLine()) {
    }
    // After KillAfterLines pid_ is -1, and waitpid(-1) would wait for any child of the test
    // program.
    return pid_ > 0 ? Reap() : -1;
}

}  // namespace robustness
