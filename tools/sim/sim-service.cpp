/*
 * Serves every method of the interface through one path and emits its signals. A call enters
 * through the closure marshaller, and handle() works out the answer, logs the call, tells the
 * observer, then replies at once or queues a Pending for the main loop, and last wakes the
 * listener. Method indices follow the interface description and index methods_ directly, so that
 * vector keeps its size after construction. Each queued call holds a raw pointer to the service
 * and must be answered or refused before the service goes away.
 */
#include "sim-service.h"

#include <algorithm>
#include <cstring>

#include "array-counts.h"
#include "json.h"
#include "record-format.h"
#include "sim-command.h"

namespace qxsim {

namespace {

constexpr const char *kStrictError = "org.freedesktop.DBus.Error.InvalidArgs";

// Every "handle-..." signal gets this closure; it sees the GValues of any
// method, so the service needs no per-method code.
struct HandleClosure {
  // Must stay the first member: GLib allocates the whole struct as a GClosure, and the casts in
  // both directions need the two addresses to be equal.
  GClosure closure;
  SimService *service;
};

// A GObject handler receives the instance in param_values[0] and the invocation in
// param_values[1]; the unpacked arguments after them are ignored, because handle() reads them from
// the invocation. The boolean returned tells the skeleton whether the call was taken.
void marshal_handle(GClosure *closure, GValue *return_value, guint n_param_values,
                    const GValue *param_values, gpointer, gpointer) {
  auto *hc = reinterpret_cast<HandleClosure *>(closure);
  gboolean handled = FALSE;
  if (n_param_values >= 2 && G_VALUE_HOLDS(&param_values[1], G_TYPE_DBUS_METHOD_INVOCATION)) {
    auto *invocation = static_cast<GDBusMethodInvocation *>(g_value_get_object(&param_values[1]));
    handled = hc->service->handle(invocation);
  }
  if (return_value != nullptr) g_value_set_boolean(return_value, handled);
}

bool replies_result(const GDBusMethodInfo *m) {
  return m->out_args != nullptr && m->out_args[0] != nullptr;
}

// Compares pointers first and falls back to the name, so a description that is a different object
// still resolves.
int method_index(const GDBusMethodInfo *m) {
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  for (int i = 0; info->methods[i] != nullptr; ++i)
    if (info->methods[i] == m || std::strcmp(info->methods[i]->name, m->name) == 0) return i;
  return -1;
}

// GObject signal names use hyphens where D-Bus members use underscores: "handle-" with
// "set_bt_info" gives "handle-set-bt-info".
std::string hyphenated(const char *prefix, const char *name) {
  std::string s = std::string(prefix) + name;
  for (char &c : s)
    if (c == '_') c = '-';
  return s;
}

}  // namespace

std::string args_json(const GDBusMethodInfo *method, GVariant *parameters) {
  // GDBus has checked the body against the method's arguments already.
  std::string line;
  qxtools::append_args_json(line, method->name, method->in_args, parameters);
  return line;
}

// The outcome is chosen in order: a rejection hides a configured error, and an error hides the
// result. A method without out arguments logs no outcome when it succeeds. `args` is pasted in
// unescaped, so it must already be valid JSON.
std::string call_json(const GDBusMethodInfo *method, const std::string &args, int32_t code,
                      bool error, uint32_t delay_ms, const std::string &rejected) {
  std::string line = "{\"method\":";
  qxtools::json_append_string(line, method->name);
  line += ",\"args\":" + args;
  if (!rejected.empty()) {
    line += ",\"error\":\"" + std::string(kStrictError) + "\",\"strict\":";
    qxtools::json_append_string(line, rejected);
  } else if (error)
    line += ",\"error\":\"com.core.qx.Error.Failed\"";
  else if (replies_result(method))
    line += ",\"kiv_result\":" + std::to_string(code);
  if (delay_ms > 0) line += ",\"delay_ms\":" + std::to_string(delay_ms);
  line += '}';
  return line;
}

SimService::SimService(FILE *log) : log_(log), skeleton_(qxcore_dbus_skeleton_new()) {
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  for (int i = 0; info->methods[i] != nullptr; ++i) {
    methods_.emplace_back();
    std::string signal = hyphenated("handle-", info->methods[i]->name);
    GClosure *c = g_closure_new_simple(sizeof(HandleClosure), nullptr);
    reinterpret_cast<HandleClosure *>(c)->service = this;
    g_closure_set_marshal(c, marshal_handle);
    g_signal_connect_closure(skeleton_, signal.c_str(), c, FALSE);
  }
  // Gives start_ one entry per method from the beginning, so reset() can index it even if the
  // caller never sets a starting point.
  keep_as_start();
}

SimService::~SimService() {
  // Must come first: the late answers still need the skeleton and this object, and a timeout left
  // running would call into a destroyed service.
  answer_pending_now();
  unexport();
  g_object_unref(skeleton_);
}

void SimService::keep_as_start() { start_ = {methods_, strict_}; }

// Copies the settings field by field so that unclaimed_calls survives: a call received before the
// reset can still satisfy a later wait. Delayed calls stay queued with the answers they already
// hold.
void SimService::reset() {
  for (size_t i = 0; i < methods_.size(); ++i) {
    const MethodState &was = start_.methods[i];
    methods_[i].code = was.code;
    methods_[i].error = was.error;
    methods_[i].delay_ms = was.delay_ms;
  }
  strict_ = start_.strict;
  calls_.clear();
}

bool SimService::export_on(GDBusConnection *connection, GError **error) {
  return g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(skeleton_), connection,
                                          "/com/core/qx", error);
}

void SimService::unexport() {
  // Unexporting a skeleton that is not exported is an error in GIO; the check lets the destructor
  // run after an explicit unexport().
  if (g_dbus_interface_skeleton_get_connection(G_DBUS_INTERFACE_SKELETON(skeleton_)) != nullptr)
    g_dbus_interface_skeleton_unexport(G_DBUS_INTERFACE_SKELETON(skeleton_));
}

gboolean SimService::handle(GDBusMethodInvocation *invocation) {
  const GDBusMethodInfo *info = g_dbus_method_invocation_get_method_info(invocation);
  int method = info != nullptr ? method_index(info) : -1;
  if (method < 0) return FALSE;  // the skeleton answers UnknownMethod
  MethodState &state = methods_[method];
  GVariant *params = g_dbus_method_invocation_get_parameters(invocation);
  // delay_ms starts at -1 here. If the decider leaves it, the method's own delay applies; 0 forces
  // an immediate answer, and 90000000 is cut to 86400000, one day.
  Answer reply{state.code, state.error, {}, {}};
  if (decider_) decider_(method, invocation, reply);
  // Checked after the decider has run, so a strict rejection wins over whatever answer it chose.
  std::string rejected = strict_ ? array_count_mismatch(info, params) : std::string();
  // A replayed latency is bounded like a --delay.
  uint32_t delay_ms = reply.delay_ms >= 0
                          ? static_cast<uint32_t>(std::min<int64_t>(reply.delay_ms, kMaxSleepMs))
                          : state.delay_ms;
  std::string args = args_json(info, params);
  std::string line = call_json(info, args, reply.code, reply.error, delay_ms, rejected);
  // Dropping the oldest before adding keeps the log at its limit. Its text lives on while another
  // list shares the line.
  if (calls_.size() == kMaxKeptCalls) calls_.pop_front();
  calls_.push_back({std::make_shared<const std::string>(std::move(line)), g_get_monotonic_time()});
  const std::string &logged = *calls_.back().line;
  std::fwrite(logged.data(), 1, logged.size(), log_);
  std::fputc('\n', log_);
  // Flushed for each call so that a reader following the log sees the line before the answer goes
  // out.
  std::fflush(log_);
  if (observer_) observer_(method, args, calls_.back());

  if (!rejected.empty()) {
    g_dbus_method_invocation_return_dbus_error(invocation, kStrictError,
                                               ("qxcore-sim --strict: " + rejected).c_str());
    if (reply.on_sent) reply.on_sent();
  } else if (delay_ms == 0) {
    answer(invocation, method, reply);
  } else {
    // Answer later from the main loop; other calls go on being served.
    auto *p =
        new Pending{this, G_DBUS_METHOD_INVOCATION(g_object_ref(invocation)), method, reply, 0};
    // Replying consumes one reference to the invocation, so the Pending holds an extra one, which
    // is released after the answer. The source id is kept so the timeout can be cancelled if the
    // call is settled early.
    p->source = g_timeout_add(delay_ms, on_delay_done, p);
    pending_.push_back(p);
  }
  // Counted before the listener runs, so a wait woken by it can take this very call.
  ++state.unclaimed_calls;
  if (listener_) listener_();
  return TRUE;
}

void SimService::answer(GDBusMethodInvocation *invocation, int method, const Answer &a) {
  const GDBusMethodInfo *info = qxcore_dbus_interface_info()->methods[method];
  if (a.error) {
    if (a.error_name.empty())
      g_dbus_method_invocation_return_dbus_error(invocation, "com.core.qx.Error.Failed",
                                                 "qxcore-sim: configured to fail");
    else
      g_dbus_method_invocation_return_dbus_error(invocation, a.error_name.c_str(),
                                                 a.error_message.c_str());
    return;
  }
  // A method without a completion function gets a reply built from its out arguments: "(i)" with
  // the code, or an empty tuple.
  if (!complete_call(skeleton_, invocation, info->name, a.code))
    g_dbus_method_invocation_return_value(
        invocation, replies_result(info) ? g_variant_new("(i)", a.code) : g_variant_new("()"));
}

gboolean SimService::on_delay_done(gpointer data) {
  auto *p = static_cast<Pending *>(data);
  SimService *self = p->service;
  // Unlinked before answering; the loop in answer_pending_now() ends only because each pass
  // shortens the list here.
  self->pending_.remove(p);
  self->answer(p->invocation, p->method, p->answer);
  if (p->answer.on_sent) p->answer.on_sent();
  g_object_unref(p->invocation);
  delete p;
  return G_SOURCE_REMOVE;
}

void SimService::answer_pending_now() {
  while (!pending_.empty()) {
    Pending *p = pending_.front();
    // Cancelled first, otherwise the timeout would later fire with a Pending that is already
    // deleted.
    g_source_remove(p->source);
    on_delay_done(p);
  }
}

void SimService::refuse_pending() {
  for (Pending *p : pending_) {
    g_source_remove(p->source);
    g_dbus_method_invocation_return_dbus_error(
        p->invocation, kStoppingError, "qxcore-sim: the service is stopping; no answer follows");
    g_object_unref(p->invocation);
    delete p;
  }
  // The loop above frees the entries without unlinking them, so the list holds dangling pointers
  // until this line.
  pending_.clear();
}

// Works as a counter, so calls that came before the wait count too: after two calls, three takes
// give true, true, false.
bool SimService::take_call(int method) {
  if (methods_[method].unclaimed_calls == 0) return false;
  --methods_[method].unclaimed_calls;
  return true;
}

void SimService::emit(int index, GVariant *tuple) {
  const GDBusSignalInfo *info = qxcore_dbus_interface_info()->signals[index];
  std::string name = hyphenated("", info->name);
  guint id = g_signal_lookup(name.c_str(), QXCORE_TYPE_DBUS);
  if (id == 0) return;
  gsize n = g_variant_n_children(tuple);
  // g_signal_emitv wants the instance in slot 0 and the arguments after it, so the tuple (true,
  // false, true, -1) needs five values.
  std::vector<GValue> values(n + 1, G_VALUE_INIT);
  g_value_init(&values[0], QXCORE_TYPE_DBUS);
  g_value_set_object(&values[0], skeleton_);
  for (gsize i = 0; i < n; ++i) {
    GVariant *child = g_variant_get_child_value(tuple, i);
    if (g_variant_is_container(child)) {
      // Array arguments cross the binding as the variant itself.
      g_value_init(&values[i + 1], G_TYPE_VARIANT);
      g_value_set_variant(&values[i + 1], child);
    } else {
      // This call initialises the GValue itself, with the type that fits the variant, so the slot
      // must still be unset here.
      g_dbus_gvariant_to_gvalue(child, &values[i + 1]);
    }
    g_variant_unref(child);
  }
  g_signal_emitv(values.data(), id, 0, nullptr);
  // Drops the references the values took on the skeleton and on array variants; the caller keeps
  // its own tuple.
  for (GValue &v : values) g_value_unset(&v);
}

}  // namespace qxsim
