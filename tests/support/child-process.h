// A process started by a test or a benchmark (GSubprocess). Either its stdin
// and stdout are pipes, every read bounded, or its stdout and stderr go to a
// file. Every wait is bounded, and the destructor kills and reaps it, so no
// process outlives the test that started it; the child also gets SIGTERM if
// the starting thread dies first.
#pragma once

#include <gio/gio.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace qxtest {

class ChildProcess {
 public:
  // Starts `argv[0]` (searched in PATH) with the caller's environment plus
  // `extra_env` ("NAME=value" entries, which override). With `output_path`,
  // stdout and stderr are appended to that file and stdin is /dev/null.
  // A failure to start fails the test (running() is then false).
  explicit ChildProcess(const std::vector<std::string> &argv,
                        const std::vector<std::string> &extra_env = {},
                        const std::string &output_path = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess &) = delete;
  ChildProcess &operator=(const ChildProcess &) = delete;

  // The process id while it runs, -1 before or after, and for a child that
  // had already ended when the constructor returned.
  pid_t pid() const { return running() && pid_ > 0 ? pid_ : -1; }
  bool running() const { return process_ != nullptr && wait_pending_; }
  // Writes one line (a '\n' is appended) to the child's stdin.
  bool send_line(const std::string &line);
  // Closes the child's stdin (its "end of commands").
  void close_stdin();
  // The next line of the child's stdout, without the '\n'; false on time-out
  // or end of file.
  bool read_line(std::string &line, std::chrono::milliseconds timeout);
  // Reads lines until one starts with `prefix`; that line goes to `line`.
  bool wait_for_line(const std::string &prefix, std::string &line,
                     std::chrono::milliseconds timeout);
  // Everything the child writes from now until it closes its stdout (or
  // `timeout` passes).
  std::string read_rest(std::chrono::milliseconds timeout);
  // Sends `sig` (SIGKILL by default) and reaps the child; one that outlives
  // another signal by `grace` is killed.
  void kill_and_reap(int sig = 9, std::chrono::milliseconds grace = std::chrono::seconds(10));
  // Waits for the child to exit by itself; returns its wait status (as from
  // waitpid), or -1 on time-out (the child is then killed and reaped).
  int wait_exit(std::chrono::milliseconds timeout);

 private:
  bool wait_reaped(std::chrono::milliseconds timeout);

  GSubprocess *process_ = nullptr;
  // The reaping is reported here, by g_subprocess_wait_async.
  GMainContext *context_ = nullptr;
  GCancellable *cancel_wait_ = nullptr;
  bool wait_pending_ = false;
  pid_t pid_ = -1;
  int stdin_fd_ = -1;
  int stdout_fd_ = -1;
  std::string buffer_;
  bool eof_ = false;
};

// The command line that starts a program built for the target: the program
// itself natively; in a cross build, the program behind the emulator that
// runs the tests (the kernel cannot execute the target's binaries itself).
std::vector<std::string> target_command(const std::vector<std::string> &argv);
// The helper executable `name` next to the running test binary.
std::string helper_path(const char *name);
// target_command of helper `name` with `args`.
std::vector<std::string> helper_command(const char *name, std::vector<std::string> args = {});

// Sends SIGSTOP to `pid` and waits (bounded, 10 s) until the process has
// stopped: kill() returns before every thread of a multi-threaded process
// has, and a thread still running can answer meanwhile. True once every
// task of /proc/PID/task is in a stop state.
bool stop_process(pid_t pid);

}  // namespace qxtest
