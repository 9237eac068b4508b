// Phone-status payloads for the benchmarks: a 12-byte header and `entries`
// entries of 1036 bytes, with texts of realistic length (a 10-entry payload
// is 10,372 bytes).
#pragma once

#include <glib.h>

#include <cstdint>
#include <vector>

namespace qxbench {

std::vector<uint8_t> phone_status_bytes(uint32_t entries);
// The same bytes as a new, non-floating "ay" variant.
GVariant *phone_status_variant(uint32_t entries);

}  // namespace qxbench
