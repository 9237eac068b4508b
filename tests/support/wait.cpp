/*
 * Steady-clock polling loop that lets a test drive GLib work while waiting.
 */
#include "wait.h"

#include <thread>

namespace qxtest {

bool wait_until(const std::function<bool()> &done, std::chrono::milliseconds timeout,
                GMainContext *context) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    // Catches a condition that turned true since the loop's own check.
    if (std::chrono::steady_clock::now() >= deadline) return done();
    if (context == nullptr || !g_main_context_iteration(context, FALSE))
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace qxtest
