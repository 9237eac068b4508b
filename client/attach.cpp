// The bus thread, attach and detach.
//
// The bus thread cycles: create the proxy, connect every handler to it,
// publish it in Proxy_qx, run a main loop on the global default context
// until kiv_detach_dbus quits it, release loop and proxy, and start again.
// It ends only when proxy creation fails.
//
// What a host may ask for instead: a main context of the bus thread's own
// (kiv_use_private_context), a request timeout on every proxy
// (kiv_set_request_timeout), and a bus thread that outlives the bus
// (kiv_set_survive_bus_loss): a connection of each pass's own, a pass that
// ends when it closes, and retries with a bounded backoff.
//
// The handlers are connected before the proxy is published, so once
// kiv_attach_dbus has returned 0 every signal the service emits reaches the
// callbacks registered before the attach, even when the host itself
// iterates the default main context.
#include "attach.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "kiv.h"
#include "presence.h"
#include "registry.h"

std::atomic<QXCoreDbus *> Proxy_qx{nullptr};
std::atomic<int32_t> kiv_thread_flag{0};

extern "C" {
GMainLoop *loop = nullptr;
}

namespace {

constexpr const char *kBusName = "com.core.qx";
constexpr const char *kObjectPath = "/com/core/qx";
constexpr useconds_t kPollStep = 10000;  // 10 ms
// Retries after a lost bus: the first soon, then doubling up to a bound.
constexpr useconds_t kFirstRetry = 50000;  // 50 ms
constexpr useconds_t kMaxRetry = 2000000;  // 2 s

// Guards taking a reference on Proxy_qx or loop against the bus thread
// clearing them. Held only for a pointer swap plus a reference count step.
GMutex swap_lock;

// Serialises kiv_attach_dbus calls, so two of them never start two bus
// threads.
GMutex attach_lock;

// True from the start of a bus thread until its very last action.
std::atomic<bool> bus_thread_alive{false};

// The host's choices; each bus thread (context, survival) or pass (timeout)
// reads them when it starts.
std::atomic<bool> private_context_wanted{false};
std::atomic<bool> survive_bus_loss_wanted{false};
std::atomic<bool> request_timeout_set{false};
std::atomic<int32_t> request_timeout_msec{-1};

// True while a bus thread that outlives the bus has lost it and retries.
std::atomic<bool> reconnecting{false};

// True in a child forked while a bus thread was alive: GLib's D-Bus state
// (the connections, their worker thread) did not survive the fork.
std::atomic<bool> forked_child{false};

void on_fork_child() {
  if (bus_thread_alive.load()) forked_child.store(true);
}

enum class PassEnd { Detached, BusLost, NoProxy };

// `loop` is an exported plain pointer (the host may read it): every access
// of the library goes through an atomic view of it.
std::atomic_ref<GMainLoop *> loop_ref() { return std::atomic_ref<GMainLoop *>(loop); }

void publish_proxy(QXCoreDbus *proxy) {
  g_mutex_lock(&swap_lock);
  Proxy_qx.store(proxy);
  g_mutex_unlock(&swap_lock);
}

void publish_loop(GMainLoop *main_loop) {
  g_mutex_lock(&swap_lock);
  loop_ref().store(main_loop);
  g_mutex_unlock(&swap_lock);
}

// Clears the variable first, then drops the bus thread's reference: a
// reader either took its own reference before, or sees NULL.
void release_loop() {
  g_mutex_lock(&swap_lock);
  GMainLoop *main_loop = loop_ref().exchange(nullptr);
  g_mutex_unlock(&swap_lock);
  if (main_loop != nullptr) g_main_loop_unref(main_loop);
}

// A request may still hold the proxy: the library's handlers leave it
// first, so that no signal reaches a callback of a finished pass.
void release_proxy() {
  g_mutex_lock(&swap_lock);
  QXCoreDbus *proxy = Proxy_qx.exchange(nullptr);
  g_mutex_unlock(&swap_lock);
  if (proxy == nullptr) return;
  disconnect_all_signals(proxy);
  g_object_unref(proxy);
}

void apply_request_timeout(QXCoreDbus *proxy) {
  if (request_timeout_set.load())
    g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(proxy), request_timeout_msec.load());
}

// A message-bus connection of the pass's own, which does not end the
// process when it closes.
GDBusConnection *open_own_connection() {
  gchar *address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (address == nullptr) return nullptr;
  GDBusConnection *connection = g_dbus_connection_new_for_address_sync(
      address,
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, nullptr);
  g_free(address);
  if (connection != nullptr) g_dbus_connection_set_exit_on_close(connection, FALSE);
  return connection;
}

QXCoreDbus *create_proxy(bool own_connection) {
  if (!own_connection)
    return qxcore_dbus_proxy_new_for_bus_sync(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE, kBusName,
                                              kObjectPath, nullptr, nullptr);
  GDBusConnection *connection = open_own_connection();
  if (connection == nullptr) return nullptr;
  QXCoreDbus *proxy = qxcore_dbus_proxy_new_sync(connection, G_DBUS_PROXY_FLAGS_NONE, kBusName,
                                                 kObjectPath, nullptr, nullptr);
  g_object_unref(connection);
  return proxy;
}

void on_connection_closed(GDBusConnection *, gboolean, GError *, gpointer main_loop) {
  g_main_loop_quit(static_cast<GMainLoop *>(main_loop));
}

void fail_attachment() {
  // Written before the flag is set, so an attach that sees the failure
  // finds the text already in the stdout buffer.
  printf("Proxy_qx == NULL ");
  kiv_thread_flag.store(1);
}

// One cycle on `context` (NULL: the global default context). With
// `survive`, the pass has a connection of its own and ends when it closes.
PassEnd run_one_attachment(GMainContext *context, bool survive) {
  QXCoreDbus *proxy = create_proxy(survive);
  if (proxy == nullptr) return PassEnd::NoProxy;
  apply_request_timeout(proxy);
  connect_all_signals(proxy);
  publish_proxy(proxy);
  reconnecting.store(false);
  // Again: a timeout set while the proxy was not yet published.
  apply_request_timeout(proxy);

  GDBusConnection *connection = g_dbus_proxy_get_connection(G_DBUS_PROXY(proxy));
  PresenceWatch presence;
  presence.start(connection, current_service_status_cb(), survive);

  GMainLoop *main_loop = g_main_loop_new(context, FALSE);
  gulong closed_id = 0;
  if (survive)
    closed_id = g_signal_connect(connection, "closed", G_CALLBACK(on_connection_closed), main_loop);
  publish_loop(main_loop);
  // A connection that closed before its handler was connected is not waited for.
  if (!(survive && g_dbus_connection_is_closed(connection))) g_main_loop_run(main_loop);

  const bool lost = survive && g_dbus_connection_is_closed(connection);
  if (closed_id != 0) g_signal_handler_disconnect(connection, closed_id);
  // Once the host hears "absent", requests and attach already fail at once.
  if (lost) reconnecting.store(true);
  release_loop();
  release_proxy();
  presence.stop(lost);  // the watch holds its own reference on the connection
  return lost ? PassEnd::BusLost : PassEnd::Detached;
}

bool start_bus_thread() {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  // Nobody joins the bus thread.
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  bool started = pthread_create(&thread, &attr, dbus_thread, nullptr) == 0;
  pthread_attr_destroy(&attr);
  return started;
}

// Waits until the bus thread has created a proxy or failed; 0 or -1. A bus
// thread that has lost its bus gives -1 at once (it keeps retrying).
int wait_for_outcome() {
  for (;;) {
    if (kiv_thread_flag.load() != 0) return -1;
    if (Proxy_qx.load() != nullptr) return 0;
    if (reconnecting.load()) return -1;
    usleep(kPollStep);
  }
}

}  // namespace

bool in_forked_child() { return forked_child.load(); }

QXCoreDbus *proxy_acquire() {
  // The lock may have been held by another thread at the fork.
  if (in_forked_child()) return nullptr;
  g_mutex_lock(&swap_lock);
  QXCoreDbus *proxy = Proxy_qx.load();
  if (proxy != nullptr) g_object_ref(proxy);
  g_mutex_unlock(&swap_lock);
  return proxy;
}

GMainLoop *loop_acquire() {
  if (in_forked_child()) return nullptr;
  g_mutex_lock(&swap_lock);
  GMainLoop *main_loop = loop_ref().load();
  if (main_loop != nullptr) g_main_loop_ref(main_loop);
  g_mutex_unlock(&swap_lock);
  return main_loop;
}

void with_current_proxy(void (*fn)(QXCoreDbus *, gpointer), gpointer data) {
  if (in_forked_child()) return;
  g_mutex_lock(&swap_lock);
  if (QXCoreDbus *proxy = Proxy_qx.load()) fn(proxy, data);
  g_mutex_unlock(&swap_lock);
}

void *dbus_thread(void *) {
  const bool survive = survive_bus_loss_wanted.load();
  // A private context is the thread-default one for the thread's whole
  // life: every proxy, subscription and watch of every pass is bound to it.
  GMainContext *context = private_context_wanted.load() ? g_main_context_new() : nullptr;
  if (context != nullptr) g_main_context_push_thread_default(context);

  useconds_t retry = 0;  // 0: no bus lost since the last pass that had one
  while (kiv_thread_flag.load() == 0) {
    switch (run_one_attachment(context, survive)) {
      case PassEnd::Detached: retry = 0; break;
      case PassEnd::BusLost:
        retry = kFirstRetry;
        usleep(retry);
        break;
      case PassEnd::NoProxy:
        if (retry == 0) {
          fail_attachment();
        } else {
          retry = std::min(retry * 2, kMaxRetry);
          usleep(retry);
        }
        break;
    }
  }

  if (context != nullptr) {
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }
  bus_thread_alive.store(false);
  return nullptr;
}

extern "C" {

int kiv_attach_dbus(void) {
  // GLib's D-Bus machinery of the parent did not survive the fork.
  if (in_forked_child()) return -1;
  g_mutex_lock(&attach_lock);
  static bool fork_handler_installed = false;
  if (!fork_handler_installed)
    fork_handler_installed = pthread_atfork(nullptr, nullptr, on_fork_child) == 0;
  int result;
  if (bus_thread_alive.load() && kiv_thread_flag.load() == 0) {
    // A bus thread is attached or connecting: never start a second one.
    result = wait_for_outcome();
  } else {
    // A failed bus thread may still be ending: let it end before the flag
    // is cleared, so clearing it cannot revive that thread.
    while (bus_thread_alive.load()) usleep(kPollStep);
    kiv_thread_flag.store(0);
    bus_thread_alive.store(true);
    if (start_bus_thread()) {
      result = wait_for_outcome();
    } else {
      bus_thread_alive.store(false);
      result = -1;
    }
  }
  g_mutex_unlock(&attach_lock);
  return result;
}

int kiv_detach_dbus(void) {
  // Quits a loop that is still alive; a loop that has not started running
  // yet forgets the quit when it starts (the attachment then stays).
  if (GMainLoop *main_loop = loop_acquire()) {
    g_main_loop_quit(main_loop);
    g_main_loop_unref(main_loop);
  }
  return 0;
}

int kiv_use_private_context(int enable) {
  private_context_wanted.store(enable != 0);
  return 0;
}

int kiv_set_survive_bus_loss(int enable) {
  survive_bus_loss_wanted.store(enable != 0);
  return 0;
}

int kiv_set_request_timeout(int32_t msec) {
  if (msec == 0 || msec < -1) return -1;
  request_timeout_msec.store(msec);
  request_timeout_set.store(true);
  ProxyRef proxy;
  if (proxy) apply_request_timeout(proxy.get());
  return 0;
}

}  // extern "C"
