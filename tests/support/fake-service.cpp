/*
 * Runs a D-Bus service on its own thread, with its own main context and connection, so a test can
 * make blocking calls to it from another thread. Each incoming method call goes through one
 * generic closure to a handler that records it and answers with a configured result or error. The
 * test thread and the service thread share the records and settings under one mutex, and a
 * condition variable announces both readiness and new calls. Construction returns only when the
 * loop is running; destruction quits the loop and joins the thread.
 */
#include "fake-service.h"

#include <gtest/gtest.h>

#include <atomic>

#include "bus-name.h"
#include "private-bus.h"

namespace qxtest {

namespace {

// Every "handle-..." signal gets this one closure: it sees the GValues
// of any method, so the fake service needs no per-method code.
struct HandlerClosure {
  // Must stay the first member: GLib allocates and passes this struct as a plain GClosure, and
  // marshal_handle casts the pointer back.
  GClosure closure;
  FakeService *service;
};

}  // namespace

// Reached through marshal_handle for every method. The call is recorded before the reply is sent,
// so a client that has its reply can already find the call in calls().
gboolean FakeService::handle(GDBusMethodInvocation *invocation) {
  FakeService *self = this;
  const char *method = g_dbus_method_invocation_get_method_name(invocation);
  GVariant *params = g_dbus_method_invocation_get_parameters(invocation);
  gchar *text = g_variant_print(params, TRUE);
  bool replies_result = false;
  const GDBusMethodInfo *info = g_dbus_method_invocation_get_method_info(invocation);
  // A method that declares an out argument is answered with "(i)", holding 0 unless set_result()
  // gave another code; one without gets the empty tuple.
  if (info != nullptr && info->out_args != nullptr && info->out_args[0] != nullptr)
    replies_result = true;
  int code = 0;
  bool error = false;
  {
    std::lock_guard<std::mutex> lock(self->mutex_);
    // The extra reference keeps the parameters alive after the invocation is finished;
    // clear_calls() or the destructor drops it.
    self->calls_.push_back({method, text, g_variant_ref(params)});
    auto r = self->results_.find(method);
    if (r != self->results_.end()) code = r->second;
    error = self->errors_.count(method) != 0;
  }
  g_free(text);
  self->changed_.notify_all();
  // A configured error wins over a configured result. Each branch consumes the invocation, so
  // exactly one of them may run.
  if (error)
    g_dbus_method_invocation_return_dbus_error(invocation, "com.core.qx.Error.Failed",
                                               "configured to fail");
  else if (replies_result)
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(i)", code));
  else
    g_dbus_method_invocation_return_value(invocation, g_variant_new("()"));
  return TRUE;
}

static void marshal_handle(GClosure *closure, GValue *return_value, guint n_param_values,
                           const GValue *param_values, gpointer, gpointer) {
  auto *hc = reinterpret_cast<HandlerClosure *>(closure);
  // Value 0 is the skeleton that emitted the signal and value 1 the invocation; the unpacked
  // method arguments that follow are not needed, as handle() reads them from the invocation.
  auto *invocation = static_cast<GDBusMethodInvocation *>(g_value_get_object(&param_values[1]));
  g_value_set_boolean(return_value, hc->service->handle(invocation));
}

FakeService::FakeService(const std::string &address, bool own_name)
    : address_(address.empty() ? shared_bus().address() : address), own_name_(own_name) {
  thread_ = std::thread([this] { thread_main(); });
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return ready_; });
}

void FakeService::thread_main() {
  context_ = g_main_context_new();
  // Must come before the connection and the export: GDBus delivers to the context that is the
  // thread default at that time, and this thread iterates only this one.
  g_main_context_push_thread_default(context_);
  loop_ = g_main_loop_new(context_, FALSE);

  GError *error = nullptr;
  connection_ = g_dbus_connection_new_for_address_sync(
      address_.c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  // A failed connection is reported but does not end the thread: the loop still starts, otherwise
  // the constructor would wait forever for ready_.
  if (connection_ == nullptr) {
    ADD_FAILURE() << "fake service cannot connect: " << error->message;
    g_clear_error(&error);
  } else {
    skeleton_ = qxcore_dbus_skeleton_new();
    GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
    for (guint i = 0; info->methods[i] != nullptr; ++i) {
      gchar *signal = g_strconcat("handle-", info->methods[i]->name, nullptr);
      // A method named a_b is thus connected as "handle-a-b".
      g_strdelimit(signal, "_", '-');
      GClosure *c = g_closure_new_simple(sizeof(HandlerClosure), nullptr);
      reinterpret_cast<HandlerClosure *>(c)->service = this;
      g_closure_set_marshal(c, marshal_handle);
      // The connection takes over the new closure's floating reference, so there is nothing to
      // unref here.
      g_signal_connect_closure(skeleton_, signal, c, FALSE);
      g_free(signal);
    }
    if (!g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(skeleton_), connection_,
                                          "/com/core/qx", &error)) {
      ADD_FAILURE() << "export failed: " << error->message;
      g_clear_error(&error);
    }
    // The name is requested after the export, so a client that sees it appear can call the object
    // at once.
    if (own_name_) {
      if (!qxtest::request_bus_name(connection_, QXCORE_DBUS_BUS_NAME))
        ADD_FAILURE() << "fake service did not become primary owner";
    }
  }
  // Ready only once the loop runs, so that a quit from the destructor is
  // never lost before the loop starts.
  GSource *started = g_idle_source_new();
  g_source_set_callback(
      started,
      [](gpointer data) -> gboolean {
        auto *self = static_cast<FakeService *>(data);
        {
          std::lock_guard<std::mutex> lock(self->mutex_);
          self->ready_ = true;
        }
        self->changed_.notify_all();
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
  g_source_attach(started, context_);
  g_source_unref(started);
  g_main_loop_run(loop_);

  if (connection_ != nullptr && own_name_) {
    // Give the name back before closing, so that the next service of the
    // same test binary can own it at once.
    GVariant *r = g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "ReleaseName", g_variant_new("(s)", "com.core.qx"), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (r != nullptr) g_variant_unref(r);
  }
  if (skeleton_ != nullptr) {
    g_dbus_interface_skeleton_unexport(G_DBUS_INTERFACE_SKELETON(skeleton_));
    g_object_unref(skeleton_);
  }
  if (connection_ != nullptr) {
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
  }
  // Let pending idle callbacks of the closed connection run before the
  // context goes away.
  while (g_main_context_iteration(context_, FALSE)) {
  }
  g_main_loop_unref(loop_);
  g_main_context_pop_thread_default(context_);
  g_main_context_unref(context_);
}

FakeService::~FakeService() {
  g_main_loop_quit(loop_);
  // Once the thread has ended nobody else touches calls_, so the references are dropped without
  // the lock.
  thread_.join();
  for (auto &c : calls_) g_variant_unref(c.params);
}

void FakeService::set_result(const std::string &method, int code) {
  std::lock_guard<std::mutex> lock(mutex_);
  results_[method] = code;
}

void FakeService::set_error(const std::string &method) {
  std::lock_guard<std::mutex> lock(mutex_);
  errors_[method] = true;
}

// Runs fn on the service thread and blocks until it has returned, which is why the job can live on
// the caller's stack. mutex_ is not held meanwhile, so fn may use the setters. Called from the
// service thread itself, GLib runs the job directly and the wait below finds done already set.
void FakeService::invoke(const std::function<void()> &fn) {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  struct Job {
    const std::function<void()> *fn;
    std::mutex *m;
    std::condition_variable *cv;
    bool *done;
    // GLib hands the job to the service thread with its own (uninstrumented)
    // locking, which ThreadSanitizer cannot see; this release/acquire pair
    // states the ordering in a way it can.
    std::atomic<bool> published{false};
  } job{&fn, &m, &cv, &done};
  job.published.store(true, std::memory_order_release);
  g_main_context_invoke(
      context_,
      [](gpointer p) -> gboolean {
        auto *j = static_cast<Job *>(p);
        (void)j->published.load(std::memory_order_acquire);
        (*j->fn)();
        std::lock_guard<std::mutex> lock(*j->m);
        *j->done = true;
        // Notified with the lock still held: the caller cannot wake, return and destroy cv while
        // this call is using it.
        j->cv->notify_all();
        return G_SOURCE_REMOVE;
      },
      &job);
  std::unique_lock<std::mutex> lock(m);
  cv.wait(lock, [&] { return done; });
}

// Use the returned params before clear_calls() or the destructor releases the recorded references.
std::vector<RecordedCall> FakeService::calls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

// Counts the calls recorded since the last clear_calls(), not new ones: with two already there, n
// = 2 returns true at once. A time-out gives false.
bool FakeService::wait_for_calls(size_t n, int timeout_ms) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                           [&] { return calls_.size() >= n; });
}

void FakeService::clear_calls() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto &c : calls_) g_variant_unref(c.params);
  calls_.clear();
}

}  // namespace qxtest
