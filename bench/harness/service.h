// The benchmark's core-service process.
//
// Our QXCoreDbusSkeleton at /com/core/qx answers the benchmarked methods
// through handle-* handlers and the complete functions; a raw
// g_dbus_connection_register_object vtable (same interface description)
// answers them at /com/core/qx/raw, on the same connection and thread, so
// both run under the same conditions. A control object emits signal bursts
// and zeroes and dumps callgrind's counters.
#pragma once

namespace qxbench {

// Runs the service, owning `name` (com.core.qx when NULL), until SIGTERM;
// returns the process exit code.
int run_service(const char *name = nullptr);

}  // namespace qxbench
