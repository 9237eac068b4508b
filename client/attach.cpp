// The bus thread, attach, detach and shutdown.
//
// One attachment record holds the whole state under one lock: where the
// attachment stands (idle, connecting, attached, reconnecting, failed,
// forked), the bus thread, the host's options; its one condition is
// signalled on every change. The exported Proxy_qx, kiv_thread_flag and
// loop mirror it, written under the same lock.
//
// The bus thread cycles: create the proxy, connect every handler to it,
// publish it in Proxy_qx, run a main loop until kiv_detach_dbus quits it,
// release loop and proxy, and start again. It ends when proxy creation
// fails, or when kiv_shutdown ends it.
//
// What a host may ask for instead: a main context of the bus thread's own
// (kiv_use_private_context), a request timeout on every proxy and a bounded
// attach (kiv_set_request_timeout), a bus thread that outlives the bus
// (kiv_set_survive_bus_loss): a connection of each pass's own (BusWatch), a
// pass that ends when it closes, and retries with a bounded backoff for as
// long as no bus can be reached, from the first attach on; and a bus of its
// choice (kiv_set_bus_address), also on a connection of each pass's own.
//
// kiv_shutdown never waits for the service: it cancels the blocking
// requests in flight (each passes the bus thread's request cancellable),
// waits for them to let go of the proxy, so that the bus thread drops the
// last reference on its own context, and then ends the bus thread.
//
// The handlers are connected before the proxy is published, so once
// kiv_attach_dbus has returned 0 every signal the service emits reaches the
// callbacks registered before the attach, even when the host itself
// iterates the default main context.
#include "attach.h"

#include <errno.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

#include "async-requests.h"
#include "bus-watch.h"
#include "kiv.h"
#include "last-error.h"
#include "log.h"
#include "presence.h"
#include "registry.h"
#include "reply-filter.h"

/**
 * SECTION:kiv-attach
 * @title: Attachment
 * @short_description: connecting to the core service and the library's bus thread
 * @include: kiv.h
 *
 * The kiv_ API talks to the core service `com.core.qx` at `/com/core/qx` on the session
 * bus (found through `DBUS_SESSION_BUS_ADDRESS`, or the bus that kiv_set_bus_address()
 * chose). All state is process-wide: no handle
 * crosses the API, and every function may be called from any thread.
 *
 * A host registers its callbacks with the `kiv_reg_` functions, then calls
 * kiv_attach_dbus(). That starts the library's <emphasis>bus thread</emphasis>, which creates the
 * one client proxy of the process, wires every signal of the service to its handler with the
 * callbacks registered at that moment, and runs a #GMainLoop on GLib's global default main
 * context (or on a context of its own, see kiv_use_private_context()). Every callback runs
 * on that thread, one event at a time: a callback that blocks (a slow request, a sleep, a
 * lock held elsewhere) holds back every later event, so keep callbacks short and hand work
 * to threads of the host's own, as the examples do.
 *
 * On the global default main context, the library's signals are dispatched by whichever
 * thread iterates that context: normally the bus thread, but a host thread that iterates it
 * too (a #GMainLoop on the default context, `g_main_context_iteration (NULL, ...)`) may get
 * the callbacks instead, and the host's own idle and timeout sources may run on the bus
 * thread. A host that needs the default context for itself (GApplication, GtkApplication,
 * Qt's GLib event dispatcher) cannot acquire it while the bus thread holds it: such a host
 * gives the bus thread a context of its own (kiv_use_private_context()).
 *
 * Register the callbacks before kiv_attach_dbus(): they are wired when the bus thread
 * connects. kiv_detach_dbus() quits that loop; the bus thread then releases loop and proxy
 * and connects afresh at once, so a detach acts as a reconnect that also picks up callbacks
 * registered since. The handlers of the earlier connection are disconnected from it first,
 * so a callback of an earlier pass is never called again, even while a request still waits
 * on it. The bus thread ends only when creating a proxy fails, or when
 * kiv_shutdown() ends it; the library does nothing at unload or process exit, so unless the
 * host calls kiv_shutdown(), whatever a callback touches must outlive `main`.
 *
 * The library writes trace lines (`[QXCore][time:...]`) on standard output; the bus
 * thread's failure text is "Proxy_qx == NULL ". With `QXCORE_TRACE=off` in the environment
 * it writes neither. Its only other output is D-Bus traffic.
 *
 * When no session bus is reachable, kiv_attach_dbus() returns -1, writes that failure text,
 * and kiv_last_error_text() says "no bus: " and GLib's reason; every request returns -1
 * without sending anything and no callback is called. Calling kiv_attach_dbus() again later
 * retries. When the bus is there but no core service owns `com.core.qx`, attaching succeeds,
 * requests return -1 until a service appears, and events flow as soon as it does.
 *
 * ## After a fork ##
 *
 * GLib's D-Bus machinery (the connections and their worker thread) does not survive
 * `fork()`. In a child forked from a process whose bus thread was running, and that has not
 * called exec, kiv_attach_dbus() and every request return -1 at once (reason
 * %KIV_ERROR_FORKED), kiv_detach_dbus() does nothing, and no callback is called. The parent
 * is unaffected. A child that needs the core service execs a program that attaches itself.
 *
 * The library exports a global variable named `loop` (the bus thread's #GMainLoop, see
 * #loop). A host that defines a global of its own named `loop` gets one object for both,
 * which the bus thread then writes: make such a variable `static`, or rename it.
 */

/**
 * SECTION:kiv-host
 * @title: Host integration
 * @short_description: opt-in settings for hosts with a main loop of their own
 * @include: kiv.h
 *
 * Without these calls the library behaves as the other sections describe. A host that
 * runs its own main loop on the global default main context (GApplication, Qt, GTK)
 * gives the bus thread a context of its own with kiv_use_private_context(); a host that
 * must not block for GLib's 25 s sets kiv_set_request_timeout(); kiv_last_error() and the
 * functions beside it tell why the calling thread's last request returned -1;
 * kiv_reg_service_status_cb() reports whether a service owns `com.core.qx`; and
 * kiv_set_survive_bus_loss() keeps the process and the attachment alive across a
 * restart of the session bus.
 *
 * ## When the session bus goes away ##
 *
 * If the session bus itself goes away while attached, GLib's shared session connection
 * (which the library uses, as does any GLib code in the process) ends the process with
 * SIGTERM, GLib's default for that connection. An application that must outlive a bus
 * restart turns that off on the shared connection after attaching
 * (`g_dbus_connection_set_exit_on_close (g_bus_get_sync (G_BUS_TYPE_SESSION, NULL, NULL),
 * FALSE)`, and again after a kiv_detach_dbus(), which opens a fresh connection). Even then
 * the library keeps its dead proxy until the host detaches; kiv_set_survive_bus_loss()
 * makes the library notice the loss and reattach by itself.
 */

std::atomic<QXCoreDbus *> Proxy_qx{nullptr};
std::atomic<int32_t> kiv_thread_flag{0};

extern "C" {
GMainLoop *loop = nullptr;
}

namespace {

constexpr const char *kBusName = QXCORE_DBUS_BUS_NAME;
constexpr const char *kObjectPath = QXCORE_DBUS_OBJECT_PATH;
constexpr useconds_t kPollStep = 10000;  // 10 ms
// Retries while no bus can be reached: the first soon, then doubling up to
// a bound.
constexpr int32_t kFirstRetryMsec = 50;
constexpr int32_t kMaxRetryMsec = 2000;
// How long kiv_shutdown waits for the bus thread to end, and how often it
// repeats its quit meanwhile (a loop quit before it runs forgets the quit).
constexpr int32_t kShutdownBoundMsec = 5000;
constexpr int32_t kShutdownStepMsec = 10;

enum class State { kIdle, kConnecting, kAttached, kReconnecting, kFailed, kForked };

// The host's choices. A bus thread reads them once, when it starts; the
// request timeout also applies to the published proxy as it is set, and
// to each proxy as it is published.
struct HostOptions {
  bool private_context = false;
  bool survive_bus_loss = false;
  bool request_timeout_set = false;
  int32_t request_timeout_msec = -1;
  gchar *bus_address = nullptr;  // NULL: the session bus of the environment
};

// Why the last pass made no proxy, for the attach that reports it.
struct Failure {
  kiv_error code = KIV_ERROR_NONE;
  char text[200] = "";
};

// POSIX rather than GLib's lock and condition: the thread sanitizer sees
// them, and the condition waits on the monotonic clock.
struct Attachment {
  pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t changed;  // broadcast on every change below
  State state = State::kIdle;
  HostOptions options;
  bool thread_exists = false;   // from its start until it is joined
  bool thread_running = false;  // until its last action
  pthread_t thread{};
  bool stopping = false;                // kiv_shutdown ends the bus thread
  GCancellable *cancellable = nullptr;  // the bus thread's proxy creation
  GCancellable *requests = nullptr;     // the blocking requests of this bus thread
  int requests_in_flight = 0;           // requests holding a proxy reference
  Failure failure;                      // of the last pass that made no proxy
  bool fork_handler_installed = false;
};

Attachment att;

void init_condition() {
  pthread_condattr_t attr;
  pthread_condattr_init(&attr);
  pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
  pthread_cond_init(&att.changed, &attr);
  pthread_condattr_destroy(&attr);
}

void lock() {
  static pthread_once_t condition_ready = PTHREAD_ONCE_INIT;
  pthread_once(&condition_ready, init_condition);
  pthread_mutex_lock(&att.lock);
}
void unlock() { pthread_mutex_unlock(&att.lock); }

// The monotonic time `msec` from now. In 32-bit arithmetic: a 64-bit
// division would pull in libgcc_s on 32-bit ARM.
timespec deadline_in(int32_t msec) {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  t.tv_sec += msec / 1000;
  long nsec = t.tv_nsec + long(msec % 1000) * 1000000L;
  if (nsec >= 1000000000L) {
    nsec -= 1000000000L;
    ++t.tv_sec;
  }
  t.tv_nsec = nsec;
  return t;
}

bool has_passed(const timespec &deadline) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec > deadline.tv_sec ||
         (now.tv_sec == deadline.tv_sec && now.tv_nsec >= deadline.tv_nsec);
}

// Under the lock: waits for a change, until `deadline` (NULL: none). False
// once the deadline has passed.
bool wait_for_change(const timespec *deadline) {
  if (deadline == nullptr) {
    pthread_cond_wait(&att.changed, &att.lock);
    return true;
  }
  return pthread_cond_timedwait(&att.changed, &att.lock, deadline) != ETIMEDOUT;
}

class Locked {
 public:
  Locked() { lock(); }
  ~Locked() { unlock(); }
  Locked(const Locked &) = delete;
  Locked &operator=(const Locked &) = delete;
};

// Under the lock.
void set_state(State state) {
  att.state = state;
  kiv_thread_flag.store(state == State::kFailed ? 1 : 0);
  pthread_cond_broadcast(&att.changed);
}

// `loop` is an exported plain pointer (the host may read it): every access
// of the library goes through an atomic view of it.
std::atomic_ref<GMainLoop *> loop_ref() { return std::atomic_ref<GMainLoop *>(loop); }

// GLib's D-Bus state (the connections, their worker thread) does not
// survive a fork: a child of a process with a bus thread attaches to
// nothing. The lock is held across the fork, so the child's copy is sound.
void before_fork() { lock(); }
void after_fork_in_parent() { unlock(); }
void after_fork_in_child() {
  if (att.thread_running) att.state = State::kForked;
  unlock();
}

// Under the lock: the host's request timeout on `proxy`, if one is set.
// Applied under the lock that publishes the proxy and records the timeout,
// so each proxy takes a timeout once, in the order they were set, and
// never misses one set before it was published.
void apply_request_timeout(QXCoreDbus *proxy) {
  if (att.options.request_timeout_set)
    g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(proxy), att.options.request_timeout_msec);
}

// What one bus thread keeps across its passes.
struct BusThread {
  HostOptions options;                  // as the host had set them at the start (own address copy)
  GMainContext *context = nullptr;      // private context, or NULL: the global default
  GCancellable *cancellable = nullptr;  // cancelled by kiv_shutdown; NULL by default
  PresenceWatch presence;
  bool fresh_presence = true;  // the next pass reports the state afresh
};

enum class PassEnd { kDetached, kBusLost, kNoProxy, kStopped };

// Records why a pass made no proxy: "no bus" (no connection) or "no
// proxy" (the proxy's set-up failed), with GLib's message.
void record_failure(kiv_error code, const char *what, GError *error) {
  Locked locked;
  att.failure.code = code;
  g_snprintf(att.failure.text, sizeof att.failure.text, "%s: %s", what,
             error != nullptr ? error->message : "unknown");
  g_clear_error(&error);
}

// The pass's connection: GLib's shared session connection by default; in
// survive mode or on a bus of the host's choice, one of the pass's own.
GDBusConnection *open_connection(BusThread &bus, BusWatch &own, GError **error) {
  if (!bus.options.survive_bus_loss && bus.options.bus_address == nullptr)
    return g_bus_get_sync(G_BUS_TYPE_SESSION, bus.cancellable, error);
  GDBusConnection *connection = own.open(bus.options.bus_address, bus.cancellable, error);
  return connection != nullptr ? G_DBUS_CONNECTION(g_object_ref(connection)) : nullptr;
}

// The replies on the connection are judged before the proxy's first call.
QXCoreDbus *create_proxy(BusThread &bus, BusWatch &own, ReplyFilter &replies) {
  GError *error = nullptr;
  GDBusConnection *connection = open_connection(bus, own, &error);
  if (connection == nullptr) {
    record_failure(KIV_ERROR_NOT_ATTACHED, "no bus", error);
    return nullptr;
  }
  replies.watch(connection);
  QXCoreDbus *proxy = qxcore_dbus_proxy_new_sync(connection, G_DBUS_PROXY_FLAGS_NONE, kBusName,
                                                 kObjectPath, bus.cancellable, &error);
  g_object_unref(connection);
  if (proxy == nullptr) record_failure(KIV_ERROR_NOT_ATTACHED, "no proxy", error);
  return proxy;
}

// Publishes the wired proxy with the request timeout set by now; false
// (nothing published) once kiv_shutdown has begun.
bool publish_proxy(QXCoreDbus *proxy) {
  Locked locked;
  if (att.stopping) return false;
  apply_request_timeout(proxy);
  att.failure = Failure();
  Proxy_qx.store(proxy);
  set_state(State::kAttached);
  return true;
}

// Publishes the loop; false when it is not to run: kiv_shutdown has begun.
bool publish_loop(GMainLoop *main_loop) {
  Locked locked;
  if (att.stopping) return false;
  loop_ref().store(main_loop);
  return true;
}

// Clears loop and proxy, and says what comes next. A reader either took its
// own reference before, or sees NULL.
void unpublish(bool lost) {
  Locked locked;
  loop_ref().store(nullptr);
  Proxy_qx.store(nullptr);
  // Once the host hears "absent", requests and attach already fail at once.
  if (!att.stopping) set_state(lost ? State::kReconnecting : State::kConnecting);
}

// A request may still hold the proxy: the library's handlers leave it
// first, so that no signal reaches a callback of a finished pass.
void release_proxy(QXCoreDbus *proxy) {
  disconnect_all_signals(proxy);
  g_object_unref(proxy);
}

// One cycle on the bus thread's context. In survive mode the pass has a
// connection of its own and ends when it closes.
PassEnd run_one_attachment(BusThread &bus) {
  const bool survive = bus.options.survive_bus_loss;
  BusWatch own;
  ReplyFilter replies;  // until the pass lets the connection go
  QXCoreDbus *proxy = create_proxy(bus, own, replies);
  if (proxy == nullptr) {
    own.release(bus.context);
    return PassEnd::kNoProxy;
  }
  connect_all_signals(proxy);
  if (!publish_proxy(proxy)) {
    release_proxy(proxy);
    own.release(bus.context);
    return PassEnd::kStopped;
  }

  GDBusConnection *connection = g_dbus_proxy_get_connection(G_DBUS_PROXY(proxy));
  bus.presence.start(connection, current_service_status_cb(), bus.fresh_presence, survive);

  GMainLoop *main_loop = g_main_loop_new(bus.context, FALSE);
  bool run = publish_loop(main_loop);
  if (survive && !own.quit_on_close(main_loop)) run = false;
  if (run) g_main_loop_run(main_loop);

  // Only survive mode reconnects; without it a closed connection of the
  // host's bus is a pass that ends by a detach, as on the session bus.
  const bool lost = survive && own.lost();
  unpublish(lost);
  g_main_loop_unref(main_loop);
  release_proxy(proxy);
  bus.presence.stop(lost);  // the watch holds its own reference on the connection
  own.release(bus.context);
  drain_context(bus.context);
  return lost ? PassEnd::kBusLost : PassEnd::kDetached;
}

void fail_attachment() {
  // Written before the state changes, so an attach that sees the failure
  // finds the text already in the stdout buffer. Without a tag LOG writes
  // the text as it is (and nothing with QXCORE_TRACE=off).
  LOG(kLogLevel, nullptr, "Proxy_qx == NULL ");
  Locked locked;
  if (!att.stopping) set_state(State::kFailed);
}

bool stopping() {
  Locked locked;
  return att.stopping;
}

// Sleeps `span` unless kiv_shutdown wakes it; false when it did.
bool sleep_unless_stopping(int32_t msec) {
  Locked locked;
  const timespec deadline = deadline_in(msec);
  while (!att.stopping)
    if (!wait_for_change(&deadline)) break;
  return !att.stopping;
}

// The passes of one bus thread until it fails or is stopped.
void run_passes(BusThread &bus) {
  int32_t retry = 0;
  for (;;) {
    const PassEnd end = run_one_attachment(bus);
    // A pass that kiv_shutdown ended (its proxy creation cancelled, or its
    // loop quit) is no failure.
    if (end == PassEnd::kStopped || stopping()) return;
    if (end == PassEnd::kDetached) {
      bus.fresh_presence = true;
      retry = 0;
      continue;
    }
    if (end == PassEnd::kNoProxy && !bus.options.survive_bus_loss) {
      fail_attachment();
      return;
    }
    // Survive mode: no bus now, whether it went away, is not up yet at boot
    // or could not be reached right after a detach. Report it and retry.
    if (end == PassEnd::kNoProxy) {
      {
        Locked locked;
        if (!att.stopping) set_state(State::kReconnecting);
      }
      bus.presence.bus_unreachable(current_service_status_cb());
      retry = retry == 0 ? kFirstRetryMsec : std::min(retry * 2, kMaxRetryMsec);
    } else {
      retry = kFirstRetryMsec;
    }
    bus.fresh_presence = false;
    if (!sleep_unless_stopping(retry)) return;
  }
}

bool start_bus_thread() {
  // Only the opt-in modes, where a hanging bus is expected, can have their
  // proxy creation cancelled by kiv_shutdown; the default passes none.
  const HostOptions &options = att.options;
  if (options.request_timeout_set || options.survive_bus_loss)
    att.cancellable = g_cancellable_new();
  att.requests = g_cancellable_new();
  att.failure = Failure();
  att.thread_running = true;
  // Joined by kiv_shutdown; a failed one detaches itself.
  if (pthread_create(&att.thread, nullptr, dbus_thread, nullptr) == 0) {
    att.thread_exists = true;
    return true;
  }
  att.thread_running = false;
  g_clear_object(&att.cancellable);
  g_clear_object(&att.requests);
  return false;
}

// Under the lock: joins a bus thread that kiv_shutdown has ended.
void join_ended_thread() {
  if (!att.thread_exists || att.thread_running) return;
  pthread_join(att.thread, nullptr);
  att.thread_exists = false;
  g_clear_object(&att.cancellable);
  g_clear_object(&att.requests);
}

// The outcome of an attach: 0 attached, -1 failed, 1 not decided yet.
int outcome() {
  if (att.stopping) return fail_request(KIV_ERROR_NOT_ATTACHED);
  switch (att.state) {
    case State::kAttached: return 0;
    case State::kFailed:
      if (att.failure.code != KIV_ERROR_NONE)
        return fail_with_text(att.failure.code, att.failure.text);
      return -1;
    case State::kIdle: return -1;
    // Survive mode with no bus: -1 at once, the bus thread keeps retrying.
    case State::kReconnecting:
      return att.failure.code != KIV_ERROR_NONE
                 ? fail_with_text(KIV_ERROR_NOT_ATTACHED, att.failure.text)
                 : fail_request(KIV_ERROR_NOT_ATTACHED);
    case State::kForked: return fail_request(KIV_ERROR_FORKED);
    case State::kConnecting: break;
  }
  return 1;
}

// Under the lock: waits until the bus thread has created a proxy or failed,
// polling in 10 ms steps; with a request timeout set, on the condition and
// for at most that long.
int wait_for_outcome() {
  const HostOptions &options = att.options;
  const bool bounded = options.request_timeout_set && options.request_timeout_msec > 0 &&
                       options.request_timeout_msec != G_MAXINT;
  const timespec deadline = deadline_in(bounded ? options.request_timeout_msec : 0);
  for (;;) {
    const int result = outcome();
    if (result != 1) return result;
    if (!bounded) {
      unlock();
      usleep(kPollStep);
      lock();
    } else if (!wait_for_change(&deadline)) {
      const int late = outcome();
      return late != 1 ? late : fail_request(KIV_ERROR_TIMEOUT);
    }
  }
}

// Under the lock: cancels the blocking requests in flight and waits until
// they have dropped their proxy references (they no longer wait for the
// service), until `deadline`. The bus thread then holds the last reference
// and releases the proxy on its own context.
void end_requests(const timespec &deadline) {
  if (att.requests != nullptr) {
    GCancellable *requests = G_CANCELLABLE(g_object_ref(att.requests));
    unlock();
    g_cancellable_cancel(requests);
    g_object_unref(requests);
    lock();
  }
  while (att.requests_in_flight > 0)
    if (!wait_for_change(&deadline)) break;
}

// Under the lock: asks the bus thread to end and waits for it, at most
// kShutdownBoundMsec; true once it has ended.
bool stop_bus_thread() {
  att.stopping = true;
  pthread_cond_broadcast(&att.changed);
  const timespec deadline = deadline_in(kShutdownBoundMsec);
  end_requests(deadline);
  while (att.thread_running) {
    if (GMainLoop *main_loop = loop_ref().load()) g_main_loop_quit(main_loop);
    GCancellable *cancellable =
        att.cancellable != nullptr ? G_CANCELLABLE(g_object_ref(att.cancellable)) : nullptr;
    unlock();
    if (cancellable != nullptr) {
      g_cancellable_cancel(cancellable);
      g_object_unref(cancellable);
    }
    lock();
    if (has_passed(deadline)) break;
    const timespec step = deadline_in(kShutdownStepMsec);
    wait_for_change(&step);
  }
  return !att.thread_running;
}

}  // namespace

bool in_forked_child() {
  Locked locked;
  return att.state == State::kForked;
}

QXCoreDbus *proxy_acquire() {
  Locked locked;
  if (att.state == State::kForked) return nullptr;
  QXCoreDbus *proxy = Proxy_qx.load();
  if (proxy != nullptr) g_object_ref(proxy);
  return proxy;
}

QXCoreDbus *request_acquire(GCancellable **cancellable) {
  Locked locked;
  *cancellable = nullptr;
  // Once kiv_shutdown has begun, a request is not attached.
  if (att.state == State::kForked || att.stopping) return nullptr;
  QXCoreDbus *proxy = Proxy_qx.load();
  if (proxy == nullptr) return nullptr;
  g_object_ref(proxy);
  if (att.requests != nullptr) *cancellable = G_CANCELLABLE(g_object_ref(att.requests));
  ++att.requests_in_flight;
  return proxy;
}

void request_release(QXCoreDbus *proxy, GCancellable *cancellable) {
  // The references go first: the shutdown waits for the count, then
  // expects to hold the last one.
  g_object_unref(proxy);
  if (cancellable != nullptr) g_object_unref(cancellable);
  Locked locked;
  if (--att.requests_in_flight == 0) pthread_cond_broadcast(&att.changed);
}

GMainLoop *loop_acquire() {
  Locked locked;
  if (att.state == State::kForked) return nullptr;
  GMainLoop *main_loop = loop_ref().load();
  if (main_loop != nullptr) g_main_loop_ref(main_loop);
  return main_loop;
}

void with_current_proxy(void (*fn)(QXCoreDbus *, gpointer), gpointer data) {
  Locked locked;
  if (att.state == State::kForked) return;
  if (QXCoreDbus *proxy = Proxy_qx.load()) fn(proxy, data);
}

void *dbus_thread(void *) {
  BusThread bus;
  {
    Locked locked;
    bus.options = att.options;
    bus.options.bus_address = g_strdup(att.options.bus_address);
    if (att.cancellable != nullptr) bus.cancellable = G_CANCELLABLE(g_object_ref(att.cancellable));
  }
  // A private context is the thread-default one for the thread's whole
  // life: every proxy, subscription and watch of every pass is bound to it.
  if (bus.options.private_context) {
    bus.context = g_main_context_new();
    g_main_context_push_thread_default(bus.context);
    async_requests_use_library_context(bus.context);
  }

  run_passes(bus);

  if (bus.context != nullptr) {
    // Nothing runs this context again: the requests that complete on it
    // (made from a callback) end now, and their completions run here.
    async_requests_end_on_library_context();
    drain_context(bus.context);
    g_main_context_pop_thread_default(bus.context);
    g_main_context_unref(bus.context);
  } else if (stopping() && g_main_context_acquire(g_main_context_default())) {
    // Ended by kiv_shutdown on the global default context: GLib's last
    // notifications of the released subscriptions are dispatched here, as
    // the loop would have, unless the host iterates that context itself.
    drain_context(g_main_context_default());
    g_main_context_release(g_main_context_default());
  }
  g_clear_object(&bus.cancellable);
  g_free(bus.options.bus_address);
  Locked locked;
  if (!att.stopping) {
    // A failed bus thread: nobody waits to join it, so it leaves no
    // joinable thread behind.
    pthread_detach(pthread_self());
    att.thread_exists = false;
    g_clear_object(&att.cancellable);
    g_clear_object(&att.requests);
  }
  att.thread_running = false;
  pthread_cond_broadcast(&att.changed);
  return nullptr;
}

extern "C" {

/**
 * kiv_attach_dbus:
 *
 * Attaches to the core service: starts the bus thread and waits, polling every 10 ms with no
 * time limit of its own, until it has created the client proxy or failed to. On success the
 * signals are wired with the callbacks registered before the call. The service need not be
 * running: requests fail until it owns `com.core.qx`, and events flow once it does.
 *
 * While attached or connecting, a further call starts no second bus thread and returns the
 * outcome of the running one. After a failure a later call starts afresh. In a child
 * forked from an attached process (that has not called exec) it returns -1 at once, with
 * %KIV_ERROR_FORKED. May be called from any thread except the bus thread (a callback).
 *
 * With a request timeout set (kiv_set_request_timeout()), the wait is bounded by it: when
 * the bus or the service does not answer in time (a stopped dbus-daemon, a service that
 * does not answer), it returns -1 with %KIV_ERROR_TIMEOUT. The bus thread then goes on with
 * its proxy creation on its own: if that succeeds later, the library is attached with no
 * further call (requests work, events flow, presence is reported) and a later call returns
 * 0; if it fails, the bus thread ends as after any failed attach. A later call meanwhile
 * starts no second bus thread and waits, bounded again, for the same outcome.
 *
 * With kiv_set_survive_bus_loss(), a bus that cannot be reached is no failure: the call
 * returns -1 with %KIV_ERROR_NOT_ATTACHED as soon as the first try has failed, writes no
 * failure text, and the bus thread keeps trying with the backoff until the bus is up; it
 * then attaches with no further call from the host.
 *
 * After a -1, kiv_last_error() and kiv_last_error_text() say why: %KIV_ERROR_NOT_ATTACHED
 * with "no bus: " (no bus could be reached) or "no proxy: " (the proxy could not be set
 * up) followed by GLib's reason, %KIV_ERROR_TIMEOUT "timeout" when the bounded wait ran
 * out, %KIV_ERROR_NOT_ATTACHED "not attached" while a kiv_shutdown() has not finished.
 *
 * Returns: 0 when the proxy exists on return; -1 when no session bus could be reached
 *   (the text "Proxy_qx == NULL " is then written on standard output, without a line end),
 *   the bus thread could not be started, the bounded wait ran out, or a kiv_shutdown() has
 *   not finished
 */
int kiv_attach_dbus(void) {
  Locked locked;
  if (att.state == State::kForked) return -1;
  if (!att.fork_handler_installed)
    att.fork_handler_installed =
        pthread_atfork(before_fork, after_fork_in_parent, after_fork_in_child) == 0;
  // Until a kiv_shutdown has ended the bus thread, nothing starts.
  if (att.stopping) return fail_request(KIV_ERROR_NOT_ATTACHED);
  // A failed bus thread may still be ending: let it end, so that starting
  // afresh cannot revive it.
  while (att.thread_running && att.state == State::kFailed) wait_for_change(nullptr);
  join_ended_thread();
  if (!att.thread_exists) {
    // A bus thread is attached or connecting: never start a second one.
    set_state(State::kConnecting);
    if (!start_bus_thread()) {
      set_state(State::kIdle);
      return -1;
    }
  }
  return wait_for_outcome();
}

/**
 * kiv_detach_dbus:
 *
 * Quits the bus thread's main loop, which makes the bus thread reconnect: it releases loop
 * and proxy, creates a fresh proxy and wires it with the callbacks registered now. Requests
 * made in the gap return -1. Does nothing when there is no running loop (never attached,
 * still connecting, or after a failed attach). Returns at once; may be called from any
 * thread, a callback included.
 *
 * Returns: 0, always
 */
int kiv_detach_dbus(void) {
  // Quits a loop that is still alive; a loop that has not started running
  // yet forgets the quit when it starts (the attachment then stays).
  if (GMainLoop *main_loop = loop_acquire()) {
    g_main_loop_quit(main_loop);
    g_main_loop_unref(main_loop);
  }
  return 0;
}

/**
 * kiv_shutdown:
 *
 * Ends the attachment for good: makes the bus thread's loop end (or its proxy creation or
 * retry stop), waits for the bus thread to end, at most 5 s, and joins it; then releases the
 * host API's handlers and pending non-blocking requests. It never waits for the service, in
 * any mode: the blocking requests in flight on other threads return -1 at once with
 * %KIV_ERROR_NOT_ATTACHED (their calls are cancelled; the shutdown waits only for them to
 * return), and the non-blocking ones complete on their contexts with the same reason. Once it has
 * returned 0 no code of the library runs on any thread, and the library holds no memory of its own
 * (GLib's caches and the shared session connection stay GLib's) but what the non-blocking requests
 * still in flight hold until their contexts run: the shutdown also cancels their D-Bus calls, so
 * that GDBus lets go of them without waiting for an answer or the timeout, and once each request's
 * context has been iterated (a few dispatches: its completion, then GDBus's two for the cancelled
 * call) nothing of it is left. For a context that is never iterated again, each such request
 * holds about 500 bytes of the library's (its record, its arguments when its call was left for
 * that context to make, its completion's idle source) and a reference on that context, and
 * GDBus's record of the call holds a reference on the connection; the context's own reference
 * on them keeps that context alive as well. The completions never run then. A request on the
 * bus thread's private context (made from a callback) is ended by the bus thread before that
 * context goes: its completion runs there, on the bus thread, and nothing of it is left when
 * kiv_shutdown() returns. The registered `kiv_reg_`
 * callbacks and the settings stay; a later kiv_attach_dbus() starts afresh. Without an attachment
 * it only releases the host API's state. May be called from any thread but the bus thread (that is,
 * not from a callback: the bus thread cannot join itself).
 *
 * Returns: 0 when nothing of the attachment is left; -1 (see kiv_last_error()) with
 *   %KIV_ERROR_BUS_THREAD when called on the bus thread (nothing is done),
 *   %KIV_ERROR_TIMEOUT when the bus thread did not end within 5 s (a callback that does not
 *   return, or, without a request timeout and survive mode, a proxy creation that hangs on
 *   the bus: only those two modes can cancel it; the thread ends as soon as it can, and a
 *   later call joins it; until then kiv_attach_dbus() returns -1), or %KIV_ERROR_FORKED in
 *   a forked child
 */
int kiv_shutdown(void) {
  {
    Locked locked;
    if (att.state == State::kForked) return fail_request(KIV_ERROR_FORKED);
    if (att.thread_exists && pthread_equal(att.thread, pthread_self()))
      return fail_request(KIV_ERROR_BUS_THREAD);
    if (!stop_bus_thread()) return fail_request(KIV_ERROR_TIMEOUT);
    join_ended_thread();
    att.stopping = false;
    set_state(State::kIdle);
  }
  host_api_shutdown();
  return 0;
}

/**
 * kiv_use_private_context:
 * @enable: non-zero: bus threads started from now on use a main context of
 *   their own; 0: they use the global default main context (the default)
 *
 * Chooses the main context of the bus threads that later kiv_attach_dbus()
 * calls start. With a private context the bus thread creates a
 * #GMainContext, makes it its thread-default context for its whole life
 * (every proxy it creates is bound to it) and runs `loop` on it: every
 * callback runs on the bus thread, and the library never touches the global
 * default main context, which stays the host's (GApplication, Qt, a GTK
 * main loop). GApplication's g_application_run(), Qt's
 * `QCoreApplication::exec()`, a GTK main loop or a bare
 * `g_main_context_iteration (NULL, TRUE)` loop then all work, attached
 * before or after the application object exists; to react on the host's
 * own loop, add handlers for its context (see
 * [Handlers and non-blocking requests][qxcore-Handlers-and-non-blocking-requests]).
 * A bus thread that is already running keeps its context.
 * Call it before kiv_attach_dbus(); any thread.
 *
 * Returns: 0.
 */
int kiv_use_private_context(int enable) {
  Locked locked;
  att.options.private_context = enable != 0;
  return 0;
}

/**
 * kiv_set_survive_bus_loss:
 * @enable: non-zero to outlive the session bus, 0 for the default
 *
 * Makes the bus threads started from now on outlive the session bus. Each
 * connection pass then uses a bus connection of its own, with
 * exit-on-close off, so the bus going away does not end the process. When
 * that connection closes, the bus thread releases its proxy, reports the
 * service absent (see kiv_reg_service_status_cb()) and tries to attach
 * again: first after 50 ms, then at intervals that double up to 2 s, until
 * the bus is back; it then wires the callbacks as a fresh connection pass
 * does. The same holds whenever no bus can be reached: at boot, before the
 * bus is up (kiv_attach_dbus() then returns -1 with %KIV_ERROR_NOT_ATTACHED
 * and the bus thread attaches by itself later), and right after a detach.
 * Such a bus thread never fails and writes no failure text; it ends only
 * through kiv_shutdown(). Meanwhile requests and kiv_attach_dbus() return -1
 * at once. GLib's shared session connection is not the library's in this
 * mode: if the host uses it itself, turning its exit-on-close off is the
 * host's choice. Call it before kiv_attach_dbus(); any thread.
 *
 * Returns: 0.
 */
int kiv_set_survive_bus_loss(int enable) {
  Locked locked;
  att.options.survive_bus_loss = enable != 0;
  return 0;
}

/**
 * kiv_set_bus_address:
 * @address: (nullable): a D-Bus address (as `DBUS_SESSION_BUS_ADDRESS` holds
 *   one, for example `unix:path=/run/qx/bus`), or %NULL for the session bus
 *   of the environment, the initial setting
 *
 * Chooses the bus that the bus threads started from now on attach to. With
 * an address, each connection pass connects to it as a message-bus client
 * (authenticated, with `Hello`) on a connection of its own, with
 * exit-on-close off, and builds the proxy on it as it would on the session
 * bus; `DBUS_SESSION_BUS_ADDRESS` is not read. With
 * kiv_set_survive_bus_loss(), the bus thread reconnects to the same address.
 * Without it, a bus that goes away ends no process: requests then fail with
 * %KIV_ERROR_NOT_ATTACHED until a kiv_detach_dbus() connects afresh. A bus
 * that cannot be reached fails the attach as the session bus would
 * (kiv_last_error_text() says "no bus: " and GLib's reason). A bus thread
 * that is already running keeps its bus. Call it before kiv_attach_dbus();
 * any thread.
 *
 * Returns: 0; -1 with %KIV_ERROR_INVALID_INPUT (the setting unchanged) when
 *   @address is not valid UTF-8 or not a D-Bus address by its syntax.
 */
int kiv_set_bus_address(const char *address) {
  if (address != nullptr && (!g_utf8_validate(address, -1, nullptr) || !g_dbus_is_address(address)))
    return fail_request(KIV_ERROR_INVALID_INPUT);
  Locked locked;
  g_free(att.options.bus_address);
  att.options.bus_address = g_strdup(address);
  return 0;
}

/**
 * kiv_set_request_timeout:
 * @msec: how long a request waits for the service's answer, in
 *   milliseconds (1 to G_MAXINT, G_MAXINT meaning no timeout), or -1 for
 *   GLib's default D-Bus timeout (25 s), the initial setting
 *
 * Sets the timeout of every request: applied to the current proxy at once
 * and to every proxy the bus thread creates later. A request that gets no
 * answer within @msec returns -1 with %KIV_ERROR_TIMEOUT. It also bounds
 * the wait of the kiv_attach_dbus() calls made from then on (see there);
 * -1 and G_MAXINT leave that wait unbounded. Any thread.
 *
 * Returns: 0, or -1 (nothing changed) when @msec is 0 or below -1.
 */
int kiv_set_request_timeout(int32_t msec) {
  if (msec == 0 || msec < -1) return -1;
  Locked locked;
  att.options.request_timeout_msec = msec;
  att.options.request_timeout_set = true;
  // The published proxy takes it now; one not yet published, when it is.
  if (att.state != State::kForked)
    if (QXCoreDbus *proxy = Proxy_qx.load()) apply_request_timeout(proxy);
  return 0;
}

}  // extern "C"
