/*
 * Turns unexpected GLib warnings into test failures and gives the tests their recorders, fixture
 * and blocking calls. A log writer installed during static initialization checks each warning,
 * critical or error against a list of expected fragments, which ExpectLog objects add to and
 * remove from under one mutex. SignalRecorder hooks its own closure into an object signal and
 * keeps each emission as text. ProxyFixture builds service, connection and proxy in that order and
 * takes them down in reverse, then empties the main context.
 */
#include "helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "private-bus.h"

namespace qxtest {

namespace {

std::mutex g_log_mutex;
// Guarded by g_log_mutex, since GLib may log from any thread.
std::vector<std::pair<std::string, int>> g_expected;  // fragment, count

GLogWriterOutput watch_writer(GLogLevelFlags level, const GLogField *fields, gsize n_fields,
                              gpointer) {
  if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
    std::string message;
    // A negative length marks a NUL-terminated field. Otherwise the value has exactly that many
    // bytes and may lack a terminator, so the length must be passed on.
    for (gsize i = 0; i < n_fields; ++i)
      if (g_strcmp0(fields[i].key, "MESSAGE") == 0 && fields[i].value != nullptr)
        message = fields[i].length < 0 ? static_cast<const char *>(fields[i].value)
                                       : std::string(static_cast<const char *>(fields[i].value),
                                                     size_t(fields[i].length));
    bool expected = false;
    {
      std::lock_guard<std::mutex> lock(g_log_mutex);
      // Only the first entry that matches is counted, so one message never raises two counts.
      for (auto &e : g_expected)
        if (message.find(e.first) != std::string::npos) {
          ++e.second;
          expected = true;
          break;
        }
    }
    // Returning here keeps expected messages out of the test output as well.
    if (expected) return G_LOG_WRITER_HANDLED;
    ADD_FAILURE() << "unexpected GLib message: " << message;
  }
  return g_log_writer_default(level, fields, n_fields, nullptr);
}

// Installed before main: the writer must be set before GLib logs anything.
const bool g_installed = [] {
  g_log_set_writer_func(watch_writer, nullptr, nullptr);
  return true;
}();

}  // namespace

ExpectLog::ExpectLog(std::string fragment) : fragment_(std::move(fragment)) {
  std::lock_guard<std::mutex> lock(g_log_mutex);
  g_expected.emplace_back(fragment_, 0);
}

ExpectLog::~ExpectLog() {
  std::lock_guard<std::mutex> lock(g_log_mutex);
  // Searches from the back, so of two entries with the same fragment the newer one goes.
  auto it = std::find_if(g_expected.rbegin(), g_expected.rend(),
                         [&](const auto &e) { return e.first == fragment_; });
  // base() of a reverse iterator points one past its element, hence the step. With three entries
  // and a match on the last, next(it).base() is index 2.
  g_expected.erase(std::next(it).base());
}

int ExpectLog::count() const {
  std::lock_guard<std::mutex> lock(g_log_mutex);
  for (auto it = g_expected.rbegin(); it != g_expected.rend(); ++it)
    if (it->first == fragment_) return it->second;
  return 0;
}

std::string value_text(const GValue *value) {
  std::string type = G_VALUE_TYPE_NAME(value);
  gchar *text = nullptr;
  // Printing with type annotations keeps variants of different types apart, as in [byte 0x01,
  // 0x02].
  if (G_VALUE_HOLDS_VARIANT(value))
    text = g_variant_print(g_value_get_variant(value), TRUE);
  else if (G_VALUE_HOLDS_STRING(value))
    text = g_strdup_printf("'%s'", g_value_get_string(value));
  else if (G_VALUE_HOLDS_OBJECT(value))
    return type;
  else
    text = g_strdup_value_contents(value);
  std::string out = type + " " + text;
  g_free(text);
  return out;
}

// The GClosure must stay the first member: GLib allocates and passes the struct as a GClosure, and
// the casts below rely on the shared address.
struct RecorderClosure {
  GClosure closure;
  SignalRecorder *recorder;
};

SignalRecorder::SignalRecorder(gpointer instance, const char *signal, Answer answer)
    : instance_(instance), answer_(std::move(answer)) {
  GClosure *c = g_closure_new_simple(sizeof(RecorderClosure), nullptr);
  reinterpret_cast<RecorderClosure *>(c)->recorder = this;
  g_closure_set_marshal(c, marshal);
  // The signal handler takes over the new closure's floating reference, so disconnecting also
  // releases the closure.
  handler_ = g_signal_connect_closure(instance, signal, c, FALSE);
  EXPECT_NE(handler_, 0u) << signal;
}

// The recorder holds no reference to the instance, which must therefore still be alive here.
SignalRecorder::~SignalRecorder() {
  if (handler_ != 0) g_signal_handler_disconnect(instance_, handler_);
}

void SignalRecorder::marshal(GClosure *closure, GValue *return_value, guint n_values,
                             const GValue *values, gpointer, gpointer) {
  auto *self = reinterpret_cast<RecorderClosure *>(closure)->recorder;
  std::string text;
  // Value 0 is the instance, so the recorded text starts at value 1.
  for (guint i = 1; i < n_values; ++i) {
    if (i > 1) text += ", ";
    text += value_text(&values[i]);
  }
  {
    std::lock_guard<std::mutex> lock(self->mutex_);
    self->emissions_.push_back(text);
  }
  // Signals without a result pass no return_value. The answer runs after the lock is released, so
  // it may call count() or emissions() on this recorder without a deadlock.
  if (return_value != nullptr)
    g_value_set_boolean(return_value, self->answer_ ? self->answer_(values, n_values) : FALSE);
}

std::vector<std::string> SignalRecorder::emissions() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return emissions_;
}

size_t SignalRecorder::count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return emissions_.size();
}

void ProxyFixture::SetUp() {
  service_ = std::make_unique<FakeService>();
  connection_ = shared_bus().connect();
  proxy_ = make_proxy("com.core.qx");
  ASSERT_NE(proxy_, nullptr);
}

void ProxyFixture::TearDown() {
  g_clear_object(&proxy_);
  if (connection_ != nullptr) g_dbus_connection_close_sync(connection_, nullptr, nullptr);
  g_clear_object(&connection_);
  service_.reset();
  // Runs whatever is still queued on the default context without blocking, so that leftover
  // callbacks do not fire during the next test.
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

QXCoreDbus *ProxyFixture::make_proxy(const char *name, GDBusProxyFlags flags) {
  GError *error = nullptr;
  QXCoreDbus *p =
      qxcore_dbus_proxy_new_sync(connection_, flags, name, "/com/core/qx", nullptr, &error);
  // The message is read only if the check fails, that is when p is NULL and error is set.
  EXPECT_NE(p, nullptr) << error->message;
  g_clear_error(&error);
  return p;
}

std::string zero_arguments(const GDBusMethodInfo *method) {
  std::string text = "(";
  guint i = 0;
  for (; method->in_args[i] != nullptr; ++i) {
    if (i > 0) text += ", ";
    // The first character is enough to choose a literal: (saii) gives ('', [], 0, 0), whatever the
    // array's element type.
    switch (method->in_args[i]->signature[0]) {
      case 'b': text += "false"; break;
      case 's': text += "''"; break;
      case 'a': text += "[]"; break;
      default: text += "0"; break;
    }
  }
  // A tuple of one needs a trailing comma in GVariant text, so (i) becomes (0,), while no
  // arguments at all give ().
  return text + (i == 1 ? ",)" : ")");
}

GVariant *call_and_wait(GDBusConnection *connection, const char *bus_name, const char *method,
                        GVariant *parameters, GError **error) {
  struct Result {
    bool done = false;
    GVariant *reply = nullptr;
    GError *error = nullptr;
  } result;
  g_dbus_connection_call(
      connection, bus_name, "/com/core/qx", "com.halvern.QXCore.dbus", method, parameters, nullptr,
      G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
      [](GObject *source, GAsyncResult *res, gpointer data) {
        auto *r = static_cast<Result *>(data);
        r->reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), res, &r->error);
        r->done = true;
      },
      &result);
  EXPECT_TRUE(pump_until([&] { return result.done; })) << method;
  // Hands the error to the caller, or frees it if the caller passed NULL.
  if (result.error != nullptr) g_propagate_error(error, result.error);
  return result.reply;
}

}  // namespace qxtest
