#pragma once
// The built `norvask` binary run as a child process, in the source folder, on a pseudo-terminal: a terminal
// makes its output line-buffered, so the lines read here are the lines it has played so far, and a kill
// after N of them lands at that point of its run.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace robustness {

struct ChildGameOptions {
    // Bytes, 0 for none: holds in the child alone, as `ulimit -f` would set it, with the signal of a write
    // past it in its default state (ending the process), whatever the test program does with it.
    std::uintmax_t fileSizeLimit = 0;
    // "NAME=VALUE" settings added to the child's environment.
    std::vector<std::string> environment{};
};

class ChildGame {
public:
    // `norvask` with these arguments; fails the calling test when it cannot start.
    explicit ChildGame(const std::vector<std::string>& arguments, const ChildGameOptions& options = {});
    ~ChildGame();
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;

    // Reads its output until it has printed `lines` lines, then kills it (SIGKILL) and waits for it. False
    // when it ended first.
    bool KillAfterLines(long lines);
    // Reads its output to the end and waits for it: its exit code, or -1 for a signal.
    int WaitForExit();
    long linesRead() const { return lines_; }
    const std::string& output() const { return output_; }

private:
    bool ReadLine();  // false at the end of its output
    int Reap();

    pid_t pid_ = -1;
    int terminal_ = -1;
    long lines_ = 0;
    std::string output_;
};

}  // namespace robustness
