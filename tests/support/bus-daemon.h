// A dbus-daemon at a fixed unix socket in a temporary directory, which a
// test can kill, start again at the same address, stop (SIGSTOP) and
// resume: the session bus of a head unit that boots late, restarts or hangs.
// It allows as many pending replies per connection as a session bus does,
// or the number given.
#pragma once

#include <memory>
#include <string>

#include "child-process.h"

namespace qxtest {

class BusDaemon {
 public:
  // `extra_policy`: rules appended to the default policy context.
  explicit BusDaemon(int max_replies_per_connection = 50000, const std::string &extra_policy = {});
  ~BusDaemon();
  BusDaemon(const BusDaemon &) = delete;
  BusDaemon &operator=(const BusDaemon &) = delete;

  // The address, valid whether or not the daemon runs.
  const std::string &address() const { return address_; }
  // Starts the daemon; true once it listens.
  bool start();
  // Kills and reaps it; its clients see their connections close.
  void kill();
  // SIGSTOP / SIGCONT: a daemon that holds its socket and answers nothing;
  // pause() returns once it has stopped.
  void pause();
  void resume();
  bool running() const { return process_ != nullptr && process_->running(); }

 private:
  void signal(int sig);
  std::string dir_, socket_, config_, address_;
  std::unique_ptr<ChildProcess> process_;
};

}  // namespace qxtest
