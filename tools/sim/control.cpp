/*
 * Answers the D-Bus calls that drive the simulator and passes on what the service receives. A
 * request goes from on_method_call through the table in call to a handler, which checks its
 * arguments, acts on service_ and answers the invocation; only a wait may be answered later. In
 * the other direction, the observer set in the constructor brings received calls to on_call, which
 * either ends a wait in waiters_ or keeps the call in unclaimed_. wait_for_call looks in
 * unclaimed_ before it opens a wait, so a method never has an open wait and a kept call at once.
 * The service is held by reference and must outlive this object.
 */
#include "control.h"

#include <cstring>
#include <string>

#include "qxcore-dbus.h"
#include "sim-command.h"

namespace qxsim {

namespace {

// The one declaration of the interface: GDBus checks every call's argument
// types against it before the call reaches on_method_call.
constexpr const char kControlXml[] = R"xml(<node>
  <interface name="com.halvern.QXCore.Sim">
    <method name="EmitSignal">
      <arg name="name" type="s" direction="in"/>
      <arg name="args" type="v" direction="in"/>
    </method>
    <method name="EmitSignalText">
      <arg name="name" type="s" direction="in"/>
      <arg name="args" type="s" direction="in"/>
    </method>
    <method name="EmitPhoneStatus">
      <arg name="json" type="s" direction="in"/>
    </method>
    <method name="SetResult">
      <arg name="method" type="s" direction="in"/>
      <arg name="kiv_result" type="i" direction="in"/>
    </method>
    <method name="SetError">
      <arg name="method" type="s" direction="in"/>
      <arg name="fail" type="b" direction="in"/>
    </method>
    <method name="SetDelay">
      <arg name="method" type="s" direction="in"/>
      <arg name="ms" type="u" direction="in"/>
    </method>
    <method name="GetCalls">
      <arg name="calls" type="as" direction="out"/>
    </method>
    <method name="GetTimedCalls">
      <arg name="calls" type="a(ts)" direction="out"/>
    </method>
    <method name="ClearCalls"/>
    <method name="Reset"/>
    <method name="WaitForCall">
      <arg name="method" type="s" direction="in"/>
      <arg name="timeout_ms" type="u" direction="in"/>
      <arg name="call" type="s" direction="out"/>
      <arg name="time" type="t" direction="out"/>
    </method>
    <method name="Quit"/>
    <signal name="MethodCalled">
      <arg name="method" type="s"/>
      <arg name="args" type="s"/>
      <arg name="time" type="t"/>
    </signal>
  </interface>
</node>)xml";

constexpr const char *kInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";
// An error name of its own lets a caller tell an expired wait from a bad argument or a stopping
// service.
constexpr const char *kWaitTimeout = "com.halvern.QXCore.Sim.Error.Timeout";

// Answering uses up the handler's reference to the invocation, so a handler must return right
// after this. The void result allows "return invalid(...)" in void handlers.
void invalid(GDBusMethodInvocation *invocation, const std::string &message) {
  g_dbus_method_invocation_return_dbus_error(invocation, kInvalidArgs, message.c_str());
}

// Text from a peer is held to the limit of a script line before it is
// copied or parsed: parsing JSON takes many times its size.
bool within_line_limit(const char *what, const char *text, GDBusMethodInvocation *invocation) {
  // Counts bytes, not characters, and a text of exactly kMaxLineBytes passes. The command word
  // that the caller puts in front later is not counted.
  size_t len = std::strlen(text);
  if (len <= kMaxLineBytes) return true;
  invalid(invocation, std::string(what) + " has " + std::to_string(len) +
                          " bytes; expected at most " + std::to_string(kMaxLineBytes));
  return false;
}

std::string unknown_signal(const char *name) {
  return "unknown signal \"" + printable_word(name) +
         "\"; expected a signal of com.halvern.QXCore.dbus";
}

}  // namespace

SimControl::SimControl(SimService &service, std::function<void()> quit)
    : service_(service),
      quit_(std::move(quit)),
      node_(g_dbus_node_info_new_for_xml(kControlXml, nullptr)) {
  // The XML is a constant of the program, so a failure to parse it is a programming error and not
  // something to report to a caller.
  g_assert(node_ != nullptr);
  // One queue per method, in the order of the interface's method array, so a method index selects
  // its queue directly.
  for (GDBusMethodInfo **m = qxcore_dbus_interface_info()->methods; *m != nullptr; ++m)
    unclaimed_.emplace_back();
  service_.observe_calls([this](int method, const std::string &args, const SimService::Call &call) {
    on_call(method, args, call);
  });
}

SimControl::~SimControl() {
  // The observer captured this object, so it goes first: no call can reach on_call while the waits
  // are being closed.
  service_.observe_calls(nullptr);
  // Waits still open get the same answer as the service's late calls.
  while (!waiters_.empty()) {
    Waiter *w = waiters_.front();
    g_dbus_method_invocation_return_dbus_error(w->invocation, SimService::kStoppingError,
                                               "qxcore-sim: the service is stopping");
    // Takes w off the list, which is what moves the loop on to the next wait.
    end_wait(w);
  }
  unexport();
  g_dbus_node_info_unref(node_);
}

bool SimControl::export_on(GDBusConnection *connection, GError **error) {
  static const GDBusInterfaceVTable vtable = {on_method_call, nullptr, nullptr, {nullptr}};
  // The object is registered with a bare pointer to this and no free function, so it must be
  // unexported before this object is gone.
  registration_ = g_dbus_connection_register_object(connection, kControlPath, node_->interfaces[0],
                                                    &vtable, this, nullptr, error);
  if (registration_ == 0) return false;
  // Taken only after success: a failed export leaves connection_ null, and on_call then emits no
  // signals.
  connection_ = G_DBUS_CONNECTION(g_object_ref(connection));
  return true;
}

void SimControl::unexport() {
  // Makes a second call do nothing; the destructor calls this even when the export failed or
  // unexport already ran.
  if (registration_ == 0) return;
  g_dbus_connection_unregister_object(connection_, registration_);
  registration_ = 0;
  g_clear_object(&connection_);
}

void SimControl::on_method_call(GDBusConnection *, const gchar *, const gchar *, const gchar *,
                                const gchar *method, GVariant *parameters,
                                GDBusMethodInvocation *invocation, gpointer data) {
  static_cast<SimControl *>(data)->call(method, parameters, invocation);
}

void SimControl::call(const gchar *method, GVariant *parameters,
                      GDBusMethodInvocation *invocation) {
  using Handler = void (SimControl::*)(GVariant *, GDBusMethodInvocation *);
  // A method added to kControlXml needs a row here with the same spelling, or its calls end in the
  // error below the loop.
  static constexpr struct {
    const char *name;
    Handler handler;
  } kHandlers[] = {
      {"EmitSignal", &SimControl::emit_signal},
      {"EmitSignalText", &SimControl::emit_signal_text},
      {"EmitPhoneStatus", &SimControl::emit_phone_status},
      {"SetResult", &SimControl::set_result},
      {"SetError", &SimControl::set_error},
      {"SetDelay", &SimControl::set_delay},
      {"GetCalls", &SimControl::get_calls},
      {"GetTimedCalls", &SimControl::get_timed_calls},
      {"ClearCalls", &SimControl::clear_calls},
      {"Reset", &SimControl::reset},
      {"WaitForCall", &SimControl::wait_for_call},
      {"Quit", &SimControl::quit},
  };
  for (const auto &h : kHandlers)
    if (std::strcmp(h.name, method) == 0) return (this->*h.handler)(parameters, invocation);
  // Not reached: GDBus answers names the interface does not declare.
  g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod",
                                             "unknown method");
}

void SimControl::emit_signal(GVariant *parameters, GDBusMethodInvocation *invocation) {
  const gchar *name = nullptr;
  g_autoptr(GVariant) args = nullptr;
  // The name is borrowed from parameters, while args is a new reference to the value inside the
  // variant, released by g_autoptr.
  g_variant_get(parameters, "(&sv)", &name, &args);
  int index = find_signal(name);
  if (index < 0) return invalid(invocation, unknown_signal(name));
  std::string sig = signature_of(qxcore_dbus_interface_info()->signals[index]);
  // The interface declares only "v", so GDBus has not checked what is inside. The types must match
  // exactly; nothing is converted.
  if (!g_variant_is_of_type(args, G_VARIANT_TYPE(sig.c_str())))
    return invalid(invocation, std::string(name) + " takes arguments of type " + sig + ", not " +
                                   g_variant_get_type_string(args));
  service_.emit(index, args);
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

void SimControl::emit_signal_text(GVariant *parameters, GDBusMethodInvocation *invocation) {
  const gchar *name = nullptr;
  const gchar *args = nullptr;
  g_variant_get(parameters, "(&s&s)", &name, &args);
  // The name is checked on its own, so the text after it is only arguments.
  if (find_signal(name) < 0) return invalid(invocation, unknown_signal(name));
  if (!within_line_limit("the arguments", args, invocation)) return;
  // Reuses the script parser: the name mic_req_cb with the arguments "(true, false, true, -1)"
  // becomes the line "emit mic_req_cb (true, false, true, -1)".
  emit_parsed(std::string("emit ") + name + " " + args, invocation);
}

void SimControl::emit_phone_status(GVariant *parameters, GDBusMethodInvocation *invocation) {
  const gchar *json = nullptr;
  g_variant_get(parameters, "(&s)", &json);
  if (!within_line_limit("the phone status", json, invocation)) return;
  emit_parsed(std::string("phone-status ") + json, invocation);
}

// Emits the Emit command that `line` of the command language parses to, or
// answers what is wrong with it.
void SimControl::emit_parsed(const std::string &line, GDBusMethodInvocation *invocation) {
  ParseResult r = parse_command(line);
  // Other kinds of command are refused, so index and args are read only from a command that
  // describes a signal.
  if (!r.ok || r.command.kind != Command::Kind::Emit) return invalid(invocation, r.error);
  service_.emit(r.command.index, r.command.args);
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

// The method index named by the first argument, or -1 after answering.
int SimControl::method_argument(GVariant *parameters, GDBusMethodInvocation *invocation) {
  const gchar *name = nullptr;
  // Reads the first child alone, so it serves methods whose remaining arguments differ: (si), (sb)
  // and (su).
  g_variant_get_child(parameters, 0, "&s", &name);
  int index = find_method(name);
  if (index < 0)
    invalid(invocation, "unknown method \"" + printable_word(name) +
                            "\"; expected a method of com.halvern.QXCore.dbus or its kiv_ name");
  return index;
}

void SimControl::set_result(GVariant *parameters, GDBusMethodInvocation *invocation) {
  int index = method_argument(parameters, invocation);
  // The error has already been sent by method_argument; a second answer would use an invocation
  // that is no longer ours.
  if (index < 0) return;
  const GDBusMethodInfo *info = qxcore_dbus_interface_info()->methods[index];
  // A method without output arguments may have a null array or one that holds just the terminator,
  // so both are tested.
  if (info->out_args == nullptr || info->out_args[0] == nullptr)
    return invalid(invocation, std::string(info->name) +
                                   " has no kiv_result (it replies \"()\"); use SetError to "
                                   "make it fail");
  int32_t code = 0;
  g_variant_get_child(parameters, 1, "i", &code);
  service_.set_result(index, code);
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

void SimControl::set_error(GVariant *parameters, GDBusMethodInvocation *invocation) {
  int index = method_argument(parameters, invocation);
  if (index < 0) return;
  // GLib writes a whole gboolean, which is an int, for "b"; a C++ bool would be too small to
  // receive it.
  gboolean fail = FALSE;
  g_variant_get_child(parameters, 1, "b", &fail);
  service_.set_error(index, fail);
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

void SimControl::set_delay(GVariant *parameters, GDBusMethodInvocation *invocation) {
  int index = method_argument(parameters, invocation);
  if (index < 0) return;
  uint32_t ms = 0;
  g_variant_get_child(parameters, 1, "u", &ms);
  // Both 0 and kMaxSleepMs itself are accepted, the same range as the --delay option.
  if (ms > kMaxSleepMs)
    return invalid(invocation, "a delay of " + std::to_string(ms) + " ms; expected 0 to " +
                                   std::to_string(kMaxSleepMs));
  service_.set_delay(index, ms);
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

void SimControl::get_calls(GVariant *, GDBusMethodInvocation *invocation) {
  GVariantBuilder b;
  // The element type is fixed here, so an empty log still gives a valid empty array. g_variant_new
  // consumes the builder below, and it needs no clearing.
  g_variant_builder_init(&b, G_VARIANT_TYPE("as"));
  for (const SimService::Call &call : service_.calls())
    g_variant_builder_add(&b, "s", call.line->c_str());
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(as)", &b));
}

void SimControl::get_timed_calls(GVariant *, GDBusMethodInvocation *invocation) {
  GVariantBuilder b;
  g_variant_builder_init(&b, G_VARIANT_TYPE("a(ts)"));
  // The cast matters: "t" reads exactly 64 bits from the variable arguments.
  for (const SimService::Call &call : service_.calls())
    g_variant_builder_add(&b, "(ts)", static_cast<guint64>(call.time), call.line->c_str());
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(a(ts))", &b));
}

void SimControl::clear_calls(GVariant *, GDBusMethodInvocation *invocation) {
  service_.clear_calls();
  // Cleared together with the log, so that a later wait is not answered by an older call. The
  // queues are emptied but not removed, as method indexes must stay valid; open waits stay open.
  for (auto &calls : unclaimed_) calls.clear();
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

void SimControl::reset(GVariant *, GDBusMethodInvocation *invocation) {
  service_.reset();
  for (auto &calls : unclaimed_) calls.clear();
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

void SimControl::wait_for_call(GVariant *parameters, GDBusMethodInvocation *invocation) {
  int index = method_argument(parameters, invocation);
  if (index < 0) return;
  uint32_t ms = 0;
  g_variant_get_child(parameters, 1, "u", &ms);
  if (ms > kMaxSleepMs)
    return invalid(invocation, "a timeout of " + std::to_string(ms) + " ms; expected 0 (none) to " +
                                   std::to_string(kMaxSleepMs));
  std::deque<SimService::Call> &calls = unclaimed_[index];
  // Kept calls are handed out oldest first. After two calls of a method, the first wait gets the
  // first call, the second wait the second, and a third stays open.
  if (!calls.empty()) {
    const SimService::Call &call = calls.front();
    g_dbus_method_invocation_return_value(
        invocation, g_variant_new("(st)", call.line->c_str(), static_cast<guint64>(call.time)));
    // Only after the reply is built, because call refers to the element removed here.
    calls.pop_front();
    return;
  }
  // The answer will use up the reference that GDBus gave the handler, so the waiter takes its own
  // to keep the invocation valid until end_wait.
  auto *w = new Waiter{this, G_DBUS_METHOD_INVOCATION(g_object_ref(invocation)), index, ms, 0};
  // With 0 no timer is set, and the wait lasts until a call arrives or this object is destroyed.
  if (ms > 0) w->source = g_timeout_add(ms, on_wait_timeout, w);
  waiters_.push_back(w);
}

void SimControl::on_call(int method, const std::string &args, const SimService::Call &call) {
  const char *name = qxcore_dbus_interface_info()->methods[method]->name;
  // No destination is named, so the signal is broadcast. It is sent before the reply to a wait;
  // without an export, waits and kept calls still work.
  if (connection_ != nullptr)
    g_dbus_connection_emit_signal(
        connection_, nullptr, kControlPath, kControlInterface, "MethodCalled",
        g_variant_new("(sst)", name, args.c_str(), static_cast<guint64>(call.time)), nullptr);
  for (Waiter *w : waiters_) {
    if (w->method != method) continue;
    g_dbus_method_invocation_return_value(
        w->invocation, g_variant_new("(st)", call.line->c_str(), static_cast<guint64>(call.time)));
    // Returns at once: one call ends one wait, and end_wait has removed the element that the loop
    // stands on.
    return end_wait(w);
  }
  std::deque<SimService::Call> &calls = unclaimed_[method];
  // Calls are added one at a time, so testing for equality is enough to hold the limit; the oldest
  // makes room.
  if (calls.size() == SimService::kMaxKeptCalls) calls.pop_front();
  calls.push_back(call);
}

gboolean SimControl::on_wait_timeout(gpointer data) {
  auto *w = static_cast<Waiter *>(data);
  const char *name = qxcore_dbus_interface_info()->methods[w->method]->name;
  g_dbus_method_invocation_return_dbus_error(
      w->invocation, kWaitTimeout,
      ("no call of " + std::string(name) + " within " + std::to_string(w->timeout_ms) + " ms")
          .c_str());
  w->source = 0;  // this source ends by returning G_SOURCE_REMOVE
  // Deletes w, so nothing may read it afterwards. The zeroed source keeps end_wait from removing
  // the timer whose callback is still running.
  w->control->end_wait(w);
  return G_SOURCE_REMOVE;
}

// Forgets an answered wait.
void SimControl::end_wait(Waiter *w) {
  // A wait answered before its time must cancel the timer, which would otherwise fire with a
  // pointer to the deleted waiter.
  if (w->source != 0) g_source_remove(w->source);
  waiters_.remove(w);
  // Drops the waiter's own reference; callers must have answered the invocation before.
  g_object_unref(w->invocation);
  delete w;
}

void SimControl::quit(GVariant *, GDBusMethodInvocation *invocation) {
  g_dbus_method_invocation_return_value(invocation, nullptr);
  // Comes last: the callback given in main.cpp only asks the main loop to end, so this object
  // still exists when it returns.
  quit_();
}

}  // namespace qxsim
