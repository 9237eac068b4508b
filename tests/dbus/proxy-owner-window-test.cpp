// A service that takes the proxy's bus name after the proxy exists and
// signals at once, while GDBusProxy's GetAll to it has no answer yet (the
// service's object lives in a main context nobody iterates): its signals
// reach the object signal in order, and a connection that does not own the
// name reaches it in that window neither broadcast nor sent directly. For
// each way of making the proxy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bus-name.h"
#include "helpers.h"
#include "private-bus.h"
#include "qxcore-dbus.h"

namespace {

constexpr const char *kName = "com.core.qx";
constexpr const char *kPath = "/com/core/qx";
constexpr const char *kInterface = "com.halvern.QXCore.dbus";
constexpr int kSignals = 5;
constexpr int kImpostor = 666;

void emit_share_message(GDBusConnection *from, const char *destination, int what, int seq) {
  GError *error = nullptr;
  EXPECT_TRUE(g_dbus_connection_emit_signal(from, destination, kPath, kInterface,
                                            "core_share_message_cb",
                                            g_variant_new("(iii)", what, seq, 0), &error));
  g_clear_error(&error);
}

// A round trip to the bus: everything `c` sent before has been routed.
void bus_round_trip(GDBusConnection *c) {
  GVariant *r = g_dbus_connection_call_sync(c, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus", "GetId", nullptr, nullptr,
                                            G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  ASSERT_NE(r, nullptr);
  g_variant_unref(r);
}

QXCoreDbus *finish_async(const std::function<void(GAsyncReadyCallback, gpointer)> &start,
                         QXCoreDbus *(*finish)(GAsyncResult *, GError **)) {
  GAsyncResult *result = nullptr;
  start(
      [](GObject *, GAsyncResult *res, gpointer data) {
        *static_cast<GAsyncResult **>(data) = G_ASYNC_RESULT(g_object_ref(res));
      },
      &result);
  EXPECT_TRUE(qxtest::pump_until([&] { return result != nullptr; }));
  if (result == nullptr) return nullptr;
  QXCoreDbus *proxy = finish(result, nullptr);
  g_object_unref(result);
  return proxy;
}

struct Constructor {
  const char *name;
  std::function<QXCoreDbus *(GDBusConnection *)> make;
};

const std::vector<Constructor> kConstructors = {
    {"new_sync",
     [](GDBusConnection *c) {
       return qxcore_dbus_proxy_new_sync(c, G_DBUS_PROXY_FLAGS_NONE, kName, kPath, nullptr,
                                         nullptr);
     }},
    {"new_for_bus_sync",
     [](GDBusConnection *) {
       return qxcore_dbus_proxy_new_for_bus_sync(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE, kName,
                                                 kPath, nullptr, nullptr);
     }},
    {"new",
     [](GDBusConnection *c) {
       return finish_async(
           [c](GAsyncReadyCallback cb, gpointer data) {
             qxcore_dbus_proxy_new(c, G_DBUS_PROXY_FLAGS_NONE, kName, kPath, nullptr, cb, data);
           },
           qxcore_dbus_proxy_new_finish);
     }},
    {"new_for_bus",
     [](GDBusConnection *) {
       return finish_async(
           [](GAsyncReadyCallback cb, gpointer data) {
             qxcore_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE, kName,
                                           kPath, nullptr, cb, data);
           },
           qxcore_dbus_proxy_new_for_bus_finish);
     }},
};

TEST(OwnerWindow, NewOwnersSignalsPassDuringGetAllAndNobodyElses) {
  qxtest::PrivateBus &bus = qxtest::shared_bus();
  GDBusConnection *host = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  ASSERT_NE(host, nullptr);
  g_dbus_connection_set_exit_on_close(host, FALSE);
  for (const Constructor &c : kConstructors) {
    SCOPED_TRACE(c.name);
    QXCoreDbus *proxy = c.make(host);
    ASSERT_NE(proxy, nullptr);
    qxtest::SignalRecorder recorder(proxy, "core-share-message-cb");

    // The service exports its object from a context that stays still, so
    // GDBusProxy's GetAll waits, then takes the name and signals at once.
    GMainContext *still = g_main_context_new();
    GDBusConnection *service = bus.connect();
    QXCoreDbus *skeleton = qxcore_dbus_skeleton_new();
    g_main_context_push_thread_default(still);
    ASSERT_TRUE(g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(skeleton), service,
                                                 kPath, nullptr));
    g_main_context_pop_thread_default(still);
    GDBusConnection *impostor = bus.connect();
    ASSERT_TRUE(qxtest::request_bus_name(service, kName));
    for (int i = 0; i < kSignals - 1; ++i) emit_share_message(service, nullptr, 1, i);
    emit_share_message(impostor, nullptr, kImpostor, 0);
    emit_share_message(impostor, g_dbus_connection_get_unique_name(host), kImpostor, 1);
    bus_round_trip(impostor);
    emit_share_message(service, nullptr, 1, kSignals - 1);

    EXPECT_TRUE(qxtest::pump_until([&] { return recorder.count() >= size_t(kSignals); }));
    // The window was real: GDBusProxy still knows no owner.
    gchar *owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(proxy));
    EXPECT_EQ(owner, nullptr);
    g_free(owner);
    std::vector<std::string> expected;
    for (int i = 0; i < kSignals; ++i)
      expected.push_back("gint 1, gint " + std::to_string(i) + ", gint 0");
    EXPECT_EQ(recorder.emissions(), expected);  // in order, and no impostor

    g_dbus_connection_close_sync(impostor, nullptr, nullptr);
    g_object_unref(impostor);
    g_dbus_interface_skeleton_unexport(G_DBUS_INTERFACE_SKELETON(skeleton));
    g_object_unref(skeleton);
    g_dbus_connection_close_sync(service, nullptr, nullptr);
    g_object_unref(service);
    while (g_main_context_iteration(still, FALSE)) {
    }
    g_main_context_unref(still);
    // The name is free again before the next proxy is made.
    gchar *gone = nullptr;
    EXPECT_TRUE(qxtest::pump_until([&] {
      g_free(gone);
      gone = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(proxy));
      return gone == nullptr;
    }));
    g_free(gone);
    g_object_unref(proxy);
  }
  g_object_unref(host);
}

}  // namespace
