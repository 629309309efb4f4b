#include "app/EarlierRuns.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/PlayLine.h"
#include "engine/core/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/shared/SpecialRemoteData.h"

namespace app {
namespace {

constexpr int kFailed = 1;
constexpr int kCannotStart = 2;
constexpr std::size_t kLinesShownOfAFailure = 20;

// The walkthroughs being played, outermost first, to refuse a chain that comes back to one of them.
std::vector<std::filesystem::path>& Chain() {
    static std::vector<std::filesystem::path> chain;
    return chain;
}

std::filesystem::path Canonical(const std::string& path) {
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? std::filesystem::path(path) : canonical;
}

class InChain {
public:
    explicit InChain(const std::string& script) : pushed_(!script.empty()) {
        if (pushed_) Chain().push_back(Canonical(script));
    }
    ~InChain() {
        if (pushed_) Chain().pop_back();
    }
    InChain(const InChain&) = delete;
    InChain& operator=(const InChain&) = delete;

private:
    bool pushed_;
};

std::string LastLines(const std::string& text, std::size_t count) {
    std::size_t at = text.size();
    for (std::size_t lines = 0; at > 0 && lines <= count;)
        if (text[--at] == '\n') ++lines;
    return text.substr(at == 0 ? 0 : at + 1);
}

// Plays one earlier walkthrough on the data folder at `root`, quietly; 0 when it passed.
int PlayOne(const std::string& file, const std::filesystem::path& root, std::ostream& out) {
    const std::filesystem::path path = SourcePath(file);
    const auto& chain = Chain();
    if (std::find(chain.begin(), chain.end(), Canonical(path.string())) != chain.end()) {
        out << "[fail] cannot start: " << file << " would continue itself\n";
        return kCannotStart;
    }
    auto line = ReadPlayLine(path);
    if (!line) {
        out << "[fail] cannot start: " << line.error() << '\n';
        return kCannotStart;
    }
    PlayOptions options = std::move(line).value();
    options.data = root.string();
    options.interactive = false;
    std::istringstream none;
    std::ostringstream played;
    const int code = RunPlay(options, none, played);
    // The earlier run closes the store and puts the data folder back as it found none: this run's again. What
    // the game keeps for a whole program run (the remote configuration's special part) starts afresh, as in
    // a program started anew on that folder.
    engine::DataFolder::SetRoot(root);
    engine::PlayerPrefs::Close();
    game::SpecialRemoteData::ResetToStart();
    if (code == 0) {
        out << "[after] " << file << " played on this data folder\n";
        return 0;
    }
    out << LastLines(played.str(), kLinesShownOfAFailure) << "[fail] " << file
        << ", which this run continues, did not pass\n";
    return code == kCannotStart ? kCannotStart : kFailed;
}

}  // namespace

int PlayEarlierRuns(const PlayOptions& options, std::ostream& out) {
    if (options.after.empty()) return 0;
    const InChain self(options.script);
    const std::filesystem::path root = engine::DataFolder::Root();
    for (const std::string& file : options.after)
        if (const int code = PlayOne(file, root, out); code != 0) return code;
    return 0;
}

}  // namespace app
