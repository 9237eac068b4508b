// The benchmark's core-service processes.
//
// "skeleton": our QXCoreDbusSkeleton at /com/core/qx owning com.core.qx,
// answering the benchmarked methods through handle-* handlers and the
// complete functions, plus a control object that emits signal bursts.
// "raw": the same methods answered by a g_dbus_connection_register_object
// vtable (same interface description), owning com.core.qxraw.
// Both export a control object (bursts; callgrind zero and dump).
#pragma once

namespace qxbench {

// Runs the service until SIGTERM; returns the process exit code. `name`
// replaces the default bus name when not NULL.
int run_service(const char *kind, const char *name = nullptr);

}  // namespace qxbench
