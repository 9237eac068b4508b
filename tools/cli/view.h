// qxcore-cli view: a recording as one self-contained HTML page, a sequence
// diagram of the head units and the service.
#pragma once

#include <string>
#include <vector>

namespace qxcli {

// Runs the command with its arguments after "view"; returns the exit status
// (0 written, 1 a damaged recording or report, or a file that cannot be
// written, 2 bad arguments).
int run_view(const std::vector<std::string> &args);

}  // namespace qxcli
