// qxcore-cli replay: plays the head unit's side of a recording against a
// live core service (qxcore-sim or a real one) and compares its answers and
// signals with the recorded ones.
#pragma once

#include <string>
#include <vector>

namespace qxcli {

// Runs the command with its arguments after "replay"; returns the exit
// status (0 done, 1 divergences under --strict or no service, 2 bad
// arguments or a damaged recording).
int run_replay(const std::vector<std::string> &args);

}  // namespace qxcli
