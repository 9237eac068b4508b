// Event handlers with user data: any number per event, each on the bus
// thread or on a main context of the host's choosing.
//
// Bus-thread handlers: one dispatch closure per signal that has such
// handlers is connected to each pass's proxy right after the pass's
// callbacks (a signal's first handler connects it to the current proxy):
// without handlers nothing is connected and an event costs what it did.
// The closure reads the signal's GValues and calls the handlers of the
// event in the order they were added.
//
// Context handlers: a filter on the pass's connection sees each message on
// GDBus's worker thread, in the order the bus sent them, and queues every
// signal of the service's owner straight for the contexts that have
// handlers of it, so an event wakes the host's thread and not also the bus
// thread on its way. The filter follows the owner itself, from the bus's
// announcements and one GetNameOwner of its own, in the same stream. A
// queue holds one copy of the event's values (strings duplicated, the
// phone status decoded with its texts at their length) shared by its
// deliveries, and is drained in order by one idle source on that context,
// so per context events arrive in the order the service sent them.
// Presence reports come from the bus thread and are queued from there.
//
// Every piece of shared state is guarded by state_lock, which is never held
// while host code runs. A handler counts its running invocations; removal
// marks it and drops its queued deliveries, and destroy(user_data) runs
// when it is marked and no invocation runs: at once, or when the last one
// returns. A context's queue and source go with its last handler.
#include <pthread.h>
#include <string.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "attach.h"
#include "event-records.h"
#include "host-api.h"
#include "kiv.h"
#include "marshal.h"
#include "phone-status.h"
#include "table-derived.h"

/**
 * SECTION:kiv-host-api
 * @title: Handlers and non-blocking requests
 * @short_description: events with user data on the host's own main context, requests that
 *   never block
 * @include: kiv.h
 *
 * An addition to the callbacks and the blocking requests, for hosts with a main loop of
 * their own; without these calls nothing changes. The `kiv_reg_` callbacks keep running
 * on the bus thread exactly as before.
 *
 * ## Handlers ##
 *
 * A handler is a function for one event with the event's arguments plus a `user_data`
 * pointer, added with the event's `kiv_add_` function, any number per event, and removed
 * with kiv_remove_handler(). Each add function takes a #GMainContext:
 *
 * - %NULL: the handler runs on the bus thread, right after the event's `kiv_reg_`
 *   callback, with the arguments valid while it runs (as the callback's).
 * - a context: the library copies the event's arguments (texts, the records and what they
 *   point to, the decoded phone-status record) and invokes the handler from that context
 *   (an idle source at %G_PRIORITY_DEFAULT); the copy lives until the handler returns. On
 *   one context, handlers see the events in the order the service sent them. The copy is
 *   made on GDBus's worker thread as the event arrives, so it reaches the context without
 *   passing through the bus thread. A service-presence report comes from the bus thread:
 *   on a context, events that a new owner sends at once may come before its report.
 *
 * What a context that nobody iterates costs: each event of a handler on it stays queued
 * until the context runs, without a bound: about 110 bytes per event plus about 50 per
 * handler of it on that context, plus the event's texts at their length (a phone status:
 * its decoded record, about 50 bytes per entry besides its four texts). Removing a handler
 * frees what is queued for it at once; with the context's last handler the library also
 * takes its idle source off the context and lets go of its reference on it.
 *
 * Several handlers of one event run in the order they were added. A handler lives until
 * it is removed: across kiv_detach_dbus(), reconnects, service restarts and the loss of
 * the bus (see kiv_set_survive_bus_loss()); like the callbacks it hears only the current
 * owner of `com.core.qx`, from the next connection pass after kiv_attach_dbus() on.
 * Service-presence handlers are heard from the connection pass that starts after the
 * first one was added (a pass started without a presence callback or handler watches no
 * name).
 *
 * kiv_shutdown() removes every handler (each destroy notify runs once) and drops the
 * events still queued for them; a request still in flight then completes, from its
 * context, with %KIV_ERROR_NOT_ATTACHED (never with %KIV_ERROR_CANCELLED, although the
 * shutdown cancels its D-Bus call too, so that GDBus drops the call at once instead of at
 * the answer or the timeout). Once the request's context has run its completion and
 * GDBus's cancellation (a few dispatches), nothing of the request is left. A context that
 * is never iterated again keeps, per request, about 500 bytes of the library's, a
 * reference on itself and GDBus's record of the call with a reference on the connection:
 * iterate or drop the context's sources before it goes. On the bus thread's private
 * context (a request made from a callback with a %NULL context) the bus thread completes
 * and releases them itself before it ends.
 *
 * Removal: once kiv_remove_handler() has returned, no new invocation of the handler
 * starts, and what was queued for it is freed; an invocation running on another
 * thread at that moment finishes. A handler may remove itself (or any other) while it
 * runs. The `destroy` notify runs exactly once with `user_data`, after the last invocation
 * has returned: inside kiv_remove_handler() when none runs, otherwise on the thread of the
 * invocation that returns last.
 *
 * ## Non-blocking requests ##
 *
 * Each request has a variant with `_async` appended to its name, taking the same
 * arguments plus a context, a #GCancellable, a completion function and its user data. It
 * writes the blocking request's trace line, checks the input as the blocking request
 * does, sends the call with the request timeout (kiv_set_request_timeout()) and returns at
 * once; the arguments are copied, the caller may free them on return. The completion runs
 * exactly once per call, from the context given (%NULL: the thread-default context of the
 * calling thread at the time of the call, as GLib's asynchronous functions do), never from
 * inside the call, even when it fails at once (no attachment, refused input). It gets a
 * #kiv_request_outcome with the result the blocking request would have returned (0 or
 * -1), its reason and the service's kiv_result. Cancelling the #GCancellable completes a
 * request in flight with %KIV_ERROR_CANCELLED. A %NULL completion sends and forgets. The
 * calling thread's kiv_last_error() is left as it was.
 *
 * Any thread may make a request for any context: a worker thread may pass the context of
 * the application's main thread, and the completion runs there, on the thread that runs
 * it; the calling thread's own thread-default context plays no part. When another thread
 * is running the context given at the time of the call, the call itself is made from that
 * context, when that thread next dispatches it (the trace line and the input checks are
 * still the calling thread's, at the time of the call); the request timeout counts from
 * then, and a request that kiv_shutdown() completes before then is never sent.
 *
 * Many requests may be in flight at once; the message bus limits the replies one
 * connection may await (50000 on a standard session bus): a request beyond that limit
 * completes with %KIV_ERROR_DBUS and the bus's error name, as a blocking one would.
 *
 * ## C++ and Qt ##
 *
 * `<qxcore/kiv.hpp>` is a header-only C++17 layer on these functions: any callable as a
 * handler or completion, RAII subscriptions, `kiv::Scope` for handlers and requests bound
 * to an object's lifetime (see [The C++ header][cxx-header]). `<qxcore/kiv-qt.hpp>`
 * delivers them to a `QObject` with any Qt event dispatcher (see
 * [The Qt adapter][qt-adapter]).
 *
 * |[<!-- language="C" -->
 * static void on_share_message (int32_t what, int32_t arg1, int32_t arg2, void *user_data);
 * static void on_sent (const kiv_request_outcome *outcome, void *user_data);
 *
 * kiv_use_private_context (1);            // the bus thread keeps to itself
 * kiv_set_request_timeout (2000);         // no request waits longer than 2 s
 * kiv_add_core_share_message_handler (on_share_message, app, NULL,
 *                                     g_main_context_default ());
 * kiv_attach_dbus ();
 * kiv_set_navi_focus_async (1, NULL, NULL, on_sent, app);   // completes on this loop
 * ]|
 */

namespace {

using qxcore::dbus::CType;
using qxcore::dbus::kSignal;
using qxcore::dbus::kSignalTypes;
using qxcore::dbus::peek;
using qxcore::iface::kSignalCount;
using qxcore::iface::kSignals;

// Rows 0..21: the interface's signals; row 22: service presence.
constexpr std::size_t kPresence = kSignalCount;
constexpr std::size_t kEvents = kSignalCount + 1;

// ---- Host types and invocation, derived from the interface table ----------

// What the host's handler gets for a D-Bus type: flags as 0/1 bytes, the
// rest as the callbacks get it.
template <char code>
struct Host {
  using type = CType<code>;
  static type from(const GValue *v) { return peek<type>(v); }
};
template <>
struct Host<'b'> {
  using type = uint8_t;
  static type from(const GValue *v) { return flag8(peek<gboolean>(v)); }
};

template <std::size_t I, std::size_t K>
using HostArg = Host<kSignals[I].args[K].type[0]>;

// The events whose handler gets one record instead of flat arguments.
template <std::size_t I>
struct Record {
  using type = std::nullptr_t;  // none
};
template <>
struct Record<kSignal<"phone_status_cb">> {
  using type = const kiv_phone_status_info *;
};
template <>
struct Record<kSignal<"media_pb_status_cb">> {
  using type = const kiv_media_pb_status_info *;
};
template <>
struct Record<kSignal<"media_pb_meta_cb">> {
  using type = const kiv_media_pb_meta_info *;
};

template <std::size_t I, typename Seq>
struct FlatHandler;
template <std::size_t I, std::size_t... K>
struct FlatHandler<I, std::index_sequence<K...>> {
  using type = void (*)(typename HostArg<I, K>::type..., gpointer);
};

// The C type of the handler of event I.
template <std::size_t I>
struct HandlerOf {
  using R = typename Record<I>::type;
  using type = std::conditional_t<
      std::is_null_pointer_v<R>,
      typename FlatHandler<I, std::make_index_sequence<kSignals[I].n_args()>>::type,
      void (*)(R, gpointer)>;
};
template <>
struct HandlerOf<kPresence> {
  using type = void (*)(uint8_t, gpointer);
};
template <std::size_t I>
using HandlerType = typename HandlerOf<I>::type;

template <std::size_t I, std::size_t... K>
void call_flat(GCallback fn, const GValue *v, gpointer user_data, std::index_sequence<K...>) {
  reinterpret_cast<HandlerType<I>>(fn)(HostArg<I, K>::from(v + K)..., user_data);
}

// What an invocation reads: the event's values, and for a phone status its
// decoded record.
struct Values {
  const GValue *v;
  const kiv_phone_status_info *phone;
};

// Calls handler `fn` of event I with the event's values.
template <std::size_t I>
void invoke(GCallback fn, const Values &values, gpointer user_data) {
  auto handler = reinterpret_cast<HandlerType<I>>(fn);
  const GValue *v = values.v;
  if constexpr (I == kPresence) {
    handler(g_value_get_uchar(v), user_data);
  } else if constexpr (I == kSignal<"phone_status_cb">) {
    if (values.phone != nullptr) handler(values.phone, user_data);
  } else if constexpr (I == kSignal<"media_pb_status_cb">) {
    const kiv_media_pb_status_info info =
        media_pb_status_record(peek<gint>(v), peek<const gchar *>(v + 1), peek<guint>(v + 2),
                               peek<gboolean>(v + 3), peek<gboolean>(v + 4), peek<gboolean>(v + 5));
    handler(&info, user_data);
  } else if constexpr (I == kSignal<"media_pb_meta_cb">) {
    const kiv_media_pb_meta_info info =
        media_pb_meta_record(peek<const gchar *>(v), peek<const gchar *>(v + 1),
                             peek<const gchar *>(v + 2), peek<const gchar *>(v + 3),
                             peek<const gchar *>(v + 4), peek<guint>(v + 5), peek<gint>(v + 6));
    handler(&info, user_data);
  } else {
    call_flat<I>(fn, v, user_data, std::make_index_sequence<kSignals[I].n_args()>());
  }
}

using Invoker = void (*)(GCallback, const Values &, gpointer);
template <std::size_t... I>
constexpr std::array<Invoker, kEvents> invokers(std::index_sequence<I...>) {
  return {&invoke<I>...};
}
constexpr auto kInvokers = invokers(std::make_index_sequence<kEvents>());

// ---- State ----------------------------------------------------------------

struct ContextQueue;

struct Handler {
  guint id;
  std::size_t event;
  GCallback fn;
  gpointer user_data;
  GDestroyNotify destroy;
  ContextQueue *queue;  // NULL: runs on the bus thread
  int refs;             // the list's, each queued delivery's, each running call's
  int running;          // invocations that have started and not returned
  bool removed;
  bool destroyed;
};

// One event's values, shared by its queued deliveries: the values own
// what they hold, a phone status is its decoded record.
struct Event {
  int refs;
  guint n_values;
  kiv_phone_status_info *phone;
  GValue values[];  // n_values of them
};

struct Delivery {
  GList link;  // in the queue's list; data: this delivery
  Handler *handler;
  Event *event;
};

struct ContextQueue {
  GMainContext *context;
  int refs;      // the handlers', the idle source's, a running drain's
  int handlers;  // handlers of this context not removed
  GQueue deliveries;
  GSource *source;  // the idle source that drains the queue, while attached
};

// The filter of the current pass's connection and the owner it follows.
struct Watch {
  GDBusConnection *connection;
  guint filter;
  guint generation;      // the filter's user data: a late call of an older one is ignored
  gchar *owner;          // unique name of the owner; NULL while the name has none
  guint32 owner_serial;  // of the watch's GetNameOwner while it is unanswered
};

// A pthread mutex rather than a GMutex: thread checkers see its ordering.
pthread_mutex_t state_lock = PTHREAD_MUTEX_INITIALIZER;
GQueue handler_lists[kEvents];  // per event, in the order added
GList *context_queues = nullptr;
guint last_id = 0;
Watch *watch = nullptr;
guint last_generation = 0;
// Handlers per event, read without the lock: an event without handlers
// costs one load. Those on the bus thread and those on a context apart.
std::atomic<int> bus_counts[kEvents];
std::atomic<int> context_counts[kEvents];
std::atomic<int> context_total{0};
// Whether any handler was ever added: until then no dispatch is connected
// and releasing a proxy has none to disconnect; and whether any was ever
// added for a context: until then no pass has a filter.
std::atomic<bool> handlers_used{false};
std::atomic<bool> contexts_used{false};

// Everything below that names "_locked" runs with state_lock held.

void free_event_locked(Event *e) {
  if (--e->refs > 0) return;
  for (guint i = 0; i < e->n_values; ++i) g_value_unset(&e->values[i]);
  if (e->phone != nullptr) phone_status_free(e->phone);
  g_free(e);
}

void queue_unref_locked(ContextQueue *q) {
  if (--q->refs > 0) return;
  context_queues = g_list_remove(context_queues, q);
  g_main_context_unref(q->context);
  g_free(q);
}

// Set (per thread) while drop_source_locked destroys a source: GLib then
// releases the source's callback data at once, on this thread, which holds
// state_lock. A GPrivate, as the library's other per-thread state, not TLS
// that would tie the library to the dynamic loader.
GPrivate dropping_source = G_PRIVATE_INIT(nullptr);

// The idle source's own reference on its queue, released by GLib once the
// source can no longer dispatch: a removal on another thread may destroy
// the source while the context's thread is already dispatching it.
void release_source_queue(gpointer data) {
  auto *q = static_cast<ContextQueue *>(data);
  if (g_private_get(&dropping_source) != nullptr) {
    queue_unref_locked(q);
    return;
  }
  pthread_mutex_lock(&state_lock);
  queue_unref_locked(q);
  pthread_mutex_unlock(&state_lock);
}

// Takes the idle source off the queue's context (it may be dispatching
// right now: it then finds itself gone).
void drop_source_locked(ContextQueue *q) {
  if (q->source == nullptr) return;
  g_private_set(&dropping_source, GINT_TO_POINTER(1));
  g_source_destroy(q->source);
  g_source_unref(q->source);
  g_private_set(&dropping_source, nullptr);
  q->source = nullptr;
  queue_unref_locked(q);
}

void handler_unref_locked(Handler *h) {
  if (--h->refs > 0) return;
  if (h->queue != nullptr) queue_unref_locked(h->queue);
  g_free(h);
}

void free_delivery_locked(Delivery *d) {
  handler_unref_locked(d->handler);
  free_event_locked(d->event);
  g_free(d);
}

// True exactly once: when the handler is removed and no invocation runs.
bool take_destroy_locked(Handler *h) {
  if (!h->removed || h->running > 0 || h->destroyed) return false;
  h->destroyed = true;
  return true;
}

void run_destroy(GDestroyNotify destroy, gpointer user_data) {
  if (destroy != nullptr) destroy(user_data);
}

// Runs one invocation unless the handler has been removed; the caller
// holds a reference on it.
void invoke_handler(Handler *h, const Values &values) {
  pthread_mutex_lock(&state_lock);
  const bool live = !h->removed;
  if (live) ++h->running;
  pthread_mutex_unlock(&state_lock);
  if (!live) return;
  kInvokers[h->event](h->fn, values, h->user_data);
  pthread_mutex_lock(&state_lock);
  --h->running;
  const bool destroy = take_destroy_locked(h);
  pthread_mutex_unlock(&state_lock);
  if (destroy) run_destroy(h->destroy, h->user_data);
}

gboolean drain_queue(gpointer data) {
  auto *q = static_cast<ContextQueue *>(data);
  pthread_mutex_lock(&state_lock);
  ++q->refs;
  while (GList *link = g_queue_pop_head_link(&q->deliveries)) {
    auto *d = static_cast<Delivery *>(link->data);
    pthread_mutex_unlock(&state_lock);
    invoke_handler(d->handler, {d->event->values, d->event->phone});
    pthread_mutex_lock(&state_lock);
    free_delivery_locked(d);
  }
  // The source ends here unless a removal or the shutdown has already
  // taken it away.
  if (q->source != nullptr && q->source == g_main_current_source()) {
    g_source_unref(q->source);
    q->source = nullptr;
    queue_unref_locked(q);
  }
  queue_unref_locked(q);
  pthread_mutex_unlock(&state_lock);
  return G_SOURCE_REMOVE;
}

void enqueue_locked(ContextQueue *q, Handler *h, Event *e) {
  auto *d = g_new(Delivery, 1);
  *d = {{d, nullptr, nullptr}, h, e};
  ++h->refs;
  ++e->refs;
  g_queue_push_tail_link(&q->deliveries, &d->link);
  if (q->source != nullptr) return;
  q->source = g_idle_source_new();
  g_source_set_priority(q->source, G_PRIORITY_DEFAULT);
  q->refs += 2;  // q->source's, and the callback's until GLib releases it
  g_source_set_callback(q->source, drain_queue, q, release_source_queue);
  g_source_set_static_name(q->source, "qxcore event handlers");
  g_source_attach(q->source, q->context);
}

Event *new_event(guint n_values) {
  auto *e = static_cast<Event *>(g_malloc0(sizeof(Event) + n_values * sizeof(GValue)));
  e->refs = 1;
  e->n_values = n_values;
  return e;
}

// The queued copy of signal `event` from its checked parameters, or NULL
// when there is nothing to deliver (a phone status that does not decode).
Event *copy_signal(std::size_t event, GVariant *parameters) {
  if (event == kSignal<"phone_status_cb">) {
    GVariant *status = g_variant_get_child_value(parameters, 0);
    kiv_phone_status_info *phone = phone_status_from_variant(status);
    g_variant_unref(status);
    if (phone == nullptr) return nullptr;
    Event *e = new_event(0);
    e->phone = phone;
    return e;
  }
  const auto &m = kSignals[event];
  const guint n = guint(m.n_args());
  Event *e = new_event(n);
  for (guint k = 0; k < n; ++k) {
    GVariant *child = g_variant_get_child_value(parameters, k);
    if (m.args[k].type[0] == 's') {
      g_value_init(&e->values[k], G_TYPE_STRING);
      g_value_set_string(&e->values[k], g_variant_get_string(child, nullptr));
    } else {
      qxcore::dbus::Types::read(m.args[k].type[0], child, &e->values[k]);
    }
    g_variant_unref(child);
  }
  return e;
}

// Queues signal `event` from `sender` for every context handler of it, in
// the order they were added, when `sender` owns the service's name (GDBus's
// worker thread, from filter `generation`). The owner can only change
// through a later message of this stream, which this thread has not read
// yet.
void queue_signal(std::size_t event, GVariant *parameters, const gchar *sender, guint generation) {
  // Copied before taking the lock: a phone status takes a while to decode.
  Event *copy = copy_signal(event, parameters);
  if (copy == nullptr) return;
  pthread_mutex_lock(&state_lock);
  if (watch != nullptr && watch->generation == generation && watch->owner != nullptr &&
      strcmp(watch->owner, sender) == 0) {
    for (GList *l = handler_lists[event].head; l != nullptr; l = l->next) {
      auto *h = static_cast<Handler *>(l->data);
      if (h->queue != nullptr) enqueue_locked(h->queue, h, copy);
    }
  }
  free_event_locked(copy);
  pthread_mutex_unlock(&state_lock);
}

// Runs the bus-thread handlers of one event, in the order they were added;
// with `to_contexts` (presence reports) also queues it for the others.
void dispatch(std::size_t event, const Values &values, guint n_values, bool to_contexts) {
  constexpr int kInline = 8;
  Handler *inline_now[kInline];
  Handler **now = inline_now;  // the bus-thread handlers, run after unlocking
  int n_now = 0;
  Event *copy = nullptr;
  pthread_mutex_lock(&state_lock);
  GQueue *list = &handler_lists[event];
  if (list->length > static_cast<guint>(kInline)) now = g_new(Handler *, list->length);
  for (GList *l = list->head; l != nullptr; l = l->next) {
    auto *h = static_cast<Handler *>(l->data);
    if (h->queue == nullptr) {
      ++h->refs;
      now[n_now++] = h;
      continue;
    }
    if (!to_contexts) continue;
    if (copy == nullptr) {
      copy = new_event(n_values);
      for (guint i = 0; i < n_values; ++i) {
        g_value_init(&copy->values[i], G_VALUE_TYPE(&values.v[i]));
        g_value_copy(&values.v[i], &copy->values[i]);
      }
    }
    enqueue_locked(h->queue, h, copy);
  }
  if (copy != nullptr) free_event_locked(copy);
  pthread_mutex_unlock(&state_lock);
  for (int i = 0; i < n_now; ++i) invoke_handler(now[i], values);
  if (n_now > 0) {
    pthread_mutex_lock(&state_lock);
    for (int i = 0; i < n_now; ++i) handler_unref_locked(now[i]);
    pthread_mutex_unlock(&state_lock);
  }
  if (now != inline_now) g_free(now);
}

// The proxy's object signal of row I: values[0] is the proxy. A phone
// status is decoded once for all the handlers.
void dispatch_marshal(GClosure *closure, GValue *, guint n_values, const GValue *values, gpointer,
                      gpointer) {
  const std::size_t event = GPOINTER_TO_SIZE(closure->data) - 1;
  if (n_values < 1 || n_values - 1 != kSignals[event].n_args()) return;
  if (bus_counts[event].load(std::memory_order_acquire) == 0) return;
  kiv_phone_status_info *phone = nullptr;
  if (event == kSignal<"phone_status_cb">) {
    phone = phone_status_from_variant(peek<GVariant *>(values + 1));
    if (phone == nullptr) return;  // nothing to deliver, as for the callback
  }
  dispatch(event, {values + 1, phone}, n_values - 1, false);
  if (phone != nullptr) phone_status_free(phone);
}

// The closure data of row I's dispatch: never a valid pointer, so never a
// callback's data either.
gpointer dispatch_tag(std::size_t event) { return GSIZE_TO_POINTER(event + 1); }

ContextQueue *queue_for_locked(GMainContext *context) {
  for (GList *l = context_queues; l != nullptr; l = l->next) {
    auto *q = static_cast<ContextQueue *>(l->data);
    if (q->context == context) {
      ++q->refs;
      ++q->handlers;
      return q;
    }
  }
  auto *q = g_new0(ContextQueue, 1);
  q->context = g_main_context_ref(context);
  q->refs = 1;
  q->handlers = 1;
  g_queue_init(&q->deliveries);
  context_queues = g_list_prepend(context_queues, q);
  return q;
}

// ---- The connection filter (GDBus's worker thread) -------------------------

constexpr const char *kBusName = qxcore::iface::kBusName;
constexpr const char *kDriver = "org.freedesktop.DBus";

void set_owner_locked(const gchar *owner) {
  g_free(watch->owner);
  watch->owner = owner != nullptr && owner[0] != '\0' ? g_strdup(owner) : nullptr;
}

// Whether the bus's announcement is of the service's name; then
// `*new_owner` is its new owner (empty: none). Read before taking the
// lock: announcements of other names never take it.
bool announced_owner(GDBusMessage *message, const gchar **new_owner) {
  GVariant *body = g_dbus_message_get_body(message);
  if (body == nullptr || !g_variant_is_of_type(body, G_VARIANT_TYPE("(sss)"))) return false;
  const gchar *name = nullptr;
  g_variant_get(body, "(&s&s&s)", &name, nullptr, new_owner);
  return strcmp(name, kBusName) == 0;
}

// Sees every message of the pass's connection in the order the bus sent
// it: follows the service's owner and queues the owner's signals for the
// contexts. Lets every message through.
GDBusMessage *filter_message(GDBusConnection *, GDBusMessage *message, gboolean incoming,
                             gpointer generation) {
  if (!incoming) return message;
  const GDBusMessageType type = g_dbus_message_get_message_type(message);
  if (type == G_DBUS_MESSAGE_TYPE_SIGNAL) {
    // Each header field costs a lookup: the member first, which rules out
    // most messages.
    const gchar *member = g_dbus_message_get_member(message);
    if (member == nullptr) return message;
    if (strcmp(member, "NameOwnerChanged") == 0) {
      const gchar *sender = g_dbus_message_get_sender(message);
      const gchar *interface = g_dbus_message_get_interface(message);
      if (sender == nullptr || strcmp(sender, kDriver) != 0 || interface == nullptr ||
          strcmp(interface, kDriver) != 0)
        return message;
      const gchar *new_owner = nullptr;
      if (!announced_owner(message, &new_owner)) return message;
      pthread_mutex_lock(&state_lock);
      if (watch != nullptr && watch->generation == GPOINTER_TO_UINT(generation))
        set_owner_locked(new_owner);
      pthread_mutex_unlock(&state_lock);
      return message;
    }
    if (context_total.load(std::memory_order_acquire) == 0) return message;
    const std::size_t event = qxcore::dbus::signal_index(member);
    if (event == kSignalCount || context_counts[event].load(std::memory_order_acquire) == 0)
      return message;
    const gchar *sender = g_dbus_message_get_sender(message);
    const gchar *path = g_dbus_message_get_path(message);
    const gchar *interface = g_dbus_message_get_interface(message);
    if (sender == nullptr || path == nullptr || interface == nullptr ||
        strcmp(path, qxcore::iface::kObjectPath) != 0 ||
        strcmp(interface, qxcore::iface::kInterfaceName) != 0)
      return message;
    GVariant *body = g_dbus_message_get_body(message);
    if (body == nullptr ||
        strcmp(g_variant_get_type_string(body), kSignalTypes[event].c_str()) != 0)
      return message;
    queue_signal(event, body, sender, GPOINTER_TO_UINT(generation));
    return message;
  }
  if (type != G_DBUS_MESSAGE_TYPE_METHOD_RETURN && type != G_DBUS_MESSAGE_TYPE_ERROR)
    return message;
  const gchar *sender = g_dbus_message_get_sender(message);
  if (sender == nullptr || strcmp(sender, kDriver) != 0) return message;
  pthread_mutex_lock(&state_lock);
  const bool ours = watch != nullptr && watch->generation == GPOINTER_TO_UINT(generation) &&
                    watch->owner_serial != 0 &&
                    g_dbus_message_get_reply_serial(message) == watch->owner_serial;
  if (ours) {
    // The owner when the bus answered: newer than every announcement
    // before it in this stream.
    watch->owner_serial = 0;
    GVariant *body = g_dbus_message_get_body(message);
    const gchar *owner = nullptr;
    if (type == G_DBUS_MESSAGE_TYPE_METHOD_RETURN && body != nullptr &&
        g_variant_is_of_type(body, G_VARIANT_TYPE("(s)")))
      g_variant_get(body, "(&s)", &owner);
    set_owner_locked(owner);
  }
  pthread_mutex_unlock(&state_lock);
  if (!ours) return message;
  // Nobody waits for this answer: the filter takes it.
  g_object_unref(message);
  return nullptr;
}

// Puts the filter on `proxy`'s connection unless it is there. Starts with
// the owner the proxy knows and asks the bus, so that an announcement the
// filter missed before it was added cannot leave it behind. Runs on the bus
// thread before the proxy is published, or under the lock that guards the
// published proxy.
void ensure_watch(QXCoreDbus *proxy) {
  GDBusConnection *connection = g_dbus_proxy_get_connection(G_DBUS_PROXY(proxy));
  if (connection == nullptr) return;
  pthread_mutex_lock(&state_lock);
  if (watch != nullptr && watch->connection == connection) {
    pthread_mutex_unlock(&state_lock);
    return;
  }
  if (watch != nullptr) {
    g_dbus_connection_remove_filter(watch->connection, watch->filter);
    g_object_unref(watch->connection);
    g_free(watch->owner);
    g_free(watch);
  }
  watch = g_new0(Watch, 1);
  watch->connection = G_DBUS_CONNECTION(g_object_ref(connection));
  if (++last_generation == 0) ++last_generation;
  watch->generation = last_generation;
  gchar *owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(proxy));
  watch->owner = owner;
  watch->filter = g_dbus_connection_add_filter(connection, filter_message,
                                               GUINT_TO_POINTER(watch->generation), nullptr);
  GDBusMessage *ask =
      g_dbus_message_new_method_call(kDriver, "/org/freedesktop/DBus", kDriver, "GetNameOwner");
  g_dbus_message_set_body(ask, g_variant_new("(s)", kBusName));
  // Sent while the lock is held: the answer cannot be judged before its
  // serial is known.
  guint32 serial = 0;
  if (g_dbus_connection_send_message(connection, ask, G_DBUS_SEND_MESSAGE_FLAGS_NONE, &serial,
                                     nullptr))
    watch->owner_serial = serial;
  g_object_unref(ask);
  pthread_mutex_unlock(&state_lock);
}

// Takes the filter off `proxy`'s connection (NULL: whichever has it).
void drop_watch(QXCoreDbus *proxy) {
  GDBusConnection *connection =
      proxy != nullptr ? g_dbus_proxy_get_connection(G_DBUS_PROXY(proxy)) : nullptr;
  pthread_mutex_lock(&state_lock);
  Watch *w = watch;
  if (w != nullptr && (proxy == nullptr || w->connection == connection)) {
    watch = nullptr;
    g_dbus_connection_remove_filter(w->connection, w->filter);
    g_object_unref(w->connection);
    g_free(w->owner);
    g_free(w);
  }
  pthread_mutex_unlock(&state_lock);
}

// ---- Adding and removing ----------------------------------------------------

// Connects event `e`'s dispatch to `proxy` unless it is connected. Runs on
// the bus thread before the proxy is published, or under the lock that
// guards the published proxy: never twice at once for one proxy.
void ensure_dispatch(QXCoreDbus *proxy, std::size_t e) {
  const guint id = qxcore::dbus::object_signal_ids[e];
  if (g_signal_handler_find(proxy, GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA), id, 0,
                            nullptr, nullptr, dispatch_tag(e)) != 0)
    return;
  GClosure *closure = g_closure_new_simple(sizeof(GClosure), dispatch_tag(e));
  g_closure_set_marshal(closure, dispatch_marshal);
  g_signal_connect_closure_by_id(proxy, id, 0, closure, FALSE);
}

// The dispatch of every event that has a bus-thread handler now, and the
// filter once any handler was added for a context.
void connect_wanted(QXCoreDbus *proxy) {
  for (std::size_t e = 0; e < kSignalCount; ++e)
    if (bus_counts[e].load(std::memory_order_acquire) > 0) ensure_dispatch(proxy, e);
  if (contexts_used.load(std::memory_order_acquire)) ensure_watch(proxy);
}

template <std::size_t I>
guint add_handler(HandlerType<I> fn, gpointer user_data, GDestroyNotify destroy,
                  GMainContext *context) {
  if (fn == nullptr) return 0;
  auto *h = g_new0(Handler, 1);
  h->event = I;
  h->fn = reinterpret_cast<GCallback>(fn);
  h->user_data = user_data;
  h->destroy = destroy;
  h->refs = 1;
  pthread_mutex_lock(&state_lock);
  if (++last_id == 0) ++last_id;  // 0 means failure
  h->id = last_id;
  g_queue_push_tail(&handler_lists[I], h);
  if (context != nullptr) {
    h->queue = queue_for_locked(context);
    context_counts[I].fetch_add(1, std::memory_order_release);
    context_total.fetch_add(1, std::memory_order_release);
    contexts_used.store(true, std::memory_order_release);
  } else {
    bus_counts[I].fetch_add(1, std::memory_order_release);
  }
  handlers_used.store(true, std::memory_order_release);
  const guint id = h->id;
  pthread_mutex_unlock(&state_lock);
  // The proxy attached now hears the event from here on (a pass that
  // starts meanwhile catches up, see catch_up_event_dispatch).
  if constexpr (I != kPresence) {
    if (context == nullptr)
      with_current_proxy([](QXCoreDbus *proxy, gpointer) { ensure_dispatch(proxy, I); }, nullptr);
    else
      with_current_proxy([](QXCoreDbus *proxy, gpointer) { ensure_watch(proxy); }, nullptr);
  }
  return id;
}

// Unlinks handler `id` (0: the first of any event) and returns it with the
// list's reference, or NULL.
Handler *unlink_locked(guint id) {
  for (std::size_t e = 0; e < kEvents; ++e) {
    for (GList *l = handler_lists[e].head; l != nullptr; l = l->next) {
      auto *h = static_cast<Handler *>(l->data);
      if (id != 0 && h->id != id) continue;
      g_queue_delete_link(&handler_lists[e], l);
      if (h->queue != nullptr) {
        context_counts[e].fetch_sub(1, std::memory_order_release);
        context_total.fetch_sub(1, std::memory_order_release);
      } else {
        bus_counts[e].fetch_sub(1, std::memory_order_release);
      }
      return h;
    }
  }
  return nullptr;
}

// Drops what is queued for a removed handler at once, and the queue's
// source with the context's last handler.
void drop_deliveries_locked(Handler *h) {
  ContextQueue *q = h->queue;
  if (q == nullptr) return;
  ++q->refs;  // the deliveries' handler references may hold the last one
  for (GList *l = q->deliveries.head; l != nullptr;) {
    GList *next = l->next;
    auto *d = static_cast<Delivery *>(l->data);
    if (d->handler == h) {
      g_queue_unlink(&q->deliveries, l);
      free_delivery_locked(d);
    }
    l = next;
  }
  if (--q->handlers == 0) drop_source_locked(q);
  queue_unref_locked(q);
}

int remove_handler(guint id) {
  pthread_mutex_lock(&state_lock);
  Handler *h = unlink_locked(id);
  if (h == nullptr) {
    pthread_mutex_unlock(&state_lock);
    return -1;
  }
  h->removed = true;
  const bool destroy = take_destroy_locked(h);
  const GDestroyNotify notify = h->destroy;
  gpointer user_data = h->user_data;
  ++h->refs;
  drop_deliveries_locked(h);
  handler_unref_locked(h);
  handler_unref_locked(h);
  pthread_mutex_unlock(&state_lock);
  if (destroy) run_destroy(notify, user_data);
  return 0;
}

}  // namespace

void connect_event_dispatch(QXCoreDbus *proxy) {
  // Before the proxy is published: no other thread can reach it yet.
  connect_wanted(proxy);
}

void catch_up_event_dispatch() {
  with_current_proxy([](QXCoreDbus *proxy, gpointer) { connect_wanted(proxy); }, nullptr);
}

void disconnect_event_dispatch(QXCoreDbus *proxy) {
  if (!handlers_used.load(std::memory_order_acquire)) return;  // none was ever connected
  for (std::size_t e = 0; e < kSignalCount; ++e)
    g_signal_handlers_disconnect_matched(
        proxy, GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
        qxcore::dbus::object_signal_ids[e], 0, nullptr, nullptr, dispatch_tag(e));
  if (contexts_used.load(std::memory_order_acquire)) drop_watch(proxy);
}

bool presence_handlers_exist() {
  return bus_counts[kPresence].load() + context_counts[kPresence].load() > 0;
}

void dispatch_presence(uint8_t present) {
  GValue value = G_VALUE_INIT;
  g_value_init(&value, G_TYPE_UCHAR);
  g_value_set_uchar(&value, present);
  dispatch(kPresence, {&value, nullptr}, 1, true);
  g_value_unset(&value);
}

void event_handlers_shutdown() {
  // Every handler goes, its destroy notify with it, and with it what was
  // queued for it and its context's source.
  while (remove_handler(0) == 0) {
  }
  drop_watch(nullptr);
}

extern "C" {

/**
 * kiv_add_video_focus_req_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_video_playback_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_audio_focus_req_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_audio_playback_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_navi_focus_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_voice_session_notifi_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_battery_notifi_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_mic_req_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_bt_on_pair_req_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_bt_on_auth_result_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_phone_status_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_media_pb_status_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_media_pb_meta_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_navi_status_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_navi_next_turn_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_navi_next_turn_distance_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_sensor_request_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_usb_connect_status_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_core_ready_status_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_core_video_setup_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_core_share_message_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
/**
 * kiv_add_reserve_for_debug_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
// One forwarder per event: the handler type must be the one derived from
// the interface table for the event's signal.
#define KIV_HANDLER_ROW(event)                                                             \
  static_assert(std::is_same_v<kiv_##event##_handler, HandlerType<kSignal<#event "_cb">>>, \
                "kiv_" #event "_handler does not match signal " #event "_cb");             \
  guint kiv_add_##event##_handler(kiv_##event##_handler handler, gpointer user_data,       \
                                  GDestroyNotify destroy, GMainContext *context) {         \
    return add_handler<kSignal<#event "_cb">>(handler, user_data, destroy, context);       \
  }
KIV_HANDLER_ROW(video_focus_req)
KIV_HANDLER_ROW(video_playback)
KIV_HANDLER_ROW(audio_focus_req)
KIV_HANDLER_ROW(audio_playback)
KIV_HANDLER_ROW(navi_focus)
KIV_HANDLER_ROW(voice_session_notifi)
KIV_HANDLER_ROW(battery_notifi)
KIV_HANDLER_ROW(mic_req)
KIV_HANDLER_ROW(bt_on_pair_req)
KIV_HANDLER_ROW(bt_on_auth_result)
KIV_HANDLER_ROW(phone_status)
KIV_HANDLER_ROW(media_pb_status)
KIV_HANDLER_ROW(media_pb_meta)
KIV_HANDLER_ROW(navi_status)
KIV_HANDLER_ROW(navi_next_turn)
KIV_HANDLER_ROW(navi_next_turn_distance)
KIV_HANDLER_ROW(sensor_request)
KIV_HANDLER_ROW(usb_connect_status)
KIV_HANDLER_ROW(core_ready_status)
KIV_HANDLER_ROW(core_video_setup)
KIV_HANDLER_ROW(core_share_message)
KIV_HANDLER_ROW(reserve_for_debug)
#undef KIV_HANDLER_ROW

/**
 * kiv_add_service_status_handler:
 * @handler: (scope notified) (closure user_data) (destroy destroy): the handler
 * @user_data: passed to @handler and @destroy
 * @destroy: (nullable): called once with @user_data after the handler's last invocation
 * @context: (nullable): the context @handler runs from, or %NULL for the bus thread
 *
 * Adds a handler of the event; see kiv_remove_handler() for its lifetime. Any thread.
 *
 * Returns: the handler's id (never 0), or 0 when @handler is %NULL.
 */
guint kiv_add_service_status_handler(kiv_service_status_handler handler, gpointer user_data,
                                     GDestroyNotify destroy, GMainContext *context) {
  static_assert(std::is_same_v<kiv_service_status_handler, HandlerType<kPresence>>);
  return add_handler<kPresence>(handler, user_data, destroy, context);
}

/**
 * kiv_remove_handler:
 * @handler_id: an id that a `kiv_add_` function returned
 *
 * Removes a handler: no invocation of it starts after this returns, not even one already
 * queued; its destroy notify runs once, after the last invocation has returned. Allowed
 * from inside the handler. Any thread.
 *
 * Returns: 0, or -1 when no handler has the id (0, or one removed already).
 */
int kiv_remove_handler(guint handler_id) {
  if (handler_id == 0) return -1;
  return remove_handler(handler_id);
}

}  // extern "C"
