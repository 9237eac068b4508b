// Shared pieces of the host-integration tests: a qxcore-sim child process,
// presence of com.core.qx seen from the test's own connection, and a record
// of the events the host receives.
#pragma once

#include <gio/gio.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bus-daemon.h"
#include "child-process.h"

namespace qxtest {

// qxcore-sim on the bus at `address`, with extra command-line options; the
// constructor returns once it owns com.core.qx (bounded), the destructor
// kills and reaps it.
class Sim {
 public:
  explicit Sim(const std::string &address, const std::vector<std::string> &options = {});
  // Sends one command line (e.g. "emit core_share_message_cb (1, 2, 3)").
  bool command(const std::string &line) { return process_->send_line(line); }
  // Emits core_share_message_cb (what, arg1, 0).
  bool emit_share_message(int what, int arg1);
  // Waits until the service logs a call whose line mentions `method`.
  bool wait_for_call(const std::string &method, std::chrono::milliseconds timeout);
  void kill() { process_->kill_and_reap(); }
  bool ready() const { return ready_; }

 private:
  std::unique_ptr<qxtest::ChildProcess> process_;
  bool ready_ = false;
};

// Whether com.core.qx has an owner on the bus at `address`.
bool service_owned(const std::string &address);

// share_message events as the host's callback receives them.
struct ShareEvents {
  std::atomic<int> count{0};
  std::atomic<int> last_what{-1};
  std::atomic<bool> off_bus_thread{false};  // one arrived on a thread other than `bus`
  std::atomic<pthread_t> first_thread{};
  void record(int32_t what);
};

// A generous bound: tells "arrived" from "never arrives".
inline constexpr std::chrono::seconds kLong{20};

}  // namespace qxtest
