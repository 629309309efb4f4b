/*
 * Exercises DataFiles against real files in a temporary folder, reached through the fixture's
 * Root(). Each test drives the static calls by bare file name, then checks the result in two ways:
 * through DataFiles itself and by looking at the folder directly, which also shows leftovers that
 * the calls would not report. Failures are provoked with real conditions: folders and pipes in a
 * file's place, a file size limit, and names built from the id of an ended process. Some tests
 * fork, so the code needs a POSIX system.
 */
#include "engine/files/DataFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using DataFilesTest = testing::TempDataFolder;

// Directory iteration has no fixed order, so the names are sorted to compare equal to a literal
// list. Dot files are included, which is what makes a leftover temporary visible; subfolders are
// named but not entered.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(DataFilesTest, WriteReadAndDeleteRoundTrip) {
    // Zeros, a newline and bytes above 0x7f would show up any handling of the data as C strings or
    // converted text.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 0xff, 0, '\n', 0x80};
    ASSERT_TRUE(DataFiles::WriteAllBytes("blob.bin", bytes).ok());
    ASSERT_TRUE(DataFiles::WriteAllText("doc.json", "{\"a\": \"é\"}").ok());
    ASSERT_TRUE(DataFiles::WriteAllText("empty", "").ok());
    EXPECT_TRUE(DataFiles::Exists("blob.bin"));
    EXPECT_EQ(DataFiles::ReadAllBytes("blob.bin").value(), bytes);
    EXPECT_EQ(DataFiles::ReadAllText("doc.json").value(), "{\"a\": \"é\"}");
    EXPECT_EQ(DataFiles::ReadAllText("empty").value(), "");
    EXPECT_EQ(DataFiles::PathOf("doc.json").value(), Root() / "doc.json");

    // The new text is shorter than the old one, so an overwrite without truncation would leave the
    // old tail behind.
    ASSERT_TRUE(DataFiles::WriteAllText("doc.json", "short").ok());
    EXPECT_EQ(DataFiles::ReadAllText("doc.json").value(), "short");

    ASSERT_TRUE(DataFiles::Delete("doc.json").ok());
    EXPECT_FALSE(DataFiles::Exists("doc.json"));
    auto gone = DataFiles::ReadAllText("doc.json");
    ASSERT_FALSE(gone.ok());
    EXPECT_NE(gone.error().find("\"doc.json\""), std::string::npos) << gone.error();
    EXPECT_TRUE(DataFiles::Delete("doc.json").ok());  // already gone: nothing to do
}

TEST_F(DataFilesTest, UnsafeNamesFailCleanlyAndTouchNothing) {
    // A sibling of the root, named after it. The "../" name and the absolute name below both lead
    // here, so one existence check at the end covers both ways out.
    const fs::path outside = Root().parent_path() / (Root().filename().string() + "-escape");
    // The last name needs its explicit length of 3: built from the literal alone it would stop at
    // the zero byte and become the harmless "x".
    const std::string names[] = {"",
                                 ".",
                                 "..",
                                 "../" + outside.filename().string(),
                                 outside.string(),
                                 "a/b",
                                 "a\\b",
                                 std::string("x\0y", 3)};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto path = DataFiles::PathOf(name);
        ASSERT_FALSE(path.ok());
        EXPECT_NE(path.error().find("Not a safe file name"), std::string::npos) << path.error();
        EXPECT_FALSE(DataFiles::Exists(name));
        EXPECT_FALSE(DataFiles::WriteAllText(name, "x").ok());
        EXPECT_FALSE(DataFiles::ReadAllBytes(name).ok());
        EXPECT_FALSE(DataFiles::Delete(name).ok());
    }
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(Listing(Root()).empty());
}

TEST_F(DataFilesTest, WritesLeaveNoTemporaryFiles) {
    for (int round = 0; round < 3; ++round) {
        // The sizes are 0, 100000 and 200000, so the replacement is tried with an empty text and
        // with growing ones.
        ASSERT_TRUE(DataFiles::WriteAllText("a.txt", std::string(100000 * round, 'a')).ok());
        ASSERT_TRUE(DataFiles::WriteAllText("b.txt", "b").ok());
    }
    EXPECT_EQ(Listing(Root()), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(DataFiles::ReadAllText("a.txt").value().size(), 200000u);
}

// The rename onto a folder fails after the temporary file is written: the temporary must not be left behind.
TEST_F(DataFilesTest, FailedWriteRemovesItsTemporaryFileAndKeepsWhatWasThere) {
    fs::create_directories(Root() / "taken" / "inside");
    auto written = DataFiles::WriteAllText("taken", "x");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().find("Cannot write \"taken\""), std::string::npos) << written.error();
    EXPECT_EQ(Listing(Root()), std::vector<std::string>{"taken"});
    EXPECT_TRUE(fs::is_directory(Root() / "taken" / "inside"));
}

TEST_F(DataFilesTest, FoldersAreNotFiles) {
    fs::create_directories(Root() / "folder" / "inside");
    EXPECT_FALSE(DataFiles::Exists("folder"));
    auto read = DataFiles::ReadAllBytes("folder");
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("not a file"), std::string::npos) << read.error();
    EXPECT_FALSE(DataFiles::Delete("folder").ok());
    EXPECT_TRUE(fs::is_directory(Root() / "folder" / "inside"));
}

TEST_F(DataFilesTest, AppendingAddsWholeTextsAndTakesBackOneCutShort) {
    ASSERT_TRUE(DataFiles::AppendWhole("log.txt", "one\n").ok());  // made when missing
    ASSERT_TRUE(DataFiles::AppendWhole("log.txt", "two\n").ok());
    {
        // The log holds 8 bytes and "three\n" adds 6, so the full 14 cannot fit under 10 and at
        // most 2 bytes of the new line can land. The block confines the limit to this one append.
        testing_support::FileSizeLimit full(10);
        auto cut = DataFiles::AppendWhole("log.txt", "three\n");
        ASSERT_FALSE(cut.ok());
        EXPECT_NE(cut.error().find("\"log.txt\""), std::string::npos) << cut.error();
    }
    EXPECT_EQ(DataFiles::ReadAllText("log.txt").value(), "one\ntwo\n");
    EXPECT_FALSE(DataFiles::AppendWhole("../log.txt", "x").ok());
    EXPECT_EQ(Listing(Root()), std::vector<std::string>{"log.txt"});
}

// A pipe where a file should be: opened for reading or appending, it would hold the run until somebody
// opened its other end. Each use is refused at once as "not a file", in a child process that is ended if it
// waits instead.
TEST_F(DataFilesTest, APipeWhereAFileShouldBeIsRefusedAtOnceNotWaitedOn) {
    ASSERT_EQ(::mkfifo((Root() / "pipe").c_str(), 0644), 0);
    // Generic because the calls return different result types. The ok() test comes first so that
    // error() is read only on a failure.
    const auto refused = [](const auto& outcome) {
        return !outcome.ok() && outcome.error().find("not a file") != std::string::npos;
    };
    // A call that blocks is ended by SIGALRM after 10 seconds; death by signal is not an exit with
    // code 0, so the test fails instead of hanging. _Exit keeps the child from running the
    // parent's exit handlers and static destructors.
    EXPECT_EXIT(
        {
            ::alarm(10);
            const bool all = !DataFiles::Exists("pipe") && refused(DataFiles::ReadAllBytes("pipe")) &&
                             refused(DataFiles::AppendWhole("pipe", "line\n")) &&
                             refused(DataFiles::CutUnfinishedLine("pipe"));
            std::_Exit(all ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(DataFiles::WriteAllText("pipe", "a file again").ok()) << "a write replaces it whole";
    EXPECT_EQ(DataFiles::ReadAllText("pipe").value(), "a file again");
}

TEST_F(DataFilesTest, AnUnfinishedLastLineIsCutBackToTheLineBefore) {
    // Puts the last newline thousands of bytes before the end, beyond a search that looks only at
    // a short tail.
    const std::string longLine(10000, 'x');
    // What follows the last newline goes, and the newline stays: the final case shrinks from 20001
    // bytes to 10001. Text without a newline is cut to nothing, and text ending in one is
    // untouched.
    const struct {
        std::string before;
        std::string after;
    } cases[] = {
        {"one\ntwo\n{\"frame\":5,\"na", "one\ntwo\n"},
        {"one\ntwo\n", "one\ntwo\n"},
        {"no end at all", ""},
        {"", ""},
        {"one\n" + longLine, "one\n"},
        {longLine + "\n" + longLine, longLine + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.substr(0, 40));
        ASSERT_TRUE(DataFiles::WriteAllText("log.jsonl", c.before).ok());
        ASSERT_TRUE(DataFiles::CutUnfinishedLine("log.jsonl").ok());
        EXPECT_EQ(DataFiles::ReadAllText("log.jsonl").value(), c.after);
    }
    // A missing file counts as success and must not be created by the call.
    EXPECT_TRUE(DataFiles::CutUnfinishedLine("missing.jsonl").ok());
    EXPECT_FALSE(DataFiles::Exists("missing.jsonl"));
}

// A run killed between a temporary file's creation and its rename leaves it; the next run's first write
// removes those of runs no longer alive and leaves the rest.
TEST_F(DataFilesTest, TheFirstWriteRemovesTheTemporaryFilesKilledRunsLeft) {
    const pid_t child = ::fork();
    if (child == 0) std::_Exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child remains a zombie and its id still counts as taken.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // a process id that names no process now
    const std::string dead = std::to_string(child);
    const std::string alive = std::to_string(::getpid());
    // The removable form is a dot, the target name, ".tmp-", a process id, a dash and a number.
    const std::vector<std::string> left = {".prefs.sqlite.tmp-" + dead + "-7",
                                           ".OneGamePromIcon.tmp-" + dead + "-0"};
    // Each name misses that form or condition in one way: the process is alive, the leading dot is
    // absent, the ending is not a number, or no target name precedes ".tmp-".
    const std::vector<std::string> kept = {".analytics.jsonl.tmp-" + alive + "-3", "notes.tmp-" + dead + "-1",
                                           ".x.tmp-" + dead + "-y", ".tmp-" + dead + "-1"};
    for (const auto& name : left) std::ofstream(Root() / name) << "half";
    for (const auto& name : kept) std::ofstream(Root() / name) << "not ours to take";
    // Has to come after the leftovers are in place, since this write is what triggers their
    // removal.
    ASSERT_TRUE(DataFiles::WriteAllText("remote-copy.json", "{}").ok());
    std::vector<std::string> expected = kept;
    expected.push_back("remote-copy.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(Root()), expected);
}

}  // namespace
}  // namespace engine
