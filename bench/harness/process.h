// Processes and /proc readings for the benchmark: the private bus, child
// processes, resident memory and CPU time.
#pragma once

#include <gio/gio.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qxbench {

// A private dbus-daemon (GTestDBus). DBUS_SESSION_BUS_ADDRESS points at it
// from construction on, so the library and every child use it; the machine's
// own session bus is never touched. The daemon is stopped in the destructor
// and by GTestDBus's watcher if this process dies.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus &) = delete;
  PrivateBus &operator=(const PrivateBus &) = delete;

 private:
  GTestDBus *bus_;
};

// Path of the running executable (valgrind reports the client's, not its own).
std::string self_exe();

// Starts argv[0] (searched in PATH) with the other arguments; its standard
// output and error go to `output_path` (appended). The child gets SIGTERM
// when this process dies. Returns the pid, or -1.
pid_t spawn(const std::vector<std::string> &argv, const std::string &output_path);

// Waits at most `timeout_ms` for `pid` to end; kills it with SIGKILL after
// that. Returns its exit code, or -1 when it was killed or died by a signal.
int wait_child(pid_t pid, int timeout_ms);

// Sends SIGTERM and waits (bounded, then SIGKILL).
void stop_child(pid_t pid, int timeout_ms = 5000);

// Polls the bus until `name` has an owner or `timeout_ms` has passed.
bool wait_for_name(GDBusConnection *connection, const char *name, int timeout_ms);

// Resident set of this process, bytes (VmRSS).
uint64_t resident_bytes();
// Resident bytes of this process's mappings whose file name contains `needle`.
uint64_t mapped_resident_bytes(const char *needle);
// CPU time that all threads of `pid` have run, nanoseconds (schedstat).
uint64_t process_cpu_ns(pid_t pid);
// Bytes in use on the malloc heap (mallinfo2: arenas plus mmapped chunks).
uint64_t heap_in_use();

// Monotonic clock, nanoseconds.
uint64_t now_ns();

// Whole file as a string ("" when it cannot be read).
std::string read_text(const std::string &path);

}  // namespace qxbench
