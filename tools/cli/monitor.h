// qxcore-cli monitor: registers all 22 callbacks and prints every event as
// one JSON line on `out`.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>

namespace qxcli {

// Registers the callbacks; `on_limit` runs (on the bus thread) once
// `limit` events have been printed (0: no limit). Call before attaching.
void monitor_register(FILE *out, uint64_t limit, std::function<void()> on_limit);
// Also prints the service's presence, as {"event":"service_status",
// "args":{"present":true|false}}: once after attaching, then on each change.
void monitor_register_presence();
// Stops printing and flushes `out`; later events are dropped.
void monitor_close();

}  // namespace qxcli
