// The game under a file-size limit (`ulimit -f`): a write past it must fail like a write onto a full disk,
// reported, with the run going on, instead of the signal ending the game mid-write.
#include <gtest/gtest.h>

#include <string>

#include "tests/robustness/ChildGame.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(FileSizeLimit, AWritePastTheLimitFailsAndIsReportedAndTheGamePlaysOn) {
    testing_support::TempFolder data;
    // The store's first pages pass 8 KiB; the analytics log and the console's output do not.
    robustness::ChildGame game({"play", "--script", "walkthroughs/tutorial.txt", "--data",
                                data.path().string(), "--scene", "2", "--remote", "none"},
                               {.fileSizeLimit = 8 * 1024});
    EXPECT_EQ(game.WaitForExit(), 0) << "ended by the signal rather than playing on\n" << game.output();
    EXPECT_NE(game.output().find("[error] Key/value store"), std::string::npos) << game.output();
    EXPECT_NE(game.output().find("[app] end of the script"), std::string::npos) << game.output();
}

}  // namespace
