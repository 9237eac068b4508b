// The control interface of qxcore-sim, com.halvern.QXCore.Sim at
// /com/core/qx/sim on the simulator's own connection: lets a test (or any
// peer of the bus) emit signals, set the answers and read the call log
// while the simulator runs, as python-dbusmock is driven.
#pragma once

#include <gio/gio.h>

#include <deque>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "sim-service.h"

namespace qxsim {

inline constexpr const char *kControlInterface = "com.halvern.QXCore.Sim";
inline constexpr const char *kControlPath = "/com/core/qx/sim";

class SimControl {
 public:
  // `quit` is called (after the reply has been queued) for Quit.
  SimControl(SimService &service, std::function<void()> quit);
  ~SimControl();
  SimControl(const SimControl &) = delete;
  SimControl &operator=(const SimControl &) = delete;

  bool export_on(GDBusConnection *connection, GError **error);
  void unexport();

 private:
  static void on_method_call(GDBusConnection *, const gchar *sender, const gchar *path,
                             const gchar *interface, const gchar *method, GVariant *parameters,
                             GDBusMethodInvocation *invocation, gpointer data);
  void call(const gchar *method, GVariant *parameters, GDBusMethodInvocation *invocation);
  void emit_signal(GVariant *parameters, GDBusMethodInvocation *invocation);
  void emit_signal_text(GVariant *parameters, GDBusMethodInvocation *invocation);
  void emit_phone_status(GVariant *parameters, GDBusMethodInvocation *invocation);
  void emit_parsed(const std::string &line, GDBusMethodInvocation *invocation);
  int method_argument(GVariant *parameters, GDBusMethodInvocation *invocation);
  void set_result(GVariant *parameters, GDBusMethodInvocation *invocation);
  void set_error(GVariant *parameters, GDBusMethodInvocation *invocation);
  void set_delay(GVariant *parameters, GDBusMethodInvocation *invocation);
  void get_calls(GVariant *parameters, GDBusMethodInvocation *invocation);
  void get_timed_calls(GVariant *parameters, GDBusMethodInvocation *invocation);
  void clear_calls(GVariant *parameters, GDBusMethodInvocation *invocation);
  void reset(GVariant *parameters, GDBusMethodInvocation *invocation);
  void wait_for_call(GVariant *parameters, GDBusMethodInvocation *invocation);
  void quit(GVariant *parameters, GDBusMethodInvocation *invocation);

  // A received call: MethodCalled, then the oldest wait for its method, or
  // kept until a wait takes it.
  void on_call(int method, const std::string &args_json, const SimService::Call &call);
  // A WaitForCall not answered yet.
  struct Waiter {
    SimControl *control;
    GDBusMethodInvocation *invocation;
    int method;
    uint32_t timeout_ms;
    guint source;  // 0 without a timeout
  };
  static gboolean on_wait_timeout(gpointer data);
  void end_wait(Waiter *waiter);

  SimService &service_;
  // Per method, the calls that no WaitForCall has taken yet (the newest
  // SimService::kMaxKeptCalls), their lines shared with the service's log.
  std::vector<std::deque<SimService::Call>> unclaimed_;
  std::list<Waiter *> waiters_;
  std::function<void()> quit_;
  GDBusNodeInfo *node_;
  GDBusConnection *connection_ = nullptr;
  guint registration_ = 0;
};

}  // namespace qxsim
