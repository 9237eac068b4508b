// Tests that need a process in which no type is registered yet and no bus
// has been touched.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "helpers.h"
#include "private-bus.h"
#include "qxcore-dbus.h"

namespace {

// Whichever thread reaches a type first has to register it while the others wait and then get the
// same GType. A second registration under the same name would make GLib complain and return
// something else.
TEST(FreshProcess, TypesRegisterOnceFromEightThreads) {
  constexpr int kThreads = 8;
  // Starts at 8 and drops by one as each thread arrives, so they leave the spin loop together at
  // 0. Without it an early thread could finish registering before the later ones exist.
  std::atomic<int> waiting{kThreads};
  // Has its full size before the threads start, so each one writes its own element without a lock.
  // The joins below make the results readable here.
  std::vector<std::array<GType, 3>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      waiting.fetch_sub(1);
      while (waiting.load() > 0) {
      }
      seen[t] = {qxcore_dbus_get_type(), qxcore_dbus_proxy_get_type(),
                 qxcore_dbus_skeleton_get_type()};
    });
  for (auto &th : threads) th.join();
  for (const auto &s : seen) EXPECT_EQ(s, seen[0]);

  EXPECT_STREQ(g_type_name(seen[0][0]), "QXCoreDbus");
  EXPECT_STREQ(g_type_name(seen[0][1]), "QXCoreDbusProxy");
  EXPECT_STREQ(g_type_name(seen[0][2]), "QXCoreDbusSkeleton");
  EXPECT_TRUE(G_TYPE_IS_INTERFACE(seen[0][0]));
  guint n = 0;
  GType *prerequisites = g_type_interface_prerequisites(seen[0][0], &n);
  ASSERT_EQ(n, 1u);
  EXPECT_EQ(prerequisites[0], G_TYPE_OBJECT);
  g_free(prerequisites);
  EXPECT_EQ(g_type_parent(seen[0][1]), G_TYPE_DBUS_PROXY);
  EXPECT_EQ(g_type_parent(seen[0][2]), G_TYPE_DBUS_INTERFACE_SKELETON);
  EXPECT_TRUE(g_type_is_a(seen[0][1], seen[0][0]));
  EXPECT_TRUE(g_type_is_a(seen[0][2], seen[0][0]));
}

TEST(FreshProcess, ConstructorsFailWithoutBus) {
  // Has to run before anything in this process connects to the session bus, because GLib hands out
  // an existing shared connection again.
  qxtest::make_session_bus_unreachable();

  GError *error = nullptr;
  EXPECT_EQ(qxcore_dbus_proxy_new_for_bus_sync(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE,
                                               "com.core.qx", "/com/core/qx", nullptr, &error),
            nullptr);
  ASSERT_NE(error, nullptr);
  g_clear_error(&error);
  // A caller may pass no error location; the failure must still come back as NULL.
  EXPECT_EQ(qxcore_dbus_proxy_new_for_bus_sync(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE,
                                               "com.core.qx", "/com/core/qx", nullptr, nullptr),
            nullptr);

  // The asynchronous constructor fails through _finish, which returns NULL
  // and gives the source object's reference back.
  struct Outcome {
    bool done = false;
    QXCoreDbus *proxy = nullptr;
    GError *error = nullptr;
    guint refs_before = 0, refs_after = 0;
    gpointer source = nullptr;
  } outcome;
  qxcore_dbus_proxy_new_for_bus(
      G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE, "com.core.qx", "/com/core/qx", nullptr,
      [](GObject *source, GAsyncResult *res, gpointer data) {
        auto *o = static_cast<Outcome *>(data);
        o->source = source;
        // GObject sets o->source to NULL when the proxy is finalized, which is what the last wait
        // of the test looks for.
        g_object_add_weak_pointer(source, &o->source);
        o->refs_before = G_OBJECT(source)->ref_count;
        o->proxy = qxcore_dbus_proxy_new_for_bus_finish(res, &o->error);
        // A reference to the source object kept by _finish would make this count one higher than
        // refs_before.
        o->refs_after = G_OBJECT(source)->ref_count;
        o->done = true;
      },
      &outcome);
  ASSERT_TRUE(qxtest::pump_until([&] { return outcome.done; }));
  EXPECT_EQ(outcome.proxy, nullptr);
  EXPECT_NE(outcome.error, nullptr);
  EXPECT_EQ(outcome.refs_after, outcome.refs_before);
  g_clear_error(&outcome.error);
  // With the result gone, nothing holds the half-made proxy any more.
  EXPECT_TRUE(qxtest::pump_until([&] { return outcome.source == nullptr; }));
}

}  // namespace
