// Event handlers with user data: any number per event, each on the bus
// thread or on a main context of the host's choosing.
//
// One dispatch closure per signal that has handlers is connected to each
// pass's proxy right after the pass's callbacks (a signal's first handler
// connects it to the current proxy): without handlers, nothing is
// connected and an event costs what it did. The closure reads the signal's GValues and, for each
// handler of the event in the order they were added, calls the handler at
// once (bus thread) or appends a delivery to its context's queue. A queue
// holds a copy of the event's values (strings duplicated, the phone-status
// variant referenced) and is drained in order by one idle source on that
// context, so per context events arrive in the order the service sent
// them. Records (media status and metadata, the decoded phone status) are
// built from the values for each invocation and live until it returns.
//
// Every piece of shared state is guarded by state_lock, which is never held
// while host code runs. A handler counts its running invocations; removal
// marks it, and destroy(user_data) runs when it is marked and no
// invocation runs: at once, or when the last one returns.
#include <pthread.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "attach.h"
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
 *   one context, handlers see the events in the order the service sent them.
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
 * context, with %KIV_ERROR_NOT_ATTACHED.
 *
 * Removal: once kiv_remove_handler() has returned, no new invocation of the handler
 * starts, not even one already queued on its context; an invocation running on another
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
 * ## The C++ header ##
 *
 * `<qxcore/kiv.hpp>` (also `<kiv.hpp>`, from the same pkg-config and CMake package) is a
 * header-only C++17 layer on these functions, usable with `-fno-exceptions`:
 *
 * - `kiv::on_<event>(callable, context)` (context %NULL: the bus thread) adds a handler
 *   that calls any callable, capturing lambdas included, and returns a move-only
 *   `kiv::Subscription`, which removes the handler when it is destroyed or `reset()`;
 *   `release()` keeps the handler and gives up the id. The callable is destroyed with the
 *   handler. It gets texts as `std::string_view`, flags as `bool`, the phone-status record
 *   as a `kiv::PhoneStatus` view (entries by index or range-for, each a
 *   `kiv::PhoneStatusEntry` with `std::string_view` texts) and the media records as
 *   `kiv::MediaPbStatus` and `kiv::MediaPbMeta`, all valid for the call.
 * - `kiv::<request>(args)` blocks and returns a `kiv::Outcome` (result(), ok() and
 *   `explicit operator bool`, and the accessors `error`, `text` and `kiv_result`), a value
 *   that owns its text.
 * - `kiv::<request>_async(args, callable, context, cancellable)` calls the callable once
 *   with a `const kiv::Outcome &`, from the context (%NULL: the caller's thread-default
 *   context), and destroys it afterwards.
 *
 * |[<!-- language="C++" -->
 * #include <qxcore/kiv.hpp>
 *
 * kiv::Subscription turn = kiv::on_navi_next_turn (
 *     [this] (std::string_view road, int32_t side, int32_t event, std::string_view image,
 *             int32_t angle, int32_t number) { show_turn (road, number); },
 *     g_main_context_default ());
 * kiv::set_navi_focus_async (1, [this] (const kiv::Outcome &o) {
 *   if (!o) report (o.text ());
 * });
 * ]|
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
using qxcore::dbus::peek;
using qxcore::iface::kSignalCount;
using qxcore::iface::kSignals;

// Rows 0..21: the interface's signals; row 22: service presence.
constexpr std::size_t kPresence = kSignalCount;
constexpr std::size_t kEvents = kSignalCount + 1;
constexpr std::size_t kMaxValues = qxcore::iface::kMaxArgs;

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
  static type from(const GValue *v) { return peek<gboolean>(v) != FALSE ? 1 : 0; }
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

uint8_t flag(const GValue *v) { return Host<'b'>::from(v); }

// Calls handler `fn` of event I with the event's values.
template <std::size_t I>
void invoke(GCallback fn, const GValue *v, gpointer user_data) {
  auto handler = reinterpret_cast<HandlerType<I>>(fn);
  if constexpr (I == kPresence) {
    handler(g_value_get_uchar(v), user_data);
  } else if constexpr (I == kSignal<"phone_status_cb">) {
    GVariant *status = peek<GVariant *>(v);
    if (status == nullptr || !g_variant_is_of_type(status, G_VARIANT_TYPE("ay"))) return;
    gsize size = 0;
    const void *bytes = g_variant_get_fixed_array(status, &size, 1);
    kiv_phone_status_info *info = phone_status_decode(static_cast<const uint8_t *>(bytes), size);
    if (info == nullptr) return;  // nothing to deliver, as for the callback
    handler(info, user_data);
    phone_status_free(info);
  } else if constexpr (I == kSignal<"media_pb_status_cb">) {
    const kiv_media_pb_status_info info{peek<gint>(v),      peek<const gchar *>(v + 1),
                                        peek<guint>(v + 2), flag(v + 3),
                                        flag(v + 4),        flag(v + 5)};
    handler(&info, user_data);
  } else if constexpr (I == kSignal<"media_pb_meta_cb">) {
    const kiv_media_pb_meta_info info{peek<const gchar *>(v),     peek<const gchar *>(v + 1),
                                      peek<const gchar *>(v + 2), peek<const gchar *>(v + 3),
                                      peek<const gchar *>(v + 4), peek<guint>(v + 5),
                                      peek<gint>(v + 6)};
    handler(&info, user_data);
  } else {
    call_flat<I>(fn, v, user_data, std::make_index_sequence<kSignals[I].n_args()>());
  }
}

using Invoker = void (*)(GCallback, const GValue *, gpointer);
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

// One event's values, shared by its queued deliveries.
struct Event {
  int refs;
  std::size_t event;
  guint n_values;
  GValue values[kMaxValues];
};

struct Delivery {
  Handler *handler;
  Event *event;
};

struct ContextQueue {
  GMainContext *context;
  int refs;  // the handlers', the idle source's, a running drain's
  GQueue deliveries;
  GSource *source;  // the idle source that drains the queue, while attached
};

// A pthread mutex rather than a GMutex: thread checkers see its ordering.
pthread_mutex_t state_lock = PTHREAD_MUTEX_INITIALIZER;
GQueue handler_lists[kEvents];  // per event, in the order added
GList *context_queues = nullptr;
guint last_id = 0;
// Handlers per event, read without the lock: an event without handlers
// costs one load.
std::atomic<int> handler_counts[kEvents];

// Everything below that names "_locked" runs with state_lock held.

void free_event_locked(Event *e) {
  if (--e->refs > 0) return;
  for (guint i = 0; i < e->n_values; ++i) g_value_unset(&e->values[i]);
  g_free(e);
}

void queue_unref_locked(ContextQueue *q) {
  if (--q->refs > 0) return;
  context_queues = g_list_remove(context_queues, q);
  g_main_context_unref(q->context);
  g_free(q);
}

void handler_unref_locked(Handler *h) {
  if (--h->refs > 0) return;
  if (h->queue != nullptr) queue_unref_locked(h->queue);
  g_free(h);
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
void invoke_handler(Handler *h, const GValue *values) {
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
  for (;;) {
    auto *d = static_cast<Delivery *>(g_queue_pop_head(&q->deliveries));
    if (d == nullptr) break;
    pthread_mutex_unlock(&state_lock);
    invoke_handler(d->handler, d->event->values);
    pthread_mutex_lock(&state_lock);
    handler_unref_locked(d->handler);
    free_event_locked(d->event);
    g_free(d);
  }
  // The source ends here unless the shutdown has already taken it away.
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
  *d = {h, e};
  ++h->refs;
  ++e->refs;
  g_queue_push_tail(&q->deliveries, d);
  if (q->source != nullptr) return;
  q->source = g_idle_source_new();
  g_source_set_priority(q->source, G_PRIORITY_DEFAULT);
  g_source_set_callback(q->source, drain_queue, q, nullptr);
  g_source_set_static_name(q->source, "qxcore event handlers");
  ++q->refs;
  g_source_attach(q->source, q->context);
}

Event *copy_event_locked(std::size_t event, const GValue *values, guint n_values) {
  auto *e = static_cast<Event *>(g_malloc0(sizeof(Event)));
  e->refs = 1;
  e->event = event;
  e->n_values = n_values;
  for (guint i = 0; i < n_values; ++i) {
    g_value_init(&e->values[i], G_VALUE_TYPE(&values[i]));
    g_value_copy(&values[i], &e->values[i]);
  }
  return e;
}

// Delivers one event to every handler of it, in the order they were added.
void dispatch(std::size_t event, const GValue *values, guint n_values) {
  if (handler_counts[event].load(std::memory_order_acquire) == 0) return;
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
    if (copy == nullptr) copy = copy_event_locked(event, values, n_values);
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

// The proxy's object signal of row I: values[0] is the proxy.
void dispatch_marshal(GClosure *closure, GValue *, guint n_values, const GValue *values, gpointer,
                      gpointer) {
  const std::size_t event = GPOINTER_TO_SIZE(closure->data) - 1;
  if (n_values < 1 || n_values - 1 != kSignals[event].n_args()) return;
  dispatch(event, values + 1, n_values - 1);
}

// The closure data of row I's dispatch: never a valid pointer, so never a
// callback's data either.
gpointer dispatch_tag(std::size_t event) { return GSIZE_TO_POINTER(event + 1); }

ContextQueue *queue_for_locked(GMainContext *context) {
  for (GList *l = context_queues; l != nullptr; l = l->next) {
    auto *q = static_cast<ContextQueue *>(l->data);
    if (q->context == context) {
      ++q->refs;
      return q;
    }
  }
  auto *q = g_new0(ContextQueue, 1);
  q->context = g_main_context_ref(context);
  q->refs = 1;
  g_queue_init(&q->deliveries);
  context_queues = g_list_prepend(context_queues, q);
  return q;
}

// Whether any handler was ever added: until then no dispatch is connected
// and releasing a proxy has none to disconnect.
std::atomic<bool> handlers_used{false};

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

// The dispatch of every event that has a handler now.
void connect_wanted(QXCoreDbus *proxy) {
  for (std::size_t e = 0; e < kSignalCount; ++e)
    if (handler_counts[e].load(std::memory_order_acquire) > 0) ensure_dispatch(proxy, e);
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
  if (context != nullptr) h->queue = queue_for_locked(context);
  g_queue_push_tail(&handler_lists[I], h);
  handler_counts[I].fetch_add(1, std::memory_order_release);
  handlers_used.store(true, std::memory_order_release);
  const guint id = h->id;
  pthread_mutex_unlock(&state_lock);
  // The proxy attached now hears the event from here on (a pass that
  // starts meanwhile catches up, see catch_up_event_dispatch).
  if constexpr (I != kPresence) {
    with_current_proxy([](QXCoreDbus *proxy, gpointer) { ensure_dispatch(proxy, I); }, nullptr);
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
      handler_counts[e].fetch_sub(1, std::memory_order_release);
      return h;
    }
  }
  return nullptr;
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
}

bool presence_handlers_exist() { return handler_counts[kPresence].load() > 0; }

void dispatch_presence(uint8_t present) {
  GValue value = G_VALUE_INIT;
  g_value_init(&value, G_TYPE_UCHAR);
  g_value_set_uchar(&value, present);
  dispatch(kPresence, &value, 1);
  g_value_unset(&value);
}

void event_handlers_shutdown() {
  // Every handler goes, its destroy notify with it.
  while (remove_handler(0) == 0) {
  }
  // Queued deliveries are dropped and their sources taken off the contexts.
  pthread_mutex_lock(&state_lock);
  for (GList *l = context_queues; l != nullptr;) {
    auto *q = static_cast<ContextQueue *>(l->data);
    l = l->next;  // the queue may go below
    ++q->refs;
    while (auto *d = static_cast<Delivery *>(g_queue_pop_head(&q->deliveries))) {
      handler_unref_locked(d->handler);
      free_event_locked(d->event);
      g_free(d);
    }
    if (q->source != nullptr) {
      g_source_destroy(q->source);
      g_source_unref(q->source);
      q->source = nullptr;
      queue_unref_locked(q);
    }
    queue_unref_locked(q);
  }
  pthread_mutex_unlock(&state_lock);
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
