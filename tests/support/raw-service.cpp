#include "raw-service.h"

#include <gtest/gtest.h>
#include <string.h>

#include "bus-name.h"
#include "private-bus.h"

namespace qxtest {

RawService::RawService(const char *interface_xml, Answer answer, bool own_name,
                       const std::string &address)
    : answer_(std::move(answer)) {
  thread_ = std::thread(
      [this, interface_xml, own_name, address] { run(interface_xml, own_name, address); });
  std::unique_lock<std::mutex> lock(mutex_);
  ready_cv_.wait(lock, [this] { return ready_; });
}

RawService::~RawService() {
  g_main_loop_quit(loop_);
  thread_.join();
}

void RawService::on_call(GDBusConnection *, const gchar *, const gchar *, const gchar *,
                         const gchar *method, GVariant *parameters,
                         GDBusMethodInvocation *invocation, gpointer self) {
  auto *service = static_cast<RawService *>(self);
  service->answered_.fetch_add(1);
  service->answer_(method, parameters, invocation);
}

void RawService::run(const char *interface_xml, bool own_name, const std::string &address) {
  context_ = g_main_context_new();
  g_main_context_push_thread_default(context_);
  loop_ = g_main_loop_new(context_, FALSE);
  GDBusNodeInfo *node = g_dbus_node_info_new_for_xml(interface_xml, nullptr);
  EXPECT_NE(node, nullptr) << "the raw service's description does not parse";
  connection_ = address.empty()
                    ? shared_bus().connect()
                    : g_dbus_connection_new_for_address_sync(
                          address.c_str(),
                          GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                               G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                          nullptr, nullptr, nullptr);
  EXPECT_NE(connection_, nullptr) << "the raw service cannot reach its bus";
  static const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {nullptr}};
  guint id = node != nullptr ? g_dbus_connection_register_object(connection_, "/com/core/qx",
                                                                 node->interfaces[0], &vtable, this,
                                                                 nullptr, nullptr)
                             : 0;
  EXPECT_NE(id, 0u);
  if (own_name) {
    EXPECT_TRUE(request_bus_name(connection_, "com.core.qx")) << "the raw service has no name";
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ready_ = true;
  }
  ready_cv_.notify_all();
  g_main_loop_run(loop_);
  if (id != 0) g_dbus_connection_unregister_object(connection_, id);
  g_dbus_connection_close_sync(connection_, nullptr, nullptr);
  g_object_unref(connection_);
  while (g_main_context_iteration(context_, FALSE)) {
  }
  if (node != nullptr) g_dbus_node_info_unref(node);
  g_main_loop_unref(loop_);
  g_main_context_pop_thread_default(context_);
  g_main_context_unref(context_);
}

namespace {

// Our method names and in arguments, other out arguments.
constexpr const char *kWrongReplyXml =
    "<node><interface name='com.halvern.QXCore.dbus'>"
    "<method name='set_navi_focus'><arg type='i' direction='in'/>"
    "<arg type='i' direction='out'/></method>"
    "<method name='report_driving_status_data'><arg type='i' direction='in'/>"
    "<arg type='s' direction='out'/></method>"
    "<method name='send_key_event'><arg type='t' direction='in'/>"
    "<arg type='u' direction='in'/><arg type='b' direction='in'/>"
    "<arg type='i' direction='out'/><arg type='i' direction='out'/></method>"
    "<method name='report_sensor_error'><arg type='i' direction='in'/>"
    "<arg type='i' direction='in'/><arg type='i' direction='out'/></method>"
    "</interface></node>";

void answer_wrongly(const char *method, GVariant *, GDBusMethodInvocation *invocation) {
  if (strcmp(method, "report_sensor_error") == 0)
    g_dbus_method_invocation_return_dbus_error(invocation, "com.core.qx.Error.Failed", "no");
  else if (strcmp(method, "set_navi_focus") == 0)
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(i)", 0));
  else if (strcmp(method, "report_driving_status_data") == 0)
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(s)", "0"));
  else  // send_key_event: two values where one kiv_result is expected
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(ii)", 0, 0));
}

}  // namespace

WrongReplyService::WrongReplyService(bool own_name)
    : RawService(kWrongReplyXml, answer_wrongly, own_name) {}

}  // namespace qxtest
