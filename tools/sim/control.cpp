#include "control.h"

#include <cstring>
#include <string>

#include "qxcore-dbus.h"
#include "sim-command.h"

namespace qxsim {

namespace {

// The one declaration of the interface: GDBus checks every call's argument
// types against it before the call reaches on_method_call.
constexpr const char kControlXml[] = R"(<node>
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
    <method name="ClearCalls"/>
    <method name="Quit"/>
  </interface>
</node>)";

constexpr const char *kInvalidArgs = "org.freedesktop.DBus.Error.InvalidArgs";

void invalid(GDBusMethodInvocation *invocation, const std::string &message) {
  g_dbus_method_invocation_return_dbus_error(invocation, kInvalidArgs, message.c_str());
}

// Text from a peer is held to the limit of a script line before it is
// copied or parsed: parsing JSON takes many times its size.
bool within_line_limit(const char *what, const char *text, GDBusMethodInvocation *invocation) {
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
  g_assert(node_ != nullptr);
}

SimControl::~SimControl() {
  unexport();
  g_dbus_node_info_unref(node_);
}

bool SimControl::export_on(GDBusConnection *connection, GError **error) {
  static const GDBusInterfaceVTable vtable = {on_method_call, nullptr, nullptr, {nullptr}};
  registration_ = g_dbus_connection_register_object(connection, kControlPath, node_->interfaces[0],
                                                    &vtable, this, nullptr, error);
  if (registration_ == 0) return false;
  connection_ = G_DBUS_CONNECTION(g_object_ref(connection));
  return true;
}

void SimControl::unexport() {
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
      {"ClearCalls", &SimControl::clear_calls},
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
  g_variant_get(parameters, "(&sv)", &name, &args);
  int index = find_signal(name);
  if (index < 0) return invalid(invocation, unknown_signal(name));
  std::string sig = signature_of(qxcore_dbus_interface_info()->signals[index]);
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
  if (!r.ok || r.command.kind != Command::Kind::Emit) return invalid(invocation, r.error);
  service_.emit(r.command.index, r.command.args);
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

// The method index named by the first argument, or -1 after answering.
int SimControl::method_argument(GVariant *parameters, GDBusMethodInvocation *invocation) {
  const gchar *name = nullptr;
  g_variant_get_child(parameters, 0, "&s", &name);
  int index = find_method(name);
  if (index < 0)
    invalid(invocation, "unknown method \"" + printable_word(name) +
                            "\"; expected a method of com.halvern.QXCore.dbus or its kiv_ name");
  return index;
}

void SimControl::set_result(GVariant *parameters, GDBusMethodInvocation *invocation) {
  int index = method_argument(parameters, invocation);
  if (index < 0) return;
  const GDBusMethodInfo *info = qxcore_dbus_interface_info()->methods[index];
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
  if (ms > kMaxSleepMs)
    return invalid(invocation, "a delay of " + std::to_string(ms) + " ms; expected 0 to " +
                                   std::to_string(kMaxSleepMs));
  service_.set_delay(index, ms);
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

void SimControl::get_calls(GVariant *, GDBusMethodInvocation *invocation) {
  GVariantBuilder b;
  g_variant_builder_init(&b, G_VARIANT_TYPE("as"));
  for (const std::string &line : service_.calls()) g_variant_builder_add(&b, "s", line.c_str());
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(as)", &b));
}

void SimControl::clear_calls(GVariant *, GDBusMethodInvocation *invocation) {
  service_.clear_calls();
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

void SimControl::quit(GVariant *, GDBusMethodInvocation *invocation) {
  g_dbus_method_invocation_return_value(invocation, nullptr);
  quit_();
}

}  // namespace qxsim
