// Processes and /proc readings for the benchmark: child processes (on the
// tests' support library), resident memory and CPU time.
#pragma once

#include <gio/gio.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qxbench {

// Path of the running executable (valgrind reports the client's, not its own).
std::string self_exe();

// Runs argv (a qxtest::ChildProcess, its stdout and stderr appended to
// `output_path`) for at most `timeout_ms`. Returns its exit code, or -1 when
// it could not start, died by a signal or was killed at the time-out.
int run_to_end(const std::vector<std::string> &argv, const std::string &output_path,
               int timeout_ms);

// Polls the bus until `name` has an owner or `timeout_ms` has passed.
bool wait_for_name(GDBusConnection *connection, const char *name, int timeout_ms);

// Polls, in 1 ms steps, until the library's bus thread runs its loop (it
// has wired the callbacks then: kiv_attach_dbus returns as soon as the
// proxy exists) or `timeout_ms` has passed.
bool wait_loop_running(int timeout_ms);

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
