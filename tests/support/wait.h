// Bounded waiting: a condition that does not come true in time is a failure
// of the caller, never a hang.
#pragma once

#include <gio/gio.h>

#include <chrono>
#include <functional>

namespace qxtest {

// Polls `done` until it is true or `timeout` passes. Between polls it
// dispatches what is ready on `context` (when given) one source at a time,
// and sleeps 1 ms only when nothing was ready. Returns the final `done`.
bool wait_until(const std::function<bool()> &done,
                std::chrono::milliseconds timeout = std::chrono::seconds(10),
                GMainContext *context = nullptr);

// wait_until on the global default main context, with the 10 s bound.
inline bool pump_until(const std::function<bool()> &done) {
  return wait_until(done, std::chrono::seconds(10), g_main_context_default());
}

}  // namespace qxtest
