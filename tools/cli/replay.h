// qxcore-cli replay: plays the head unit's side of a recording against a
// live core service (qxcore-sim or a real one) and compares its answers and
// signals with the recorded ones.
#pragma once

#include <string>
#include <vector>

namespace qxcli {

// Runs the command with its arguments after "replay"; returns the exit
// status (0 done, 1 divergences under --strict or no bus, 2 bad arguments
// or a damaged recording, 3 the bus or the service did not answer within
// the --timeout).
int run_replay(const std::vector<std::string> &args);

}  // namespace qxcli
