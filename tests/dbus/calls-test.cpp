// The 66 method-call functions against a skeleton-based service.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fake-service.h"
#include "helpers.h"
#include "private-bus.h"
#include "qxcore-dbus.h"
#include "raw-service.h"

namespace {

using qxtest::FakeService;
using qxtest::pump_until;

// Needs more than 32 bits: cut down to 32, it would arrive as 1, and the comparison with the
// delivered text would show it.
constexpr guint64 kStamp = G_GUINT64_CONSTANT(4294967297);  // 2^32 + 1

// GLib copies the elements, so the vector may go away on return. The result is floating, and the
// call function it is passed to consumes it; the tables can therefore build arrays inside the
// argument list without releasing them.
GVariant *au(std::vector<guint32> v) {
  return g_variant_new_fixed_array(G_VARIANT_TYPE_UINT32, v.data(), v.size(), sizeof(guint32));
}
GVariant *ai(std::vector<gint32> v) {
  return g_variant_new_fixed_array(G_VARIANT_TYPE_INT32, v.data(), v.size(), sizeof(gint32));
}
// A gboolean is as wide as an int, while a serialised boolean takes one byte, so the vector's
// memory cannot be handed over as a fixed array as above. The builder converts the elements one by
// one.
GVariant *ab(std::vector<gboolean> v) {
  GVariantBuilder b;
  g_variant_builder_init(&b, G_VARIANT_TYPE("ab"));
  for (gboolean x : v) g_variant_builder_add(&b, "b", x);
  return g_variant_builder_end(&b);
}

// One blocking call; `out` is written only by methods with kiv_result.
using SyncCall = std::function<gboolean(QXCoreDbus *, gint *out, GError **)>;

// A row gives a call and the parameters the service must see. The lambdas share one signature;
// those of methods with an empty reply ignore the result pointer, which lets the test check that
// the caller's value stays as it was.
struct CallCase {
  const char *method;
  SyncCall call;
  const char *delivered;  // the service's parameter tuple, type-annotated text
};

// clang-format off
const std::vector<CallCase> kCallCases = {
  {"set_video_focus", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_set_video_focus_sync(p, 2, TRUE, nullptr, e); }, "(2, true)"},
  {"set_audio_focus", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_set_audio_focus_sync(p, -3, FALSE, nullptr, e); }, "(-3, false)"},
  {"send_key_event", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_send_key_event_sync(p, kStamp, 4000000000u, TRUE, o, nullptr, e); }, "(uint64 4294967297, uint32 4000000000, true)"},
  {"send_key_event_long_press", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_send_key_event_long_press_sync(p, G_MAXUINT64, 7, o, nullptr, e); }, "(uint64 18446744073709551615, uint32 7)"},
  {"send_touch_event", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_send_touch_event_sync(p, kStamp, 2, au({1, 2}), au({10, 20}), au({30, 40}), 5, 1, o, nullptr, e); }, "(uint64 4294967297, 2, [uint32 1, 2], [uint32 10, 20], [uint32 30, 40], 5, 1)"},
  {"set_navi_focus", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_set_navi_focus_sync(p, 2, nullptr, e); }, "(2,)"},
  {"set_call_availability", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_set_call_availability_sync(p, TRUE, nullptr, e); }, "(true,)"},
  {"report_location_data", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_report_location_data_sync(p, kStamp, 525200000, -134050000, TRUE, 5000, FALSE, 3400, TRUE, 13900, FALSE, 90000000, o, nullptr, e); }, "(uint64 4294967297, 525200000, -134050000, true, 5000, false, 3400, true, 13900, false, 90000000)"},
  {"report_gps_satellite_data", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_report_gps_satellite_data_sync(p, 3, TRUE, 4, ai({1, 2}), ai({-3}), ab({TRUE, FALSE}), ai({}), ai({7, 8, 9}), o, nullptr, e); }, "(3, true, 4, [1, 2], [-3], [true, false], @ai [], [7, 8, 9])"},
  {"report_speed_data", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_report_speed_data_sync(p, 27800, TRUE, FALSE, TRUE, 30000, o, nullptr, e); }, "(27800, true, false, true, 30000)"},
  {"report_driving_status_data", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_report_driving_status_data_sync(p, 31, o, nullptr, e); }, "(31,)"},
  {"report_night_mode_data", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_report_night_mode_data_sync(p, TRUE, o, nullptr, e); }, "(true,)"},
  {"report_sensor_error", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_report_sensor_error_sync(p, 10, -1, o, nullptr, e); }, "(10, -1)"},
  {"set_bt_info", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_set_bt_info_sync(p, "00:11:22:33:44:55", ai({1, 3}), 2, nullptr, e); }, "('00:11:22:33:44:55', [1, 3], 2)"},
  {"req_bt_delayed_pair", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_req_bt_delayed_pair_sync(p, nullptr, e); }, "()"},
  {"bt_on_ready_for_pair", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_bt_on_ready_for_pair_sync(p, FALSE, nullptr, e); }, "(false,)"},
  {"send_bt_auth_data", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_send_bt_auth_data_sync(p, "123456", 1, nullptr, e); }, "('123456', 1)"},
  {"report_phone_action", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_report_phone_action_sync(p, "+4930123", "M\xc3\xbcller", 2, o, nullptr, e); }, "('+4930123', 'M\xc3\xbcller', 2)"},
  {"report_media_pb_action", [](QXCoreDbus *p, gint *o, GError **e) { return qxcore_dbus_call_report_media_pb_action_sync(p, 4, o, nullptr, e); }, "(4,)"},
  {"set_navi_status", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_set_navi_status_sync(p, TRUE, nullptr, e); }, "(true,)"},
  {"send_share_message", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_send_share_message_sync(p, 1, 2147483647, -2147483647 - 1, nullptr, e); }, "(1, 2147483647, -2147483648)"},
  {"reserve_send_for_debug", [](QXCoreDbus *p, gint *, GError **e) { return qxcore_dbus_call_reserve_send_for_debug_sync(p, 0, 1, 2, "debug", nullptr, e); }, "(0, 1, 2, 'debug')"},
};
// clang-format on

bool replies_result(const char *method) {
  // Asks the interface description instead of a list kept here. The out_args array ends with a
  // null entry, so a null first entry means an empty reply. The method has to be declared in the
  // interface, since an unknown name makes the lookup return null.
  const GDBusMethodInfo *m =
      g_dbus_interface_info_lookup_method(qxcore_dbus_interface_info(), method);
  return m->out_args[0] != nullptr;
}

// Runs a blocking call on another thread while this one iterates the
// default context (which serves the raw services below).
template <typename F>
void run_while_pumping(F f) {
  // A blocking call made on this thread would wait for a reply that this same thread has to
  // produce. The helper thread blocks instead, while this one keeps iterating. Because of the
  // join, the caller can read what f wrote without a lock.
  std::atomic<bool> done{false};
  std::thread t([&] {
    f();
    // Set after f() has returned, so the pumping does not stop while the call still needs its
    // reply.
    done = true;
  });
  EXPECT_TRUE(pump_until([&] { return done.load(); }));
  t.join();
}

using CallsTest = qxtest::ProxyFixture;

TEST_F(CallsTest, EverySyncCallDeliversItsArgumentsAndStoresTheResult) {
  // Every method gets its own result, 100 for the first row, 101 for the second and so on, so a
  // reply taken from another method would be noticed.
  for (size_t i = 0; i < kCallCases.size(); ++i)
    service_->set_result(kCallCases[i].method, int(100 + i));
  for (size_t i = 0; i < kCallCases.size(); ++i) {
    const CallCase &c = kCallCases[i];
    SCOPED_TRACE(c.method);
    service_->clear_calls();
    // A value that no row's result equals: methods with an empty reply must leave it at -7.
    gint out = -7;
    GError *error = nullptr;
    EXPECT_TRUE(c.call(proxy_, &out, &error));
    EXPECT_EQ(error, nullptr);
    // Does nothing on success; after a failed expectation it frees the error, which the next row
    // needs to find null again.
    g_clear_error(&error);
    EXPECT_EQ(out, replies_result(c.method) ? int(100 + i) : -7);
    // The call has already been answered, so the service has recorded it by now and no waiting is
    // needed.
    auto calls = service_->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, c.method);
    EXPECT_EQ(calls[0].args, c.delivered);
  }
}

// The start and finish halves of one asynchronous call. As in the blocking table, finish has a
// common signature, and rows for methods without a result ignore the integer pointer.
struct AsyncCase {
  const char *method;
  std::function<void(QXCoreDbus *, GAsyncReadyCallback, gpointer)> start;
  std::function<gboolean(QXCoreDbus *, gint *, GAsyncResult *, GError **)> finish;
  const char *delivered;
};

// clang-format off
const std::vector<AsyncCase> kAsyncCases = {
  {"send_key_event",
   [](QXCoreDbus *p, GAsyncReadyCallback cb, gpointer d) { qxcore_dbus_call_send_key_event(p, kStamp, 3, FALSE, nullptr, cb, d); },
   [](QXCoreDbus *p, gint *o, GAsyncResult *r, GError **e) { return qxcore_dbus_call_send_key_event_finish(p, o, r, e); },
   "(uint64 4294967297, uint32 3, false)"},
  {"send_touch_event",
   [](QXCoreDbus *p, GAsyncReadyCallback cb, gpointer d) { qxcore_dbus_call_send_touch_event(p, 1, 1, au({9}), au({8}), au({7}), 0, 0, nullptr, cb, d); },
   [](QXCoreDbus *p, gint *o, GAsyncResult *r, GError **e) { return qxcore_dbus_call_send_touch_event_finish(p, o, r, e); },
   "(uint64 1, 1, [uint32 9], [uint32 8], [uint32 7], 0, 0)"},
  {"set_bt_info",
   [](QXCoreDbus *p, GAsyncReadyCallback cb, gpointer d) { qxcore_dbus_call_set_bt_info(p, "addr", ai({}), 0, nullptr, cb, d); },
   [](QXCoreDbus *p, gint *, GAsyncResult *r, GError **e) { return qxcore_dbus_call_set_bt_info_finish(p, r, e); },
   "('addr', @ai [], 0)"},
  {"req_bt_delayed_pair",
   [](QXCoreDbus *p, GAsyncReadyCallback cb, gpointer d) { qxcore_dbus_call_req_bt_delayed_pair(p, nullptr, cb, d); },
   [](QXCoreDbus *p, gint *, GAsyncResult *r, GError **e) { return qxcore_dbus_call_req_bt_delayed_pair_finish(p, r, e); },
   "()"},
  {"report_phone_action",
   [](QXCoreDbus *p, GAsyncReadyCallback cb, gpointer d) { qxcore_dbus_call_report_phone_action(p, "1", "", 0, nullptr, cb, d); },
   [](QXCoreDbus *p, gint *o, GAsyncResult *r, GError **e) { return qxcore_dbus_call_report_phone_action_finish(p, o, r, e); },
   "('1', '', 0)"},
};
// clang-format on

// Starts an asynchronous call and waits (default context) for its result.
GAsyncResult *await(const std::function<void(GAsyncReadyCallback, gpointer)> &start) {
  // The result object is lent to the callback for its duration, so the callback takes a reference,
  // and the caller of await() has to release it. If nothing arrives in time, a failure is recorded
  // and null is returned.
  GAsyncResult *result = nullptr;
  start(
      [](GObject *, GAsyncResult *res, gpointer data) {
        *static_cast<GAsyncResult **>(data) = G_ASYNC_RESULT(g_object_ref(res));
      },
      &result);
  // The callback runs inside this pumping, on the same thread, so the pointer needs no lock.
  EXPECT_TRUE(pump_until([&] { return result != nullptr; }));
  return result;
}

TEST_F(CallsTest, AsyncCallsFinishWithTheResult) {
  for (const auto &c : kAsyncCases) {
    SCOPED_TRACE(c.method);
    service_->clear_calls();
    // Set for methods with an empty reply too; for those the 5 must not turn up and out stays at
    // -7.
    service_->set_result(c.method, 5);
    GAsyncResult *res = await([&](GAsyncReadyCallback cb, gpointer d) { c.start(proxy_, cb, d); });
    ASSERT_NE(res, nullptr);
    gint out = -7;
    GError *error = nullptr;
    EXPECT_TRUE(c.finish(proxy_, &out, res, &error));
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(out, replies_result(c.method) ? 5 : -7);
    g_object_unref(res);
    auto calls = service_->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, c.delivered);
  }
}

TEST_F(CallsTest, WrongReplyTypeFailsAndLeavesOutUntouched) {
  // send_key_event answers "(ii)" where "(i)" is declared, set_navi_focus
  // "(i)" where "()" is.
  qxtest::WrongReplyService raw(false);
  // The raw service is served by this thread's default context. Loading properties while the proxy
  // is created would mean waiting here for an answer that this thread could not give.
  QXCoreDbus *proxy = make_proxy(raw.name(), G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES);
  for (const char *method : {"send_key_event", "set_navi_focus"}) {
    SCOPED_TRACE(method);
    gint out = 42;
    GError *error = nullptr;
    gboolean ok = TRUE;
    run_while_pumping([&] {
      // Compares the text through std::string, since == on two char pointers would compare
      // addresses. The set_navi_focus branch takes no result pointer, so for it the 42 stays in
      // any case.
      ok = std::string(method) == "send_key_event"
               ? qxcore_dbus_call_send_key_event_sync(proxy, 1, 2, TRUE, &out, nullptr, &error)
               : qxcore_dbus_call_set_navi_focus_sync(proxy, 1, nullptr, &error);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(out, 42);
    EXPECT_TRUE(g_error_matches(error, G_IO_ERROR, G_IO_ERROR_INVALID_ARGUMENT))
        << (error ? error->message : "no error");
    g_clear_error(&error);
  }
  // The asynchronous path judges the reply the same way.
  GAsyncResult *res = await([&](GAsyncReadyCallback cb, gpointer d) {
    // No helper thread is needed here: the start function returns at once, and await() iterates
    // the context that serves the raw service.
    qxcore_dbus_call_send_key_event(proxy, 1, 2, TRUE, nullptr, cb, d);
  });
  gint out = 42;
  GError *error = nullptr;
  EXPECT_FALSE(qxcore_dbus_call_send_key_event_finish(proxy, &out, res, &error));
  EXPECT_EQ(out, 42);
  EXPECT_NE(error, nullptr);
  g_clear_error(&error);
  g_object_unref(res);
  g_object_unref(proxy);
}

TEST_F(CallsTest, ErrorReplyAndMissingServiceFailWithTheError) {
  // Three failures follow in a row, two from an error reply and one from a name without owner, and
  // out keeps its 42 through all of them.
  service_->set_error("send_key_event");
  gint out = 42;
  GError *error = nullptr;
  EXPECT_FALSE(qxcore_dbus_call_send_key_event_sync(proxy_, 1, 2, TRUE, &out, nullptr, &error));
  EXPECT_EQ(out, 42);
  // Returns a newly allocated name that has to be freed, or null if the error did not come from a
  // remote peer. The check on error keeps a call that wrongly succeeded from passing null to GLib.
  gchar *remote = error ? g_dbus_error_get_remote_error(error) : nullptr;
  EXPECT_STREQ(remote, "com.core.qx.Error.Failed");
  g_free(remote);
  g_clear_error(&error);
  // The same failure with no place to store the error: the return value alone must report it.
  EXPECT_FALSE(qxcore_dbus_call_send_key_event_sync(proxy_, 1, 2, TRUE, &out, nullptr, nullptr));

  // Creating a proxy for a name without owner succeeds; the missing service shows when a method is
  // called.
  QXCoreDbus *absent = make_proxy("com.core.absent");
  EXPECT_FALSE(qxcore_dbus_call_send_key_event_sync(absent, 1, 2, TRUE, &out, nullptr, &error));
  EXPECT_EQ(out, 42);
  EXPECT_TRUE(g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN))
      << (error ? error->message : "no error");
  g_clear_error(&error);
  g_object_unref(absent);
}

// For a bad proxy the expected critical names an internal function of GLib, and for a bad argument
// it names the binding's own function. Start functions return nothing, so their rows return FALSE
// themselves, and for them the count of criticals is what decides.
struct BadInputCase {
  const char *warning;  // GLib's critical for the refused argument
  std::function<gboolean(QXCoreDbus *)> call;
};

// clang-format off
const std::vector<BadInputCase> kBadInputCases = {
  {"g_dbus_proxy_call_sync_internal: assertion 'G_IS_DBUS_PROXY (proxy)' failed",
   [](QXCoreDbus *) { return qxcore_dbus_call_set_navi_focus_sync(nullptr, 1, nullptr, nullptr); }},
  {"g_dbus_proxy_call_finish_internal: assertion 'G_IS_DBUS_PROXY (proxy)' failed",
   [](QXCoreDbus *) { gint o; return qxcore_dbus_call_send_key_event_finish(nullptr, &o, nullptr, nullptr); }},
  {"qxcore_dbus_call_set_bt_info_sync: assertion 'arg_BTAddress is a valid UTF-8 string' failed",
   [](QXCoreDbus *p) { return qxcore_dbus_call_set_bt_info_sync(p, nullptr, ai({1}), 1, nullptr, nullptr); }},
  {"qxcore_dbus_call_report_phone_action_sync: assertion 'arg_caller_id is a valid UTF-8 string' failed",
   [](QXCoreDbus *p) { gint o; return qxcore_dbus_call_report_phone_action_sync(p, "1", "\xff\xfe", 0, &o, nullptr, nullptr); }},
  {"qxcore_dbus_call_send_touch_event_sync: assertion 'arg_x is a GVariant of type au' failed",
   [](QXCoreDbus *p) { gint o; return qxcore_dbus_call_send_touch_event_sync(p, 1, 1, au({1}), nullptr, au({1}), 0, 0, &o, nullptr, nullptr); }},
  {"qxcore_dbus_call_send_touch_event_sync: assertion 'arg_pointerIds is a GVariant of type au' failed",
   [](QXCoreDbus *p) { gint o; return qxcore_dbus_call_send_touch_event_sync(p, 1, 1, ai({1}), au({1}), au({1}), 0, 0, &o, nullptr, nullptr); }},
  {"qxcore_dbus_call_report_gps_satellite_data: assertion 'arg_usedInFix is a GVariant of type ab' failed",
   [](QXCoreDbus *p) { qxcore_dbus_call_report_gps_satellite_data(p, 0, FALSE, 0, ai({}), ai({}), ai({}), ai({}), ai({}), nullptr, nullptr, nullptr); return FALSE; }},
  {"qxcore_dbus_call_reserve_send_for_debug: assertion 'arg_arg3 is a valid UTF-8 string' failed",
   [](QXCoreDbus *p) { qxcore_dbus_call_reserve_send_for_debug(p, 0, 0, 0, nullptr, nullptr, nullptr, nullptr); return FALSE; }},
};
// clang-format on

TEST_F(CallsTest, BadInputIsRefusedBeforeAnythingIsSent) {
  for (const auto &c : kBadInputCases) {
    SCOPED_TRACE(c.warning);
    // Lives for one row, so each row must produce its own message exactly once.
    qxtest::ExpectLog critical(c.warning);
    EXPECT_FALSE(c.call(proxy_));
    EXPECT_EQ(critical.count(), 1);
  }
  // A call sent after them on the same connection arrives alone.
  EXPECT_TRUE(qxcore_dbus_call_set_navi_focus_sync(proxy_, 9, nullptr, nullptr));
  // Messages on one connection arrive in the order they were sent. If an asynchronous row had sent
  // something, it would have been recorded before this answered call, and the count would be above
  // 1.
  auto calls = service_->calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "set_navi_focus");
}

// The call functions take any GDBusProxy (as GLib's type-verifying cast
// does), and refuse anything else with GLib's own warnings, sending nothing.
TEST_F(CallsTest, AnyGDBusProxyServesAndOtherObjectsAreRefusedByGLib) {
  // A proxy made by GLib directly, with the binding's interface description but not of the
  // binding's type.
  GDBusProxy *plain = g_dbus_proxy_new_sync(
      connection_, G_DBUS_PROXY_FLAGS_NONE, qxcore_dbus_interface_info(), "com.core.qx",
      "/com/core/qx", "com.halvern.QXCore.dbus", nullptr, nullptr);
  ASSERT_NE(plain, nullptr);
  // Changes the type the compiler sees and not the object, which remains a plain GDBusProxy.
  auto *as_binding = reinterpret_cast<QXCoreDbus *>(plain);
  service_->set_result("report_driving_status_data", 4);
  gint out = -1;
  EXPECT_TRUE(
      qxcore_dbus_call_report_driving_status_data_sync(as_binding, 2, &out, nullptr, nullptr));
  EXPECT_EQ(out, 4);
  // The asynchronous half of the same check, with start and finish both going through the plain
  // proxy.
  GAsyncResult *res = await([&](GAsyncReadyCallback cb, gpointer d) {
    qxcore_dbus_call_send_key_event(as_binding, 7, 8, TRUE, nullptr, cb, d);
  });
  ASSERT_NE(res, nullptr);
  EXPECT_TRUE(qxcore_dbus_call_send_key_event_finish(as_binding, &out, res, nullptr));
  g_object_unref(res);
  // One blocking and one asynchronous call. The check at the end of the test compares with this
  // same number.
  EXPECT_EQ(service_->calls().size(), 2u);
  g_object_unref(plain);

  GObject *other = G_OBJECT(g_object_new(G_TYPE_OBJECT, nullptr));
  auto *not_proxy = reinterpret_cast<QXCoreDbus *>(other);
  {
    // The four expectations are alive together, and each counts its own message across all the
    // calls in this block.
    qxtest::ExpectLog cast("invalid cast from 'GObject' to 'GDBusProxy'");
    qxtest::ExpectLog sync(
        "g_dbus_proxy_call_sync_internal: assertion 'G_IS_DBUS_PROXY (proxy)' failed");
    qxtest::ExpectLog async(
        "g_dbus_proxy_call_internal: assertion 'G_IS_DBUS_PROXY (proxy)' failed");
    qxtest::ExpectLog finish(
        "g_dbus_proxy_call_finish_internal: assertion 'G_IS_DBUS_PROXY (proxy)' failed");
    // The floating arrays are consumed all the same (the leak checkers see it).
    EXPECT_FALSE(qxcore_dbus_call_send_touch_event_sync(not_proxy, 1, 1, au({1}), au({2}), au({3}),
                                                        0, 0, &out, nullptr, nullptr));
    // No callback is given, so nothing has to be waited for; the refusal shows in the log messages
    // alone.
    qxcore_dbus_call_set_bt_info(not_proxy, "00:11", ai({1}), 1, nullptr, nullptr, nullptr);
    // A null proxy passes GLib's cast without a warning and is stopped by the assertion behind it.
    qxcore_dbus_call_set_bt_info(nullptr, "00:11", ai({1}), 1, nullptr, nullptr, nullptr);
    EXPECT_FALSE(qxcore_dbus_call_set_navi_focus_finish(not_proxy, nullptr, nullptr));
    // The object of the wrong type is passed three times, to the blocking call, the start and the
    // finish, which gives three cast warnings. The assertion of the asynchronous start fires
    // twice, once for that object and once for null; the other two fire once.
    EXPECT_EQ(cast.count(), 3);
    EXPECT_EQ(sync.count(), 1);
    EXPECT_EQ(async.count(), 2);
    EXPECT_EQ(finish.count(), 1);
  }
  g_object_unref(other);
  EXPECT_EQ(service_->calls().size(), 2u);  // nothing more was sent
}

}  // namespace
