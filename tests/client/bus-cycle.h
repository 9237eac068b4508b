// Following the bus thread's cycles (reads the library's private state).
#pragma once

#include "attach.h"
#include "kiv.h"
#include "private-bus.h"

namespace qxtest {

inline bool loop_is_running() {
  GMainLoop *current = loop_acquire();
  if (current == nullptr) return false;
  bool running = g_main_loop_is_running(current);
  g_main_loop_unref(current);
  return running;
}

// Detaches once the main loop runs (a quit before that is lost by design)
// and waits until the bus thread has published a new proxy. The old proxy
// is held meanwhile so that the new one cannot reuse its address.
inline bool reconnect() {
  if (!qxtest::wait_until(loop_is_running)) return false;
  QXCoreDbus *old = proxy_acquire();
  kiv_detach_dbus();
  bool renewed = qxtest::wait_until([&] {
    QXCoreDbus *now = Proxy_qx.load();
    return now != nullptr && now != old;
  });
  if (old != nullptr) g_object_unref(old);
  return renewed;
}

// Every detach releases the session connection with the last proxy and the
// next cycle opens a new one, which GLib sets to end the process (SIGTERM)
// when the bus goes away. At the end of a test binary the private bus is
// stopped, so the connection in use then must not do that.
inline void prepare_for_exit() {
  if (Proxy_qx.load() != nullptr) qxtest::wait_until(loop_is_running);
  qxtest::session_bus_survives_close();
}

}  // namespace qxtest
