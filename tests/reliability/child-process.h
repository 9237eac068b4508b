// A helper process started by a test: its stdin and stdout are pipes, every
// read is bounded, and the destructor kills and reaps it, so no process
// outlives the test that started it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace qxrel {

class ChildProcess {
 public:
  // Starts `argv[0]` with the test's environment plus `extra_env`
  // ("NAME=value" entries, which override). Aborts the test if it fails.
  explicit ChildProcess(const std::vector<std::string> &argv,
                        const std::vector<std::string> &extra_env = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess &) = delete;
  ChildProcess &operator=(const ChildProcess &) = delete;

  pid_t pid() const { return pid_; }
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
  // Sends `sig` (SIGKILL by default) and reaps the child.
  void kill_and_reap(int sig = 9);
  // Waits for the child to exit by itself; returns its exit status
  // (as from waitpid), or -1 on time-out (the child is then killed).
  int wait_exit(std::chrono::milliseconds timeout);
  bool running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
  int stdin_fd_ = -1;
  int stdout_fd_ = -1;
  std::string buffer_;
  bool eof_ = false;
};

// The helper executable `name` next to the running test binary.
std::string helper_path(const char *name);
// The command line that starts helper `name` with `args` (behind the
// emulator in a cross build).
std::vector<std::string> helper_command(const char *name, std::vector<std::string> args = {});

}  // namespace qxrel
