// The development core service: a QXCoreDbusSkeleton whose every
// "handle-..." signal is served by one generic closure. Each call is logged
// as one JSON line and answered with the configured kiv_result, a D-Bus
// error, or late through a timeout source.
#pragma once

#include <gio/gio.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "qxcore-dbus.h"

namespace qxsim {

class SimService {
 public:
  // `log` receives one JSON line per received call.
  explicit SimService(FILE *log);
  ~SimService();
  SimService(const SimService &) = delete;
  SimService &operator=(const SimService &) = delete;

  bool export_on(GDBusConnection *connection, GError **error);
  void unexport();

  // Method and signal indices are those of qxcore_dbus_interface_info().
  void set_result(int method, int32_t code) { methods_[method].code = code; }
  void set_error(int method, bool fail = true) { methods_[method].error = fail; }
  void set_delay(int method, uint32_t ms) { methods_[method].delay_ms = ms; }
  // Calls whose arrays differ from their counts get a D-Bus error.
  void set_strict(bool strict) { strict_ = strict; }

  // Takes the answers, delays and strictness set so far as those Reset
  // returns to (how the service started).
  void keep_as_start();
  // Every answer, delay and strictness back to the start, the log cleared.
  void reset();

  // A received call: its logged line and when it came (g_get_monotonic_time,
  // microseconds of CLOCK_MONOTONIC). The line is shared by every list that
  // keeps the call (the log, the control interface's calls not waited for).
  struct Call {
    std::shared_ptr<const std::string> line;
    int64_t time;
  };
  // The calls received (the newest kMaxKeptCalls), and forgetting them.
  static constexpr size_t kMaxKeptCalls = 100000;
  const std::deque<Call> &calls() const { return calls_; }
  void clear_calls() { calls_.clear(); }
  // Called after every received call is logged, with its method index and
  // its arguments as the log's JSON object (the control interface's signal
  // and waits).
  using CallObserver =
      std::function<void(int method, const std::string &args_json, const Call &call)>;
  void observe_calls(CallObserver observer) { observer_ = std::move(observer); }

  // Emits signal `index` with the argument tuple through the skeleton.
  void emit(int index, GVariant *tuple);

  // Takes one received call of `method` that no earlier wait has taken.
  bool take_call(int method);
  // Called after every received call (the script runner's wait).
  void on_call(std::function<void()> listener) { listener_ = std::move(listener); }

  // How one call is answered: a kiv_result, or a D-Bus error (the
  // service's own error when `error_name` is empty).
  struct Answer {
    int32_t code = 0;
    bool error = false;
    std::string error_name;
    std::string error_message;
    int64_t delay_ms = -1;  // answer after this long; -1: as --delay says for the method
    std::function<void()> on_sent = nullptr;  // called once a delayed call has its answer
  };
  // Called for every received call before it is answered; may change the
  // answer (the replay answers with the recorded one).
  using Decider = std::function<void(int method, GDBusMethodInvocation *invocation, Answer &)>;
  void decide_with(Decider decider) { decider_ = std::move(decider); }

  // Answers every late call now (before quitting).
  void answer_pending_now();
  // Answers every late call now with the D-Bus error kStoppingError: the
  // service is going away and will not give the answer it was set to give.
  void refuse_pending();
  static constexpr const char *kStoppingError = "com.core.qx.Error.Stopping";

  // Serves one call; used by the handle-* closure.
  gboolean handle(GDBusMethodInvocation *invocation);

 private:
  struct MethodState {
    int32_t code = 0;
    bool error = false;
    uint32_t delay_ms = 0;
    unsigned unclaimed_calls = 0;
  };
  struct Settings {
    std::vector<MethodState> methods;
    bool strict = false;
  };
  struct Pending {
    SimService *service;
    GDBusMethodInvocation *invocation;
    int method;
    Answer answer;
    guint source;
  };

  void answer(GDBusMethodInvocation *invocation, int method, const Answer &answer);
  static gboolean on_delay_done(gpointer data);

  FILE *log_;
  QXCoreDbus *skeleton_;
  std::vector<MethodState> methods_;
  std::list<Pending *> pending_;
  std::function<void()> listener_;
  Decider decider_;
  bool strict_ = false;
  Settings start_;
  std::deque<Call> calls_;
  CallObserver observer_;
};

// Answers `invocation` of `method` through the binding's completion function
// (with `code` for the methods that reply kiv_result). False for a method
// that has none.
bool complete_call(QXCoreDbus *skeleton, GDBusMethodInvocation *invocation, const char *method,
                   int32_t code);

// The arguments of a call by name, as a JSON object (the secret replaced by
// its length).
std::string args_json(const GDBusMethodInfo *method, GVariant *parameters);

// The JSON line logged for a call: method, arguments by name, the answer.
// A call that --strict rejects has `rejected` (what was wrong) instead.
std::string call_json(const GDBusMethodInfo *method, const std::string &args, int32_t code,
                      bool error, uint32_t delay_ms, const std::string &rejected = {});

}  // namespace qxsim
