// The check that --strict applies to the requests that send arrays next to
// separate counts (the interface description names each array's count):
// each array is as long as its count says.
#pragma once

#include <gio/gio.h>

#include <string>

namespace qxsim {

// Empty when every array of the call agrees with its count, otherwise what
// differs, e.g. "x has 3 elements but numPointers is 2". A count of 0 or
// less goes with an empty array; report_gps_satellite_data may instead send
// the one-element placeholder that the kiv_ API sends for no satellites.
std::string array_count_mismatch(const GDBusMethodInfo *method, GVariant *parameters);

}  // namespace qxsim
