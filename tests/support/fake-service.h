// A core service for tests: a QXCoreDbusSkeleton exported at /com/core/qx on
// its own connection, owning com.core.qx, served by its own thread and main
// context. It records every method call and answers it with a configurable
// kiv_result.
#pragma once

#include <gio/gio.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qxcore-dbus.h"

namespace qxtest {

struct RecordedCall {
  std::string method;
  std::string args;  // the parameter tuple in GVariant text form, types annotated
  GVariant *params;  // the parameter tuple, owned by the service until clear_calls()
};

class FakeService {
 public:
  // Connects to `address` (the shared private bus when empty) and owns the
  // well-known name unless `own_name` is false.
  explicit FakeService(const std::string &address = {}, bool own_name = true);
  ~FakeService();
  FakeService(const FakeService &) = delete;
  FakeService &operator=(const FakeService &) = delete;

  QXCoreDbus *skeleton() const { return skeleton_; }
  GDBusConnection *connection() const { return connection_; }

  // kiv_result that methods with an out argument answer (default 0).
  void set_result(const std::string &method, int code);
  // Answer `method` with a D-Bus error instead of a reply.
  void set_error(const std::string &method);

  // Runs `fn` on the service thread and waits for it.
  void invoke(const std::function<void()> &fn);

  std::vector<RecordedCall> calls() const;
  // Waits (bounded) until at least `n` calls have been recorded.
  bool wait_for_calls(size_t n, int timeout_ms = 10000) const;
  void clear_calls();

 private:
  void thread_main();

 public:
  // Records and answers one call; used by the generic handle-* closure.
  gboolean handle(GDBusMethodInvocation *invocation);

 private:
  std::string address_;
  bool own_name_;
  GMainContext *context_ = nullptr;
  GMainLoop *loop_ = nullptr;
  GDBusConnection *connection_ = nullptr;
  QXCoreDbus *skeleton_ = nullptr;
  std::thread thread_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool ready_ = false;
  std::vector<RecordedCall> calls_;
  std::map<std::string, int> results_;
  std::map<std::string, bool> errors_;
};

}  // namespace qxtest
