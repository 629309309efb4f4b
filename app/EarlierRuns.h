#pragma once
// `norvask play --after FILE`: the walkthroughs a run continues are played first, in order, each on the run's
// data folder with the options of its own `# play:` line (its scene, remote folder, profile, and the
// walkthroughs it continues in turn), and quietly: one "[after]" line each, or, when one fails, the end of
// its output and the failure. A walkthrough that would continue itself, through any chain, is refused.
#include <iosfwd>

#include "app/PlayCommand.h"

namespace app {

// 0 once every walkthrough of `options.after` has played, else the exit code of the run (1 a walkthrough
// failed, 2 one could not start).
int PlayEarlierRuns(const PlayOptions& options, std::ostream& out);

}  // namespace app
