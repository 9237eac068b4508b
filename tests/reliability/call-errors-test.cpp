// The binding's call functions as a host of any GDBusProxy meets them: a
// call refused for its arguments warns, sends nothing and sets the error
// when the caller gave a location; a reply of the wrong type fails with
// G_IO_ERROR_INVALID_ARGUMENT and leaves the out argument untouched, also
// on a plain GDBusProxy that has no interface description to check it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "fake-service.h"
#include "private-bus.h"
#include "qxcore-dbus.h"
#include "wait.h"

namespace {

// GLib's warnings, counted; installed before main, as GLib requires.
std::mutex g_log_lock;
std::vector<std::string> g_warnings;

GLogWriterOutput count_warnings(GLogLevelFlags level, const GLogField *fields, gsize n_fields,
                                gpointer) {
  if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
    for (gsize i = 0; i < n_fields; ++i)
      if (g_strcmp0(fields[i].key, "MESSAGE") == 0) {
        std::lock_guard<std::mutex> hold(g_log_lock);
        g_warnings.emplace_back(static_cast<const char *>(fields[i].value));
      }
    return G_LOG_WRITER_HANDLED;
  }
  return g_log_writer_default(level, fields, n_fields, nullptr);
}
const bool g_writer_installed = [] {
  g_log_set_writer_func(count_warnings, nullptr, nullptr);
  return true;
}();

std::vector<std::string> take_warnings() {
  std::lock_guard<std::mutex> hold(g_log_lock);
  return std::exchange(g_warnings, {});
}

// A floating value from its text (no '%' in it): consumed where it goes.
GVariant *variant(const char *text) { return g_variant_new_parsed(text); }

// Starts an asynchronous call and waits, iterating the default context,
// for its result.
GAsyncResult *await(const std::function<void(GAsyncReadyCallback, gpointer)> &start) {
  GAsyncResult *result = nullptr;
  start(
      [](GObject *, GAsyncResult *res, gpointer data) {
        *static_cast<GAsyncResult **>(data) = G_ASYNC_RESULT(g_object_ref(res));
      },
      &result);
  EXPECT_TRUE(qxtest::wait_until([&] { return result != nullptr; }, std::chrono::seconds(10),
                                 g_main_context_default()));
  return result;
}

struct RefusedCase {
  const char *what;
  const char *expression;  // of the warning and the error message
  std::function<gboolean(QXCoreDbus *, GError **)> call;
};

TEST(CallErrors, ARefusedArgumentSetsTheErrorBesidesGLibsWarning) {
  qxtest::shared_bus();
  qxtest::FakeService service;
  QXCoreDbus *proxy = qxcore_dbus_proxy_new_for_bus_sync(
      G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE, "com.core.qx", "/com/core/qx", nullptr, nullptr);
  ASSERT_NE(proxy, nullptr);
  // clang-format off
  const std::vector<RefusedCase> cases = {
    {"an 'as' array where 'au' is declared", "arg_pointerIds is a GVariant of type au",
     [](QXCoreDbus *p, GError **e) { gint o = 5; return qxcore_dbus_call_send_touch_event_sync(p, 1, 1, variant("['a']"), variant("[uint32 1]"), variant("[uint32 2]"), 0, 0, &o, nullptr, e); }},
    {"a NULL array", "arg_pairingMethod is a GVariant of type ai",
     [](QXCoreDbus *p, GError **e) { return qxcore_dbus_call_set_bt_info_sync(p, "00:11", nullptr, 0, nullptr, e); }},
    {"a NULL string", "arg_authData is a valid UTF-8 string",
     [](QXCoreDbus *p, GError **e) { return qxcore_dbus_call_send_bt_auth_data_sync(p, nullptr, 1, nullptr, e); }},
    {"invalid UTF-8", "arg_caller_id is a valid UTF-8 string",
     [](QXCoreDbus *p, GError **e) { gint o = 5; return qxcore_dbus_call_report_phone_action_sync(p, "1", "\xc3(", 0, &o, nullptr, e); }},
  };
  // clang-format on
  for (const RefusedCase &c : cases) {
    SCOPED_TRACE(c.what);
    GError *error = nullptr;
    EXPECT_FALSE(c.call(proxy, &error));
    ASSERT_TRUE(g_error_matches(error, G_IO_ERROR, G_IO_ERROR_INVALID_ARGUMENT));
    EXPECT_NE(std::string(error->message).find(c.expression), std::string::npos) << error->message;
    g_clear_error(&error);
    // Without an error location: the warning only, as before.
    EXPECT_FALSE(c.call(proxy, nullptr));
    const auto warnings = take_warnings();
    ASSERT_EQ(warnings.size(), 2u);
    for (const std::string &w : warnings)
      EXPECT_NE(w.find(std::string("assertion '") + c.expression + "' failed"), std::string::npos)
          << w;
  }
  EXPECT_TRUE(service.calls().empty());
  g_object_unref(proxy);
}

// A service without the binding that answers every call with the reply
// set for its method, whatever the method declares: its own thread and
// context, replies sent as raw messages so that nothing checks their type.
class WrongTypeService {
 public:
  WrongTypeService() {
    thread_ = std::thread([this] { run(); });
    std::unique_lock<std::mutex> hold(lock_);
    ready_.wait(hold, [this] { return loop_ != nullptr; });
  }
  ~WrongTypeService() {
    g_main_context_invoke(
        context_,
        [](gpointer loop) {
          g_main_loop_quit(static_cast<GMainLoop *>(loop));
          return G_SOURCE_REMOVE;
        },
        loop_);
    thread_.join();
  }
  const std::string &name() const { return name_; }
  void answer(const std::string &method, const char *reply) {
    std::lock_guard<std::mutex> hold(lock_);
    replies_[method] = reply;
  }

 private:
  static void on_call(GDBusConnection *connection, const gchar *, const gchar *, const gchar *,
                      const gchar *method, GVariant *, GDBusMethodInvocation *invocation,
                      gpointer self) {
    std::string text;
    {
      auto *service = static_cast<WrongTypeService *>(self);
      std::lock_guard<std::mutex> hold(service->lock_);
      text = service->replies_[method];
    }
    GDBusMessage *reply =
        g_dbus_message_new_method_reply(g_dbus_method_invocation_get_message(invocation));
    g_dbus_message_set_body(reply, variant(text.c_str()));
    g_dbus_connection_send_message(connection, reply, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr,
                                   nullptr);
    g_object_unref(reply);
    g_object_unref(invocation);
  }

  void run() {
    GMainContext *context = g_main_context_new();
    g_main_context_push_thread_default(context);
    GDBusConnection *connection = qxtest::shared_bus().connect();
    static const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {nullptr}};
    const guint id = g_dbus_connection_register_object(
        connection, "/com/core/qx", qxcore_dbus_interface_info(), &vtable, this, nullptr, nullptr);
    EXPECT_NE(id, 0u);
    GMainLoop *loop = g_main_loop_new(context, FALSE);
    {
      std::lock_guard<std::mutex> hold(lock_);
      name_ = g_dbus_connection_get_unique_name(connection);
      context_ = context;
      loop_ = loop;
    }
    ready_.notify_all();
    g_main_loop_run(loop);
    g_dbus_connection_unregister_object(connection, id);
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
    g_main_loop_unref(loop);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  std::thread thread_;
  std::mutex lock_;
  std::condition_variable ready_;
  GMainContext *context_ = nullptr;
  GMainLoop *loop_ = nullptr;
  std::string name_;
  std::map<std::string, std::string> replies_;
};

struct ReplyCase {
  const char *method;
  const char *reply;  // the body the service answers
  bool accepted;
};

// One blocking call of `method` on `proxy`, its kiv_result into `out`.
gboolean call(const std::string &method, QXCoreDbus *proxy, gint *out, GError **error) {
  if (method == "set_navi_focus")
    return qxcore_dbus_call_set_navi_focus_sync(proxy, 1, nullptr, error);
  if (method == "send_key_event")
    return qxcore_dbus_call_send_key_event_sync(proxy, 1, 2, TRUE, out, nullptr, error);
  return qxcore_dbus_call_report_phone_action_sync(proxy, "1", "id", 0, out, nullptr, error);
}

TEST(CallErrors, RepliesOfTheWrongTypeFailOnAPlainGDBusProxy) {
  WrongTypeService service;
  GDBusConnection *connection = qxtest::shared_bus().connect();
  // No interface description: GDBus checks no reply.
  GDBusProxy *plain = g_dbus_proxy_new_sync(
      connection,
      GDBusProxyFlags(G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES |
                      G_DBUS_PROXY_FLAGS_DO_NOT_CONNECT_SIGNALS),
      nullptr, service.name().c_str(), "/com/core/qx", "com.halvern.QXCore.dbus", nullptr, nullptr);
  ASSERT_NE(plain, nullptr);
  auto *proxy = reinterpret_cast<QXCoreDbus *>(plain);
  // clang-format off
  const std::vector<ReplyCase> cases = {
    {"set_navi_focus", "()", true},
    {"set_navi_focus", "(3,)", false},
    {"set_navi_focus", "('x',)", false},
    {"set_navi_focus", "(0, 0)", false},
    {"send_key_event", "(7,)", true},
    {"send_key_event", "()", false},
    {"send_key_event", "(uint32 7,)", false},
    {"send_key_event", "(int64 7,)", false},
    {"send_key_event", "(<7>,)", false},
    {"send_key_event", "(7, 8)", false},
    {"report_phone_action", "(true,)", false},
    {"report_phone_action", "('7',)", false},
    {"report_phone_action", "(-2,)", true},
  };
  // clang-format on
  for (const ReplyCase &c : cases) {
    SCOPED_TRACE(std::string(c.method) + " answered " + c.reply);
    service.answer(c.method, c.reply);
    gint out = 42;
    GError *error = nullptr;
    EXPECT_EQ(call(c.method, proxy, &out, &error), gboolean(c.accepted));
    if (c.accepted) {
      EXPECT_EQ(error, nullptr);
      if (std::string(c.reply) != "()") {
        EXPECT_EQ(out, std::stoi(c.reply + 1));
      }
    } else {
      EXPECT_EQ(out, 42);
      EXPECT_TRUE(g_error_matches(error, G_IO_ERROR, G_IO_ERROR_INVALID_ARGUMENT))
          << (error != nullptr ? error->message : "no error");
    }
    g_clear_error(&error);
    // A NULL out argument and error location change nothing but that.
    EXPECT_EQ(call(c.method, proxy, nullptr, nullptr), gboolean(c.accepted));
  }
  // The asynchronous path judges the reply the same way.
  service.answer("send_key_event", "()");
  GAsyncResult *res = await([&](GAsyncReadyCallback cb, gpointer d) {
    qxcore_dbus_call_send_key_event(proxy, 1, 2, TRUE, nullptr, cb, d);
  });
  ASSERT_NE(res, nullptr);
  gint out = 42;
  GError *error = nullptr;
  EXPECT_FALSE(qxcore_dbus_call_send_key_event_finish(proxy, &out, res, &error));
  EXPECT_EQ(out, 42);
  EXPECT_TRUE(g_error_matches(error, G_IO_ERROR, G_IO_ERROR_INVALID_ARGUMENT));
  g_clear_error(&error);
  g_object_unref(res);
  EXPECT_TRUE(take_warnings().empty());
  g_object_unref(plain);
  g_dbus_connection_close_sync(connection, nullptr, nullptr);
  g_object_unref(connection);
}

}  // namespace
