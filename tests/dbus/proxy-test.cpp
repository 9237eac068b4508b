// The client proxy against a skeleton-based service on a private bus.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake-service.h"
#include "helpers.h"
#include "private-bus.h"
#include "qxcore-dbus.h"

namespace {

using qxtest::FakeService;
using qxtest::pump_until;
using qxtest::SignalRecorder;

// Checks that what a service sends over D-Bus comes out of the client proxy as object signals with
// the right types and values, and that undeclared, mistyped or wrongly sent signals reach no
// handler. A table pairs object signals with an emitter and the expected text, so a single loop
// can connect recorders, emit through the service's skeleton and compare. The tests for unwanted
// bus traffic send it first and a valid signal last: the bus keeps one sender's messages in order,
// so once the last has arrived the earlier ones have been dealt with. The other tests build
// proxies through the constructor table and check how a cancelled construction ends.
constexpr gint64 kBig = G_GINT64_CONSTANT(5000000000);  // above 2^32

// Builds a byte array variant (type ay) for the phone status signal. The elements are copied, so
// the local vector may go out of scope, and the result is floating: the caller hands it on without
// an unref.
GVariant *bytes(std::initializer_list<guint8> b) {
  std::vector<guint8> v(b);
  return g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, v.data(), v.size(), 1);
}

// One row of the signal table: the object signal to listen to, a call that makes the skeleton emit
// its D-Bus counterpart, and the recorder's text for it, "type value" joined by commas. Row order
// matters, because ForeignTrafficReachesNoHandler finds video-playback-cb by its index 1.
struct SignalCase {
  const char *object_signal;
  std::function<void(QXCoreDbus *)> emit;
  const char *expected;  // what a handler receives
};

// clang-format off
const std::vector<SignalCase> kSignalCases = {
  {"video-focus-req-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_video_focus_req_cb(s, 1, -2); }, "gint 1, gint -2"},
  {"video-playback-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_video_playback_cb(s, 3); }, "gint 3"},
  {"audio-focus-req-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_audio_focus_req_cb(s, 4); }, "gint 4"},
  {"audio-playback-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_audio_playback_cb(s, 5, 6); }, "gint 5, gint 6"},
  {"navi-focus-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_navi_focus_cb(s, 7); }, "gint 7"},
  {"voice-session-notifi-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_voice_session_notifi_cb(s, 8); }, "gint 8"},
  {"battery-notifi-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_battery_notifi_cb(s, 90, 3600, TRUE); }, "gint 90, gint 3600, gboolean TRUE"},
  {"mic-req-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_mic_req_cb(s, TRUE, FALSE, TRUE, 12); }, "gboolean TRUE, gboolean FALSE, gboolean TRUE, gint 12"},
  {"bt-on-pair-req-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_bt_on_pair_req_cb(s, "00:11:22:33:44:55", 2); }, "gchararray '00:11:22:33:44:55', gint 2"},
  {"bt-on-auth-result-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_bt_on_auth_result_cb(s, -1); }, "gint -1"},
  {"phone-status-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_phone_status_cb(s, bytes({1, 0, 255})); }, "GVariant [byte 0x01, 0x00, 0xff]"},
  {"media-pb-status-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_media_pb_status_cb(s, 1, "usb", 4000000000u, TRUE, FALSE, TRUE); }, "gint 1, gchararray 'usb', guint 4000000000, gboolean TRUE, gboolean FALSE, gboolean TRUE"},
  {"media-pb-meta-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_media_pb_meta_cb(s, "song", "album", "artist", "art", "list", 215, -3); }, "gchararray 'song', gchararray 'album', gchararray 'artist', gchararray 'art', gchararray 'list', guint 215, gint -3"},
  {"navi-status-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_navi_status_cb(s, 2); }, "gint 2"},
  {"navi-next-turn-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_navi_next_turn_cb(s, "Ringstra\xc3\x9f" "e", 1, 2, "img", 90, 3); }, "gchararray 'Ringstra\xc3\x9f" "e', gint 1, gint 2, gchararray 'img', gint 90, gint 3"},
  {"navi-next-turn-distance-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_navi_next_turn_distance_cb(s, 1500, 60, 1500000, 2); }, "gint 1500, gint 60, gint 1500000, gint 2"},
  {"sensor-request-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_sensor_request_cb(s, 9, kBig); }, "gint 9, gint64 5000000000"},
  {"usb-connect-status-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_usb_connect_status_cb(s, 1); }, "gint 1"},
  {"core-ready-status-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_core_ready_status_cb(s, 0); }, "gint 0"},
  {"core-video-setup-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_core_video_setup_cb(s, 2147483647); }, "gint 2147483647"},
  {"core-share-message-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_core_share_message_cb(s, 1, 2, 3); }, "gint 1, gint 2, gint 3"},
  {"reserve-for-debug-cb", [](QXCoreDbus *s) { qxcore_dbus_emit_reserve_for_debug_cb(s, -2147483647 - 1, 0, 1, ""); }, "gint -2147483648, gint 0, gint 1, gchararray ''"},
};
// clang-format on

class ProxyTest : public qxtest::ProxyFixture {
 protected:
  // Emits a raw D-Bus signal from the service's connection.
  void raw_signal(const char *interface, const char *name, GVariant *params) {
    GError *error = nullptr;
    // The null destination makes this a broadcast. Sending through the connection and not the
    // skeleton lets a test use names and argument types that the typed emit functions cannot
    // produce. A floating `params` is consumed here, so callers pass a fresh variant and keep
    // nothing.
    EXPECT_TRUE(g_dbus_connection_emit_signal(service_->connection(), nullptr, "/com/core/qx",
                                              interface, name, params, &error));
    g_clear_error(&error);
  }
};

// All recorders are connected before the first emission, so a signal that lands on the wrong
// object signal shows up as an extra or different entry in that row's list. Comparing whole lists
// checks the count, the GLib types and the values together.
TEST_F(ProxyTest, EverySignalReachesItsObjectSignalWithGLibValues) {
  // The pointers keep each recorder at a fixed address while the vector grows.
  std::vector<std::unique_ptr<SignalRecorder>> recorders;
  for (const auto &c : kSignalCases)
    recorders.push_back(std::make_unique<SignalRecorder>(proxy_, c.object_signal));
  for (const auto &c : kSignalCases) c.emit(service_->skeleton());
  // Delivery needs the main context to run. Stops as soon as no recorder is empty; on failure the
  // assertion ends the test before the lists are compared.
  ASSERT_TRUE(pump_until([&] {
    for (auto &r : recorders)
      if (r->count() == 0) return false;
    return true;
  }));
  for (size_t i = 0; i < kSignalCases.size(); ++i)
    EXPECT_EQ(recorders[i]->emissions(), std::vector<std::string>{kSignalCases[i].expected})
        << kSignalCases[i].object_signal;
}

// An undeclared signal and a declared one with another signature reach no
// handler; a PropertiesChanged notice notifies nothing.
TEST_F(ProxyTest, ForeignTrafficReachesNoHandler) {
  std::vector<std::unique_ptr<SignalRecorder>> recorders;
  for (const auto &c : kSignalCases)
    recorders.push_back(std::make_unique<SignalRecorder>(proxy_, c.object_signal));
  // Watches GObject property notification, while the next recorder watches GDBusProxy's own signal
  // for changed properties. The two are expected to differ below.
  SignalRecorder notify(proxy_, "notify");
  SignalRecorder properties(proxy_, "g-properties-changed");
  // Set up before any traffic so that it catches GDBusProxy's warning. The signal is declared as
  // (iib) and will be sent as (sib), which the base class rejects because it knows the expected
  // interface.
  qxtest::ExpectLog dropped("Dropping signal battery_notifi_cb of type (sib)");

  raw_signal("com.halvern.QXCore.dbus", "future_cb", g_variant_new("(i)", 1));
  raw_signal("com.halvern.QXCore.dbus", "battery_notifi_cb", g_variant_new("(sib)", "x", 1, TRUE));
  // The ^as format below reads a string array up to its null entry, so the terminator is required.
  const char *invalidated[] = {"state", nullptr};
  // The @ in the format inserts the ready-made dictionary as it is, and ^as builds the array from
  // the C strings.
  raw_signal("org.freedesktop.DBus.Properties", "PropertiesChanged",
             g_variant_new("(s@a{sv}^as)", "com.halvern.QXCore.dbus",
                           g_variant_new_parsed("{'volume': <5>, 'status': <'x'>}"), invalidated));
  qxcore_dbus_emit_video_playback_cb(service_->skeleton(), 77);  // sentinel: sent last

  // Index 1 is the video-playback-cb row, the one the sentinel belongs to. Inserting a row before
  // it in the table would break this wait and the final loop.
  ASSERT_TRUE(pump_until([&] { return recorders[1]->count() == 1; }));
  EXPECT_EQ(dropped.count(), 1);
  // The PropertiesChanged notice did arrive and went through the base class once; with the zero
  // below, this shows it was seen and still caused no property notification.
  EXPECT_EQ(properties.count(), 1u);
  EXPECT_EQ(notify.count(), 0u);
  // The sentinel's row has one emission and the others none, so neither raw signal was routed to
  // some other handler.
  for (size_t i = 0; i < recorders.size(); ++i)
    EXPECT_EQ(recorders[i]->count(), i == 1 ? 1u : 0u) << kSignalCases[i].object_signal;
}

// Without the expected interface in the base class (a host may replace or
// clear it), the proxy itself drops a declared signal whose arguments do not
// match the declaration: fewer, more or other types than declared.
TEST_F(ProxyTest, MismatchedSignalsAreDroppedEvenWithoutExpectedInterface) {
  // Takes away the base class's type check, so the mismatched signals below get as far as the
  // proxy's own signal handler.
  g_dbus_proxy_set_interface_info(G_DBUS_PROXY(proxy_), nullptr);
  SignalRecorder focus(proxy_, "video-focus-req-cb");
  SignalRecorder battery(proxy_, "battery-notifi-cb");
  SignalRecorder phone(proxy_, "phone-status-cb");
  SignalRecorder playback(proxy_, "video-playback-cb");

  // The declaration is (ii): this one has an argument too few, and the next has one too many.
  raw_signal("com.halvern.QXCore.dbus", "video_focus_req_cb", g_variant_new("(i)", 1));
  raw_signal("com.halvern.QXCore.dbus", "video_focus_req_cb", g_variant_new("(iii)", 1, 2, 3));
  // The number of arguments is right here, but the first is a string where an integer is declared,
  // so a check of the count alone would not catch it.
  raw_signal("com.halvern.QXCore.dbus", "battery_notifi_cb", g_variant_new("(sib)", "x", 1, TRUE));
  // A string in place of the declared byte array.
  raw_signal("com.halvern.QXCore.dbus", "phone_status_cb", g_variant_new("(s)", "x"));
  qxcore_dbus_emit_video_playback_cb(service_->skeleton(), 77);  // sentinel: sent last

  ASSERT_TRUE(pump_until([&] { return playback.count() == 1; }));
  EXPECT_EQ(focus.count(), 0u);
  EXPECT_EQ(battery.count(), 0u);
  EXPECT_EQ(phone.count(), 0u);
}

// Only the owner of com.core.qx speaks for the service. The class handler
// is driven directly, because GLib releases that filter impostors themselves
// never let such a signal reach it.
TEST_F(ProxyTest, SignalsFromAnotherSenderThanTheNameOwnerReachNoHandler) {
  SignalRecorder playback(proxy_, "video-playback-cb");
  // Calling the class's g_signal function directly runs the handler at once on this thread, so the
  // counts can be read without running the main context.
  auto *klass = G_DBUS_PROXY_GET_CLASS(proxy_);
  gchar *owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(proxy_));
  // Without an owner the comparison of senders would prove nothing, so the test stops here.
  ASSERT_NE(owner, nullptr);
  // Sinking the floating reference gives the test its own, which lets the same variant be passed
  // in three times and released once.
  GVariant *impostor = g_variant_ref_sink(g_variant_new("(i)", 1));
  // A unique name that is not the owner's, the well-known name itself, and no sender at all. The
  // second matters because the bus stamps signals with the sender's unique name, so even the right
  // well-known name is no match.
  for (const char *sender : {":1.99999", "com.core.qx", static_cast<const char *>(nullptr)})
    klass->g_signal(G_DBUS_PROXY(proxy_), sender, "video_playback_cb", impostor);
  g_variant_unref(impostor);
  EXPECT_EQ(playback.count(), 0u);
  GVariant *genuine = g_variant_ref_sink(g_variant_new("(i)", 2));
  // The same call with the real owner as sender does reach the handler, which shows that the
  // sender caused the silence above and not the way of calling.
  klass->g_signal(G_DBUS_PROXY(proxy_), owner, "video_playback_cb", genuine);
  g_variant_unref(genuine);
  EXPECT_EQ(playback.emissions(), std::vector<std::string>{"gint 2"});
  g_free(owner);
}

// One way of making a proxy, brought to a common synchronous shape. With `on_bus` set, `make`
// ignores the connection it is given and the proxy is expected on the shared session connection.
struct ConstructorCase {
  const char *name;
  bool on_bus;
  std::function<QXCoreDbus *(GDBusConnection *, GDBusProxyFlags, GError **)> make;
};

// Runs an asynchronous constructor to its end on the default context.
QXCoreDbus *finish_async(const std::function<void(GAsyncReadyCallback, gpointer)> &start,
                         QXCoreDbus *(*finish)(GAsyncResult *, GError **), GError **error) {
  struct State {
    GAsyncResult *result = nullptr;
  } state;
  // `start` is called before this function returns, so the lambdas passed in may capture their
  // surroundings by reference.
  start(
      [](GObject *, GAsyncResult *res, gpointer data) {
        // The result is only lent to the callback, so a reference is kept for the finish call,
        // which happens after the context has stopped running.
        static_cast<State *>(data)->result = G_ASYNC_RESULT(g_object_ref(res));
      },
      &state);
  EXPECT_TRUE(pump_until([&] { return state.result != nullptr; }));
  // With no result there is nothing to finish, and `error` stays untouched.
  if (state.result == nullptr) return nullptr;
  QXCoreDbus *proxy = finish(state.result, error);
  g_object_unref(state.result);
  return proxy;
}

const std::vector<ConstructorCase> kConstructors = {
    {"new_sync", false,
     [](GDBusConnection *c, GDBusProxyFlags f, GError **e) {
       return qxcore_dbus_proxy_new_sync(c, f, "com.core.qx", "/com/core/qx", nullptr, e);
     }},
    {"new", false,
     [](GDBusConnection *c, GDBusProxyFlags f, GError **e) {
       return finish_async(
           [&](GAsyncReadyCallback cb, gpointer data) {
             qxcore_dbus_proxy_new(c, f, "com.core.qx", "/com/core/qx", nullptr, cb, data);
           },
           qxcore_dbus_proxy_new_finish, e);
     }},
    {"new_for_bus_sync", true,
     [](GDBusConnection *, GDBusProxyFlags f, GError **e) {
       return qxcore_dbus_proxy_new_for_bus_sync(G_BUS_TYPE_SESSION, f, "com.core.qx",
                                                 "/com/core/qx", nullptr, e);
     }},
    {"new_for_bus", true,
     [](GDBusConnection *, GDBusProxyFlags f, GError **e) {
       return finish_async(
           [&](GAsyncReadyCallback cb, gpointer data) {
             qxcore_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, f, "com.core.qx", "/com/core/qx",
                                           nullptr, cb, data);
           },
           qxcore_dbus_proxy_new_for_bus_finish, e);
     }},
};

TEST_F(ProxyTest, EveryConstructorMakesAWorkingProxy) {
  // g_bus_get_sync hands out one shared connection per bus type, so the proxies made for the bus
  // must return this very pointer.
  GDBusConnection *session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  ASSERT_NE(session, nullptr);
  // A flag other than the default, so the comparison below shows that the constructor passes its
  // flags on.
  const auto flags = G_DBUS_PROXY_FLAGS_DO_NOT_AUTO_START;
  for (const auto &c : kConstructors) {
    SCOPED_TRACE(c.name);
    GError *error = nullptr;
    QXCoreDbus *proxy = c.make(connection_, flags, &error);
    ASSERT_NE(proxy, nullptr) << error->message;
    ASSERT_TRUE(QXCORE_IS_DBUS_PROXY(proxy));
    GDBusProxy *p = G_DBUS_PROXY(proxy);
    EXPECT_STREQ(g_dbus_proxy_get_interface_name(p), "com.halvern.QXCore.dbus");
    EXPECT_STREQ(g_dbus_proxy_get_name(p), "com.core.qx");
    EXPECT_STREQ(g_dbus_proxy_get_object_path(p), "/com/core/qx");
    EXPECT_EQ(g_dbus_proxy_get_flags(p), flags);
    EXPECT_EQ(g_dbus_proxy_get_interface_info(p), qxcore_dbus_interface_info());
    // The constructors that take a connection must keep the one given, not switch to the
    // session's.
    EXPECT_EQ(g_dbus_proxy_get_connection(p), c.on_bus ? session : connection_);
    {
      // The inner block ends the recorder before the proxy it listens to is released.
      SignalRecorder playback(proxy, "video-playback-cb");
      qxcore_dbus_emit_video_playback_cb(service_->skeleton(), 5);
      EXPECT_TRUE(pump_until([&] { return playback.count() == 1; }));
    }
    g_object_unref(proxy);
  }
  g_object_unref(session);
}

// _finish on a failed (cancelled) construction returns NULL with the error
// and gives the source object's reference back.
TEST_F(ProxyTest, FinishOnFailureReleasesTheSource) {
  for (bool on_bus : {false, true}) {
    SCOPED_TRACE(on_bus ? "new_for_bus" : "new");
    GCancellable *cancellable = g_cancellable_new();
    // Cancelled before the construction starts, so it fails the same way on each run and does not
    // depend on timing.
    g_cancellable_cancel(cancellable);
    // Filled in by the callback, which captures nothing so that it can serve as a plain C callback
    // and gets this through its data pointer.
    struct Outcome {
      bool done = false;
      bool on_bus;
      QXCoreDbus *proxy = nullptr;
      GError *error = nullptr;
      guint refs_before = 0, refs_after = 0;
      gpointer source = nullptr;
    } outcome;
    // Must be set before the construction starts, because the callback picks the matching finish
    // function by it.
    outcome.on_bus = on_bus;
    auto callback = [](GObject *source, GAsyncResult *res, gpointer data) {
      auto *o = static_cast<Outcome *>(data);
      o->source = source;
      // GLib sets `source` to null when the object goes away. The callback takes no reference, so
      // it does not keep the source alive itself.
      g_object_add_weak_pointer(source, &o->source);
      // Finishing looks up the source object, which takes a reference. If it were not given back,
      // the count read after the call would be one higher than this one.
      o->refs_before = source->ref_count;
      o->proxy = o->on_bus ? qxcore_dbus_proxy_new_for_bus_finish(res, &o->error)
                           : qxcore_dbus_proxy_new_finish(res, &o->error);
      o->refs_after = source->ref_count;
      o->done = true;
    };
    if (on_bus)
      qxcore_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE, "com.core.qx",
                                    "/com/core/qx", cancellable, callback, &outcome);
    else
      qxcore_dbus_proxy_new(connection_, G_DBUS_PROXY_FLAGS_NONE, "com.core.qx", "/com/core/qx",
                            cancellable, callback, &outcome);
    ASSERT_TRUE(pump_until([&] { return outcome.done; }));
    EXPECT_EQ(outcome.proxy, nullptr);
    EXPECT_TRUE(g_error_matches(outcome.error, G_IO_ERROR, G_IO_ERROR_CANCELLED));
    EXPECT_EQ(outcome.refs_after, outcome.refs_before);
    g_clear_error(&outcome.error);
    // The operation may still hold the source while the callback runs, so its end is awaited on
    // the main context. A leaked reference would make this wait fail.
    EXPECT_TRUE(pump_until([&] { return outcome.source == nullptr; }));
    g_object_unref(cancellable);
  }
}

}  // namespace
