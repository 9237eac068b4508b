// qxrel-service: a core service process for the reliability tests, built on
// the test FakeService (skeleton, name owner, answers every method with 0).
//
//   qxrel-service INSTANCE
// Connects to DBUS_SESSION_BUS_ADDRESS, owns com.core.qx, prints
// "ready <unique name>", then reads commands from stdin:
//   emit-every US    emit stream INSTANCE continuously, one signal per US µs
//   broadcast N      emit N numbered signals of the broadcast stream, then
//                    print "broadcast-done N"
//   sync             emit one sync probe
//   calls            print "calls N" (method calls answered so far)
// End of input ends the process.
#include <glib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "fake-service.h"
#include "numbered.h"

namespace {

void say(const std::string &line) {
  std::cout << line << std::endl;  // endl flushes: the test reads the pipe
}

}  // namespace

int main(int argc, char **argv) {
  const int instance = argc > 1 ? atoi(argv[1]) : 1;
  const char *address = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr) {
    say("error no DBUS_SESSION_BUS_ADDRESS");
    return 2;
  }
  qxtest::FakeService service(address);
  if (service.connection() == nullptr) return 2;
  say(std::string("ready ") + g_dbus_connection_get_unique_name(service.connection()));

  std::atomic<bool> stop{false};
  std::atomic<long> interval_us{0};
  std::atomic<long> emitted{0};
  // Emission thread for the continuous stream; idle until emit-every.
  std::thread emitter([&] {
    int seq = 0;
    while (!stop.load()) {
      long us = interval_us.load();
      if (us <= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      qxcore_dbus_emit_core_share_message_cb(service.skeleton(), instance, seq++, 0);
      emitted.fetch_add(1);
      std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
  });

  std::string command;
  while (std::getline(std::cin, command)) {
    if (command.rfind("emit-every ", 0) == 0) {
      interval_us.store(atol(command.c_str() + 11));
    } else if (command.rfind("broadcast ", 0) == 0) {
      int n = atoi(command.c_str() + 10);
      for (int i = 0; i < n; ++i)
        qxcore_dbus_emit_core_share_message_cb(service.skeleton(), qxtest::kBroadcastStream, i, n);
      // Flush: every signal has left the service before "done" is said.
      g_dbus_connection_flush_sync(service.connection(), nullptr, nullptr);
      say("broadcast-done " + std::to_string(n));
    } else if (command == "sync") {
      qxcore_dbus_emit_core_share_message_cb(service.skeleton(), qxtest::kSyncStream, 0, 0);
    } else if (command == "calls") {
      say("calls " + std::to_string(service.calls().size()));
    }
  }
  stop.store(true);
  emitter.join();
  return 0;
}
