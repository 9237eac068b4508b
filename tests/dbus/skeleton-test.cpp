// The skeleton, signal emission and method completion, all on this
// thread's default context: the skeleton is exported on `service_`, a
// plain connection `client_` calls it and listens to its signals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "helpers.h"
#include "private-bus.h"
#include "qxcore-dbus.h"

namespace {

using qxtest::pump_until;
using qxtest::SignalRecorder;

// Three checks use this name: BusListener filters on it, the unknown-method text must end with it,
// and GetAll takes it as its argument. It has to equal the name in the exported interface info.
constexpr const char *kInterface = "com.halvern.QXCore.dbus";

// Every D-Bus signal of the interface that `connection` receives, as
// "sender path member params".
class BusListener {
 public:
  // The callback gets a bare pointer to this object, so the listener must stay at its address
  // until the destructor unsubscribes. Signals are delivered through the main context that was the
  // thread default here, so `seen` grows while a test iterates that context, not during an emit
  // call.
  explicit BusListener(GDBusConnection *connection) : connection_(connection) {
    // The null sender, path and member match anything; the interface is the one filter. That lets
    // a test notice a signal from a connection it did not expect.
    id_ = g_dbus_connection_signal_subscribe(
        connection, nullptr, kInterface, nullptr, nullptr, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        [](GDBusConnection *, const gchar *sender, const gchar *path, const gchar *,
           const gchar *member, GVariant *params, gpointer data) {
          // With type annotation on, values whose type is not plain from the text carry it, for
          // example "(4, int64 -5000000000)" or "(@ay [],)". The expected strings in the tests
          // depend on this form.
          gchar *text = g_variant_print(params, TRUE);
          static_cast<BusListener *>(data)->seen.push_back(std::string(sender) + " " + path + " " +
                                                           member + " " + text);
          g_free(text);
        },
        this, nullptr);
    // The subscription's match rule goes to the bus without a reply; a
    // round trip on the same connection makes sure the bus has it before
    // anything is emitted (else a signal sent at once may pass it by).
    GVariant *r = g_dbus_connection_call_sync(
        connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "GetId", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
    // The content of the answer is of no interest, its arrival is what orders the match rule
    // before later signals.
    if (r != nullptr) g_variant_unref(r);
  }
  // The connection is held without a reference, so a listener has to go before its connection is
  // released. As a local of the test body it is destroyed before TearDown runs.
  ~BusListener() { g_dbus_connection_signal_unsubscribe(connection_, id_); }
  std::vector<std::string> seen;

 private:
  GDBusConnection *connection_;
  guint id_;
};

// Caller and skeleton share one thread, and the skeleton answers calls from the default context. A
// blocking call to it would therefore stop the very loop that has to produce the answer, so tests
// call asynchronously and iterate the context until the reply is there.
class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    service_ = qxtest::shared_bus().connect();
    client_ = qxtest::shared_bus().connect();
    skeleton_ = qxcore_dbus_skeleton_new();
    GError *error = nullptr;
    // A fatal failure here skips the test body, but GoogleTest still runs TearDown.
    ASSERT_TRUE(g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(skeleton_), service_,
                                                 "/com/core/qx", &error));
  }
  void TearDown() override {
    // The skeleton leaves the bus while its connections are still open; they are closed and
    // released after that.
    g_dbus_interface_skeleton_unexport(G_DBUS_INTERFACE_SKELETON(skeleton_));
    g_object_unref(skeleton_);
    for (GDBusConnection *c : {service_, client_}) {
      g_dbus_connection_close_sync(c, nullptr, nullptr);
      g_object_unref(c);
    }
    // Non-blocking iterations run whatever is still queued on the default context, until nothing
    // is ready. Otherwise leftovers of this test would be dispatched inside the next one, which
    // uses the same context.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }
  // The fixture requests no well-known name, so calls address the service by the unique name the
  // bus gave it. The string belongs to the connection.
  const char *service_name() const { return g_dbus_connection_get_unique_name(service_); }
  // Calls `method` with zero values of its arguments.
  GVariant *call_with_zeros(const GDBusMethodInfo *method, GError **error) {
    // The tuple type is the in-argument signatures joined in parentheses: one "i" argument gives
    // "(i)", none gives "()". Parsing needs it because an untyped "[]" or "0" does not say which
    // array or integer type is meant. `in_args` must be a null-terminated array, not null itself.
    std::string type = "(";
    for (guint i = 0; method->in_args[i] != nullptr; ++i) type += method->in_args[i]->signature;
    GVariant *params =
        g_variant_parse(G_VARIANT_TYPE((type + ")").c_str()),
                        qxtest::zero_arguments(method).c_str(), nullptr, nullptr, nullptr);
    // A fatal ASSERT cannot be used in a function that returns a value, so a parse failure is
    // recorded and the code goes on.
    EXPECT_NE(params, nullptr) << method->name;
    GVariant *reply = qxtest::call_and_wait(client_, service_name(), method->name, params, error);
    g_variant_unref(params);  // parsed values are not floating
    return reply;
  }

  GDBusConnection *service_ = nullptr;
  GDBusConnection *client_ = nullptr;
  QXCoreDbus *skeleton_ = nullptr;
};

// With no handler connected nothing claims the call, and the skeleton itself has to send the
// error. Walking the interface info covers each declared method without a list kept by hand.
TEST_F(SkeletonTest, UnclaimedMethodsAnswerUnknownMethod) {
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  for (guint i = 0; info->methods[i] != nullptr; ++i) {
    const char *name = info->methods[i]->name;
    SCOPED_TRACE(name);
    GError *error = nullptr;
    EXPECT_EQ(call_with_zeros(info->methods[i], &error), nullptr);
    ASSERT_NE(error, nullptr);
    gchar *remote = g_dbus_error_get_remote_error(error);
    EXPECT_STREQ(remote, "org.freedesktop.DBus.Error.UnknownMethod");
    g_free(remote);
    // GDBus puts the remote error name in front of the message it hands to the caller. Stripping
    // that prefix leaves the text the service sent, such as "Method set_navi_focus is not
    // implemented on interface com.halvern.QXCore.dbus".
    g_dbus_error_strip_remote_error(error);
    EXPECT_EQ(std::string(error->message),
              std::string("Method ") + name + " is not implemented on interface " + kInterface);
    g_clear_error(&error);
  }
}

// Handlers run in the order they were connected, so the order of the three recorders is the test:
// FALSE passes the call on, the first TRUE ends the emission, and the third recorder must stay at
// zero.
TEST_F(SkeletonTest, FirstHandlerThatClaimsTheCallAnswersIt) {
  SignalRecorder declines(skeleton_, "handle-set-navi-focus",
                          [](const GValue *, guint) { return FALSE; });
  // Value 0 is the skeleton, value 1 the invocation, and the method's arguments follow. A handler
  // that returns TRUE takes over the duty to answer, so it completes the invocation first; without
  // that the caller would get no reply.
  SignalRecorder claims(skeleton_, "handle-set-navi-focus", [](const GValue *v, guint) {
    qxcore_dbus_complete_set_navi_focus(QXCORE_DBUS(g_value_get_object(&v[0])),
                                        G_DBUS_METHOD_INVOCATION(g_value_get_object(&v[1])));
    return TRUE;
  });
  SignalRecorder never(skeleton_, "handle-set-navi-focus",
                       [](const GValue *, guint) { return TRUE; });
  GError *error = nullptr;
  GVariant *reply = qxtest::call_and_wait(client_, service_name(), "set_navi_focus",
                                          g_variant_new("(i)", 3), &error);
  // The streamed text is evaluated when the assertion fails and not otherwise, so `error`, still
  // null after a successful call, is not dereferenced then.
  ASSERT_NE(reply, nullptr) << error->message;
  EXPECT_STREQ(g_variant_get_type_string(reply), "()");
  g_variant_unref(reply);
  EXPECT_EQ(declines.emissions(), std::vector<std::string>{"GDBusMethodInvocation, gint 3"});
  EXPECT_EQ(claims.count(), 1u);
  EXPECT_EQ(never.count(), 0u);
}

// Handlers see the GLib types of the arguments, arrays as the variants
// received; a method without arguments passes only the invocation.
TEST_F(SkeletonTest, HandlersReceiveTypedArguments) {
  // The completion functions are called with a null object here: the reply travels through the
  // invocation alone.
  auto complete_touch = [](const GValue *v, guint) {
    qxcore_dbus_complete_send_touch_event(nullptr,
                                          G_DBUS_METHOD_INVOCATION(g_value_get_object(&v[1])), 0);
    return TRUE;
  };
  auto complete_pair = [](const GValue *v, guint) {
    qxcore_dbus_complete_req_bt_delayed_pair(nullptr,
                                             G_DBUS_METHOD_INVOCATION(g_value_get_object(&v[1])));
    return TRUE;
  };
  SignalRecorder touch(skeleton_, "handle-send-touch-event", complete_touch);
  SignalRecorder pair(skeleton_, "handle-req-bt-delayed-pair", complete_pair);
  // 4294967297 is 2^32 + 1, so a handler argument cut to 32 bits would show up as 1. The "uint32"
  // on a first element types its whole array, while the empty array needs the explicit "@au".
  GVariant *touch_args =
      g_variant_new_parsed("(uint64 4294967297, 2, [uint32 1, 2], [uint32 3, 4], @au [], 1, 0)");
  // Deduction turns both string literals into const char *, so the two pairs have one type and can
  // share the list although the names differ in length.
  for (auto [method, params] : {std::pair{"send_touch_event", touch_args},
                                std::pair{"req_bt_delayed_pair", g_variant_new("()")}}) {
    GError *error = nullptr;
    GVariant *reply = qxtest::call_and_wait(client_, service_name(), method, params, &error);
    ASSERT_NE(reply, nullptr) << error->message;
    g_variant_unref(reply);
  }
  EXPECT_EQ(touch.emissions(),
            std::vector<std::string>{"GDBusMethodInvocation, guint64 4294967297, gint 2, "
                                     "GVariant [uint32 1, 2], GVariant [uint32 3, 4], "
                                     "GVariant @au [], gint 1, gint 0"});
  EXPECT_EQ(pair.emissions(), std::vector<std::string>{"GDBusMethodInvocation"});
}

using Completion = std::function<void(GDBusMethodInvocation *)>;
// One row per method: its D-Bus name and a call of the matching completion function. Rows for
// methods with a result pass -1, which the test later looks for in the reply.
struct CompleteCase {
  const char *method;
  Completion complete;  // with a null object and kiv_result -1
};

// clang-format off
const std::vector<CompleteCase> kCompleteCases = {
  {"set_video_focus", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_set_video_focus(nullptr, i); }},
  {"set_audio_focus", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_set_audio_focus(nullptr, i); }},
  {"send_key_event", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_send_key_event(nullptr, i, -1); }},
  {"send_key_event_long_press", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_send_key_event_long_press(nullptr, i, -1); }},
  {"send_touch_event", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_send_touch_event(nullptr, i, -1); }},
  {"set_navi_focus", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_set_navi_focus(nullptr, i); }},
  {"set_call_availability", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_set_call_availability(nullptr, i); }},
  {"report_location_data", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_report_location_data(nullptr, i, -1); }},
  {"report_gps_satellite_data", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_report_gps_satellite_data(nullptr, i, -1); }},
  {"report_speed_data", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_report_speed_data(nullptr, i, -1); }},
  {"report_driving_status_data", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_report_driving_status_data(nullptr, i, -1); }},
  {"report_night_mode_data", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_report_night_mode_data(nullptr, i, -1); }},
  {"report_sensor_error", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_report_sensor_error(nullptr, i, -1); }},
  {"set_bt_info", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_set_bt_info(nullptr, i); }},
  {"req_bt_delayed_pair", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_req_bt_delayed_pair(nullptr, i); }},
  {"bt_on_ready_for_pair", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_bt_on_ready_for_pair(nullptr, i); }},
  {"send_bt_auth_data", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_send_bt_auth_data(nullptr, i); }},
  {"report_phone_action", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_report_phone_action(nullptr, i, -1); }},
  {"report_media_pb_action", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_report_media_pb_action(nullptr, i, -1); }},
  {"set_navi_status", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_set_navi_status(nullptr, i); }},
  {"send_share_message", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_send_share_message(nullptr, i); }},
  {"reserve_send_for_debug", [](GDBusMethodInvocation *i) { qxcore_dbus_complete_reserve_send_for_debug(nullptr, i); }},
};
// clang-format on

TEST_F(SkeletonTest, EveryCompletionAnswersWithTheDeclaredReply) {
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  // The number is fixed by hand, so a row that is added or dropped has to be matched here.
  ASSERT_EQ(kCompleteCases.size(), 22u);
  for (const auto &c : kCompleteCases) {
    SCOPED_TRACE(c.method);
    // Turns a D-Bus name into its GObject signal name, so "set_bt_info" becomes
    // "handle-set-bt-info". The replacement is done in place and returns the same buffer, hence
    // the single g_free.
    gchar *signal = g_strdelimit(g_strconcat("handle-", c.method, nullptr), "_", '-');
    SignalRecorder handler(skeleton_, signal, [&](const GValue *v, guint) {
      c.complete(G_DBUS_METHOD_INVOCATION(g_value_get_object(&v[1])));
      return TRUE;
    });
    g_free(signal);
    // The lookup returns null for a name the interface lacks, and call_with_zeros reads the result
    // unchecked, so a row's name must be spelled as declared.
    const GDBusMethodInfo *m = g_dbus_interface_info_lookup_method(info, c.method);
    GError *error = nullptr;
    GVariant *reply = call_with_zeros(m, &error);
    ASSERT_NE(reply, nullptr) << error->message;
    gchar *text = g_variant_print(reply, FALSE);
    // The expected text follows from the declaration: a method with an out argument, like
    // send_key_event, must answer "(-1,)", and one without, like set_video_focus, "()". The comma
    // is how GVariant prints a tuple of one.
    EXPECT_STREQ(text, m->out_args[0] != nullptr ? "(-1,)" : "()");
    g_free(text);
    g_variant_unref(reply);
  }
}

TEST_F(SkeletonTest, SignalsGoOutOnEveryExportingConnection) {
  GDBusConnection *second = qxtest::shared_bus().connect();
  GError *error = nullptr;
  // Exporting on a further connection adds it to the skeleton's connections.
  ASSERT_TRUE(g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(skeleton_), second,
                                               "/com/core/qx", &error));
  BusListener listener(client_);
  // One emission should become two messages, one per connection. The second value does not fit in
  // 32 bits, so a narrowed argument would change the printed text.
  qxcore_dbus_emit_sensor_request_cb(skeleton_, 4, G_GINT64_CONSTANT(-5000000000));
  ASSERT_TRUE(pump_until([&] { return listener.seen.size() == 2; }));
  std::vector<std::string> expected;
  for (GDBusConnection *c : {service_, second})
    expected.push_back(std::string(g_dbus_connection_get_unique_name(c)) +
                       " /com/core/qx sensor_request_cb (4, int64 -5000000000)");
  // The bus gives no fixed order between signals sent on different connections, so both lists are
  // sorted before they are compared.
  std::sort(listener.seen.begin(), listener.seen.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listener.seen, expected);
  // Removes this one export before its connection closes; the export on `service_` stays for
  // TearDown to undo.
  g_dbus_interface_skeleton_unexport_from_connection(G_DBUS_INTERFACE_SKELETON(skeleton_), second);
  g_dbus_connection_close_sync(second, nullptr, nullptr);
  g_object_unref(second);
}

// An unexported skeleton and a proxy run the connected handlers and send
// nothing: only the exported skeleton's signal, sent last, arrives.
TEST_F(SkeletonTest, EmissionOffTheBusRunsHandlersOnly) {
  QXCoreDbus *unexported = qxcore_dbus_skeleton_new();
  GError *error = nullptr;
  // Creating the proxy blocks this thread, and the skeleton would have to answer a property
  // request from this same thread's context. Leaving the properties out avoids waiting for a reply
  // that cannot come.
  QXCoreDbus *proxy = qxcore_dbus_proxy_new_sync(client_, G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES,
                                                 service_name(), "/com/core/qx", nullptr, &error);
  ASSERT_NE(proxy, nullptr) << error->message;
  BusListener listener(client_);
  for (QXCoreDbus *object : {unexported, proxy}) {
    SignalRecorder handler(object, "phone-status-cb");
    qxcore_dbus_emit_phone_status_cb(object, g_variant_new_parsed("@ay [1, 2]"));
    EXPECT_EQ(handler.emissions(), std::vector<std::string>{"GVariant [byte 0x01, 0x02]"});
  }
  // Silence cannot be waited for, so this real signal gives the wait an end. The loop after it
  // takes in whatever else has already arrived, and the comparison with a one-element list then
  // exposes extra signals.
  qxcore_dbus_emit_phone_status_cb(skeleton_, g_variant_new_parsed("@ay []"));
  ASSERT_TRUE(pump_until([&] { return !listener.seen.empty(); }));
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
  EXPECT_EQ(listener.seen, std::vector<std::string>{std::string(service_name()) +
                                                    " /com/core/qx phone_status_cb (@ay [],)"});
  g_object_unref(proxy);
  g_object_unref(unexported);
}

// `warning` is the complete text of the expected critical and `emit` makes the bad call, on the
// exported skeleton or, in the first row, on null. The bad arguments include a null string,
// "\xc3", which is a UTF-8 lead byte with nothing after it, and "[1, 2]", which parses as an array
// of int32 rather than of bytes.
struct BadEmitCase {
  const char *warning;
  std::function<void(QXCoreDbus *)> emit;
};

// clang-format off
const std::vector<BadEmitCase> kBadEmitCases = {
  {"qxcore_dbus_emit_video_playback_cb: assertion 'QXCORE_IS_DBUS (object)' failed",
   [](QXCoreDbus *) { qxcore_dbus_emit_video_playback_cb(nullptr, 1); }},
  {"qxcore_dbus_emit_bt_on_pair_req_cb: assertion 'arg_phoneAddress is a valid UTF-8 string' failed",
   [](QXCoreDbus *s) { qxcore_dbus_emit_bt_on_pair_req_cb(s, nullptr, 1); }},
  {"qxcore_dbus_emit_navi_next_turn_cb: assertion 'arg_image is a valid UTF-8 string' failed",
   [](QXCoreDbus *s) { qxcore_dbus_emit_navi_next_turn_cb(s, "road", 0, 0, "\xc3", 0, 0); }},
  {"qxcore_dbus_emit_phone_status_cb: assertion 'arg_status is a GVariant of type ay' failed",
   [](QXCoreDbus *s) { qxcore_dbus_emit_phone_status_cb(s, nullptr); }},
  {"qxcore_dbus_emit_phone_status_cb: assertion 'arg_status is a GVariant of type ay' failed",
   [](QXCoreDbus *s) { qxcore_dbus_emit_phone_status_cb(s, g_variant_new_parsed("[1, 2]")); }},
};
// clang-format on

TEST_F(SkeletonTest, BadEmissionIsRefused) {
  BusListener listener(client_);
  // These recorders cover the rows that pass a real skeleton: a refused emission must not reach
  // local handlers either.
  SignalRecorder pair(skeleton_, "bt-on-pair-req-cb");
  SignalRecorder turn(skeleton_, "navi-next-turn-cb");
  SignalRecorder phone(skeleton_, "phone-status-cb");
  for (const auto &c : kBadEmitCases) {
    SCOPED_TRACE(c.warning);
    // The watch is made before the bad call and lives for one round, so each row has to produce
    // its own critical exactly once.
    qxtest::ExpectLog critical(c.warning);
    c.emit(skeleton_);
    EXPECT_EQ(critical.count(), 1);
  }
  EXPECT_EQ(pair.count() + turn.count() + phone.count(), 0u);
  // A valid emission on the same skeleton shows that it still works after the refusals and gives
  // the listener something to wait for.
  qxcore_dbus_emit_video_playback_cb(skeleton_, 1);
  ASSERT_TRUE(pump_until([&] { return !listener.seen.empty(); }));
  EXPECT_EQ(listener.seen.size(), 1u);
}

TEST_F(SkeletonTest, PropertiesAreAnEmptyDictionary) {
  GDBusInterfaceSkeleton *s = G_DBUS_INTERFACE_SKELETON(skeleton_);
  GVariant *properties = g_dbus_interface_skeleton_get_properties(s);
  EXPECT_STREQ(g_variant_get_type_string(properties), "a{sv}");
  EXPECT_EQ(g_variant_n_children(properties), 0u);
  g_variant_unref(properties);
  // This compares pointers: the skeleton must hand out the very info object the library function
  // returns, not an equal copy.
  EXPECT_EQ(g_dbus_interface_skeleton_get_info(s), qxcore_dbus_interface_info());
  EXPECT_NE(g_dbus_interface_skeleton_get_vtable(s), nullptr);
  // Flush returns nothing, so what counts is that it raises no unexpected GLib warning with no
  // property changes pending.
  g_dbus_interface_skeleton_flush(s);

  // Over the bus too, through the standard Properties interface.
  struct Reply {
    // Kept apart from `reply` because a failed call finishes with a null reply; the wait can then
    // still end and the null is reported by the assertion after it.
    bool done = false;
    GVariant *reply = nullptr;
  } r;
  // The call is asynchronous because the answer is produced on this thread's default context,
  // which pump_until iterates.
  g_dbus_connection_call(
      client_, service_name(), "/com/core/qx", "org.freedesktop.DBus.Properties", "GetAll",
      g_variant_new("(s)", kInterface), G_VARIANT_TYPE("(a{sv})"), G_DBUS_CALL_FLAGS_NONE, 5000,
      nullptr,
      [](GObject *c, GAsyncResult *res, gpointer data) {
        auto *reply = static_cast<Reply *>(data);
        reply->reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(c), res, nullptr);
        reply->done = true;
      },
      &r);
  ASSERT_TRUE(pump_until([&] { return r.done; }));
  ASSERT_NE(r.reply, nullptr);
  gchar *text = g_variant_print(r.reply, TRUE);
  EXPECT_STREQ(text, "(@a{sv} {},)");
  g_free(text);
  g_variant_unref(r.reply);
}

// The skeleton keeps its constructing thread's context alive until it is
// finalized. A context's sources are destroyed with it, which a source's
// destroy notify makes visible.
TEST(SkeletonContext, HeldUntilFinalize) {
  // The context is private to this test, so its lifetime depends on the references taken and
  // dropped below and on nothing else.
  GMainContext *context = g_main_context_new();
  bool context_freed = false;
  // An hour is far longer than the test runs, and the context is never iterated, so the timeout
  // does not fire. The source is there for its destroy notify, which sets the flag.
  GSource *marker = g_timeout_source_new_seconds(3600);
  g_source_set_callback(
      marker, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, &context_freed,
      [](gpointer flag) { *static_cast<bool *>(flag) = true; });
  g_source_attach(marker, context);
  // Once attached, the source is kept by the context alone, so it is destroyed when the context
  // is.
  g_source_unref(marker);

  g_main_context_push_thread_default(context);
  QXCoreDbus *skeleton = qxcore_dbus_skeleton_new();
  // Being thread default also holds a reference to the context. It has to be popped, and the
  // test's own reference dropped, so that the skeleton's is the last one left; otherwise the first
  // check would pass without proving anything.
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  EXPECT_FALSE(context_freed);
  // Dropping the last reference finalizes the skeleton, which releases the context and with it the
  // marker, so the flag changes within this call.
  g_object_unref(skeleton);
  EXPECT_TRUE(context_freed);
}

}  // namespace
