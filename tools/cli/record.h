// qxcore-cli record: a bus monitor for the session between head units and
// the core service. Writes one JSON line per message of
// com.halvern.QXCore.dbus (calls, their replies and errors, signals) and
// per owner change of com.core.qx or of a caller.
#pragma once

#include <string>
#include <vector>

namespace qxcli {

// Runs the command with its arguments after "record"; returns the exit
// status (0 done, 1 the bus refused or failed, 2 bad arguments, 3 the bus
// did not answer within the --timeout).
int run_record(const std::vector<std::string> &args);

// qxcore-cli pcap RECORDING FILE: the recording as a capture; returns the
// exit status (0 written, 1 a damaged recording or unwritable file, 2 bad
// arguments).
int run_pcap(const std::vector<std::string> &args);

}  // namespace qxcli
