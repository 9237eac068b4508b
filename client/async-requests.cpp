// The 22 non-blocking requests: each forwards to its blocking function with
// the calling thread marked as starting a non-blocking request (see
// async-requests.h), so trace line, input checks and result rules are the
// blocking request's own.
//
// A request sent goes out on the current proxy's connection, with the
// proxy's timeout; its reply callback runs on the request's context. GDBus
// delivers a reply to the thread-default context of the call, so the call
// is made with the request's context pushed: at once when the calling
// thread can own that context (it already is its thread-default, or no
// thread runs it), otherwise from an idle source on it, by the thread that
// runs it. A request that cannot be sent (no attachment, refused input)
// completes from an idle source on that context, never inside the call.
// Every sent request is listed until it completes, so the shutdown can
// complete it as well; whichever comes first completes it, exactly once.
//
// Every call is also cancellable by the library, so that the shutdown ends
// it inside GDBus too, which then drops the call's record and connection
// reference at the context's next iterations instead of at the reply or the
// timeout: a call without the host's cancellable passes the cancellable
// shared by the requests sent since the last shutdown; one with it passes a
// cancellable of its own that the host's cancels. The shutdown cancels them
// once it has queued the requests' completions, and the cancellation of an
// ended request is not an outcome of its own: the host sees "not attached".
#include "async-requests.h"

#include <pthread.h>

#include <atomic>
#include <type_traits>
#include <utility>

#include "host-api.h"
#include "kiv.h"
#include "last-error.h"

namespace {

struct Completion {
  GMainContext *context;
  GCancellable *cancellable;
  kiv_request_done_func done;
  gpointer user_data;
};

// A call left for the request's context to make: what the proxy said when
// the request was made.
struct Deferred {
  GDBusConnection *connection;
  gchar *destination;
  gchar *object_path;
  gchar *interface_name;
  GVariant *tuple;
  int timeout_msec;
};

void deferred_free(Deferred *d) {
  if (d == nullptr) return;
  g_object_unref(d->connection);
  g_free(d->destination);
  g_free(d->object_path);
  g_free(d->interface_name);
  g_variant_unref(d->tuple);
  g_free(d);
}

// A request's place in the list of sent requests (both NULL while it is
// not listed).
struct Link {
  Link *prev;
  Link *next;
};

struct Pending : Link {
  std::atomic<int> refs;
  std::atomic<bool> completed;
  std::size_t method;
  GMainContext *context;      // where the completion runs
  GCancellable *cancellable;  // the host's, or NULL
  // What the call passes: a reference on the shared cancellable, or on
  // the request's own (`chained` its handler on the host's).
  GCancellable *call_cancellable;
  bool own_cancellable;
  gulong chained;
  kiv_request_done_func done;
  gpointer user_data;
  Deferred *deferred;  // the call, until the context makes it
  bool ended;          // the shutdown has completed it: nothing more is sent
  int result;          // the outcome of a request completed from an idle
  SavedError reason;
};

// Guards the list and hands each request's fields from thread to thread
// (a pthread mutex: thread checkers see its ordering, not GLib's own).
pthread_mutex_t pending_lock = PTHREAD_MUTEX_INITIALIZER;
// Sent, not yet completed: a circular list through `pending_head`, linked
// in the requests themselves, so that adding and removing one takes the
// same time however many are in flight.
Link pending_head = {&pending_head, &pending_head};
// The cancellable of the calls without the host's made since the last
// shutdown (created with the first, under the lock).
GCancellable *shared_cancellable = nullptr;
// The bus thread's private context, while it has one.
std::atomic<GMainContext *> library_context{nullptr};
// Requests whose record exists (white-box tests count them).
std::atomic<int> live_requests{0};

// Both with the lock held.
void list_add(Pending *p) {
  p->next = pending_head.next;
  p->prev = &pending_head;
  pending_head.next->prev = p;
  pending_head.next = p;
}
void list_remove(Pending *p) {
  if (p->next == nullptr) return;  // never listed
  p->prev->next = p->next;
  p->next->prev = p->prev;
  p->prev = p->next = nullptr;
}

GPrivate starting_key;  // the AsyncRequest this thread is starting

Pending *pending_ref(Pending *p) {
  p->refs.fetch_add(1);
  return p;
}

void pending_unref(gpointer data) {
  auto *p = static_cast<Pending *>(data);
  if (p->refs.fetch_sub(1) != 1) return;
  deferred_free(p->deferred);
  g_main_context_unref(p->context);
  if (p->chained != 0) g_cancellable_disconnect(p->cancellable, p->chained);
  if (p->call_cancellable != nullptr) g_object_unref(p->call_cancellable);
  if (p->cancellable != nullptr) g_object_unref(p->cancellable);
  g_free(p);
  live_requests.fetch_sub(1, std::memory_order_relaxed);
}

void cancel_chained(GCancellable *, gpointer own) { g_cancellable_cancel(G_CANCELLABLE(own)); }

// With the lock held, when the request is listed: what its call passes.
// A request on the library's own context has a cancellable of its own:
// the bus thread ends it before that context goes, without the others.
void set_call_cancellable(Pending *p) {
  if (p->cancellable == nullptr && p->context != library_context.load()) {
    if (shared_cancellable == nullptr) shared_cancellable = g_cancellable_new();
    p->call_cancellable = G_CANCELLABLE(g_object_ref(shared_cancellable));
    return;
  }
  p->call_cancellable = g_cancellable_new();
  p->own_cancellable = true;
  // Cancelled at once when the host's already is.
  if (p->cancellable != nullptr)
    p->chained = g_cancellable_connect(p->cancellable, G_CALLBACK(cancel_chained),
                                       g_object_ref(p->call_cancellable), g_object_unref);
}

// Completes with `reason` (NULL: the outcome stored in the request).
void complete(Pending *p, int result, const SavedError *reason) {
  if (p->completed.exchange(true)) return;
  pthread_mutex_lock(&pending_lock);
  list_remove(p);
  if (reason == nullptr) {
    result = p->result;
    reason = &p->reason;
  }
  const kiv_request_done_func done = p->done;
  gpointer user_data = p->user_data;
  pthread_mutex_unlock(&pending_lock);
  if (done == nullptr) return;
  const kiv_request_outcome outcome{result, reason->code, reason->text, reason->result};
  done(&outcome, user_data);
}

gboolean complete_stored(gpointer data) {
  complete(static_cast<Pending *>(data), 0, nullptr);
  return G_SOURCE_REMOVE;
}

gboolean complete_not_attached(gpointer data) {
  SavedError saved;
  save_last_error(&saved);
  fail_request(KIV_ERROR_NOT_ATTACHED);
  SavedError reason;
  save_last_error(&reason);
  restore_last_error(saved);
  complete(static_cast<Pending *>(data), -1, &reason);
  return G_SOURCE_REMOVE;
}

// Runs `fn` with a reference on `p` from an idle source on p's context.
void run_on_context(Pending *p, GSourceFunc fn, GDestroyNotify drop, const char *name) {
  GSource *source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(source, fn, pending_ref(p), drop);
  g_source_set_static_name(source, name);
  g_source_attach(source, p->context);
  g_source_unref(source);
}

void complete_later(Pending *p, GSourceFunc fn) {
  run_on_context(p, fn, pending_unref, "qxcore request completion");
}

// The result of a reply as the blocking request's result rule reads it;
// the reason goes to `reason`, the thread's own record is left as it was.
int read_reply(std::size_t method, GObject *connection, GAsyncResult *res, SavedError *reason) {
  SavedError saved;
  save_last_error(&saved);
  GError *error = nullptr;
  GVariant *reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(connection), res, &error);
  int result = 0;
  if (reply == nullptr) {
    result = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)
                 ? fail_request(KIV_ERROR_CANCELLED)
                 : fail_from_error(error);
    g_error_free(error);
  } else {
    gint kiv_result = 0;
    if (qxcore::iface::kMethods[method].replies_result &&
        g_variant_is_of_type(reply, G_VARIANT_TYPE("(i)")))
      g_variant_get(reply, "(i)", &kiv_result);
    g_variant_unref(reply);
    if (kiv_result != 0) result = fail_request(KIV_ERROR_RESULT, kiv_result);
  }
  if (result == 0) {
    *reason = {KIV_ERROR_NONE, 0, "none"};
  } else {
    save_last_error(reason);
  }
  restore_last_error(saved);
  return result;
}

void on_reply(GObject *connection, GAsyncResult *res, gpointer data) {
  auto *p = static_cast<Pending *>(data);
  pthread_mutex_lock(&pending_lock);
  const std::size_t method = p->method;
  const bool ended = p->ended;
  pthread_mutex_unlock(&pending_lock);
  SavedError reason;
  const int result = read_reply(method, connection, res, &reason);
  // The shutdown's cancellation: its completion, queued on this context
  // before, says "not attached". The host's own stays its outcome.
  const bool by_shutdown =
      ended && reason.code == KIV_ERROR_CANCELLED &&
      (p->cancellable == nullptr || !g_cancellable_is_cancelled(p->cancellable));
  if (!by_shutdown) complete(p, result, &reason);
  pending_unref(p);
}

// Makes the call; the calling thread owns the request's context and has
// pushed it, so that the reply callback runs there.
void call(Pending *p, GDBusConnection *connection, const gchar *destination,
          const gchar *object_path, const gchar *interface_name, GVariant *tuple,
          int timeout_msec) {
  g_dbus_connection_call(
      connection, destination, object_path, interface_name, qxcore::iface::kMethods[p->method].name,
      tuple, G_VARIANT_TYPE(qxcore::dbus::kReplyFormats[p->method].c_str()), G_DBUS_CALL_FLAGS_NONE,
      timeout_msec, p->call_cancellable, on_reply, pending_ref(p));
}

// On the request's context, by the thread that runs it: makes the call
// unless the shutdown has completed the request meanwhile. The lock is held
// across it so that no call goes out once the shutdown has passed (the
// reply callback never runs inside the call: it takes the lock too).
gboolean send_deferred(gpointer data) {
  auto *p = static_cast<Pending *>(data);
  pthread_mutex_lock(&pending_lock);
  Deferred *d = p->deferred;
  p->deferred = nullptr;
  if (!p->ended && g_main_context_acquire(p->context)) {
    g_main_context_push_thread_default(p->context);
    call(p, d->connection, d->destination, d->object_path, d->interface_name, d->tuple,
         d->timeout_msec);
    g_main_context_pop_thread_default(p->context);
    g_main_context_release(p->context);
  }
  pthread_mutex_unlock(&pending_lock);
  deferred_free(d);
  return G_SOURCE_REMOVE;
}

// The source's end: a call never made because the context went away first
// leaves the list, so the shutdown does not reach for it.
void drop_deferred(gpointer data) {
  auto *p = static_cast<Pending *>(data);
  pthread_mutex_lock(&pending_lock);
  const bool unsent = p->deferred != nullptr;
  if (unsent && !p->completed.exchange(true)) list_remove(p);
  pthread_mutex_unlock(&pending_lock);
  pending_unref(p);
}

// Marks the calling thread as starting one non-blocking request for the
// duration of the blocking function's call; afterwards completes at once a
// request that was not sent.
class Starting {
 public:
  explicit Starting(const Completion &c) : request_(this) {
    p_ = g_new0(Pending, 1);
    live_requests.fetch_add(1, std::memory_order_relaxed);
    p_->refs.store(1);
    p_->context =
        c.context != nullptr ? g_main_context_ref(c.context) : g_main_context_ref_thread_default();
    p_->cancellable =
        c.cancellable != nullptr ? G_CANCELLABLE(g_object_ref(c.cancellable)) : nullptr;
    p_->done = c.done;
    p_->user_data = c.user_data;
    save_last_error(&saved_);
    g_private_set(&starting_key, &request_);
  }
  ~Starting() {
    g_private_set(&starting_key, nullptr);
    if (!sent_) {
      // The blocking function has failed: its reason is this thread's now.
      pthread_mutex_lock(&pending_lock);
      p_->result = -1;
      save_last_error(&p_->reason);
      pthread_mutex_unlock(&pending_lock);
      if (p_->done != nullptr) complete_later(p_, complete_stored);
    }
    restore_last_error(saved_);
    pending_unref(p_);
  }
  Starting(const Starting &) = delete;
  Starting &operator=(const Starting &) = delete;

  void send(QXCoreDbus *proxy, std::size_t method, GVariant *tuple) {
    sent_ = true;
    GMainContext *current = g_main_context_ref_thread_default();
    // The reply callback runs on the thread-default context of the call.
    // A context that another thread is running cannot be made ours: that
    // thread makes the call instead.
    bool pushed = false, deferred = false;
    if (p_->context != current) {
      pushed = g_main_context_acquire(p_->context);
      if (pushed) g_main_context_push_thread_default(p_->context);
      deferred = !pushed;
    }
    g_main_context_unref(current);
    // Sent on the proxy's connection, to the owner the proxy knows (its
    // name when it knows none), with its timeout, as g_dbus_proxy_call
    // would: the call in flight holds the connection, not the proxy, so
    // the proxy goes with its pass and never outlives the bus thread.
    GDBusProxy *base = G_DBUS_PROXY(proxy);
    gchar *owner = g_dbus_proxy_get_name_owner(base);
    const gchar *destination = owner != nullptr ? owner : g_dbus_proxy_get_name(base);
    pthread_mutex_lock(&pending_lock);
    p_->method = method;
    list_add(p_);
    set_call_cancellable(p_);
    if (deferred) {
      p_->deferred = g_new(Deferred, 1);
      *p_->deferred = {G_DBUS_CONNECTION(g_object_ref(g_dbus_proxy_get_connection(base))),
                       g_strdup(destination),
                       g_strdup(g_dbus_proxy_get_object_path(base)),
                       g_strdup(g_dbus_proxy_get_interface_name(base)),
                       g_variant_ref_sink(tuple),
                       g_dbus_proxy_get_default_timeout(base)};
    }
    pthread_mutex_unlock(&pending_lock);
    if (deferred) {
      run_on_context(p_, send_deferred, drop_deferred, "qxcore request send");
    } else {
      call(p_, g_dbus_proxy_get_connection(base), destination, g_dbus_proxy_get_object_path(base),
           g_dbus_proxy_get_interface_name(base), tuple, g_dbus_proxy_get_default_timeout(base));
    }
    g_free(owner);
    if (pushed) {
      g_main_context_pop_thread_default(p_->context);
      g_main_context_release(p_->context);
    }
  }

  AsyncRequest &request() { return request_; }

 private:
  AsyncRequest request_;
  Pending *p_ = nullptr;
  SavedError saved_;
  bool sent_ = false;
};

// Calls the blocking request function as the start of a non-blocking
// request; the function's own row gives the method it sends.
template <typename... P>
void request_async(int (*blocking)(P...), const Completion &c, std::type_identity_t<P>... args) {
  Starting starting(c);
  blocking(args...);
}

}  // namespace

void AsyncRequest::send_tuple(QXCoreDbus *proxy, std::size_t method, GVariant *tuple) {
  static_cast<Starting *>(owner_)->send(proxy, method, tuple);
}

AsyncRequest *async_request_starting() {
  return static_cast<AsyncRequest *>(g_private_get(&starting_key));
}

namespace {

// Completes the listed requests on `context` (every one: NULL) with "not
// attached" from their contexts and cancels their calls, once that is
// queued; `shared` too. The cancellables are cancelled after the lock is
// released: their handlers are GDBus's and the host's.
void end_requests(GMainContext *context, bool shared) {
  GPtrArray *own = nullptr;
  pthread_mutex_lock(&pending_lock);
  for (Link *l = pending_head.next; l != &pending_head; l = l->next) {
    auto *p = static_cast<Pending *>(l);
    if (context != nullptr && p->context != context) continue;
    p->ended = true;
    complete_later(p, complete_not_attached);
    if (p->own_cancellable) {
      if (own == nullptr) own = g_ptr_array_new_with_free_func(g_object_unref);
      g_ptr_array_add(own, g_object_ref(p->call_cancellable));
    }
  }
  GCancellable *cancel = shared ? std::exchange(shared_cancellable, nullptr) : nullptr;
  pthread_mutex_unlock(&pending_lock);
  if (cancel != nullptr) {
    g_cancellable_cancel(cancel);
    g_object_unref(cancel);
  }
  if (own != nullptr) {
    for (guint i = 0; i < own->len; ++i) g_cancellable_cancel(G_CANCELLABLE(own->pdata[i]));
    g_ptr_array_unref(own);
  }
}

}  // namespace

void async_requests_shutdown() { end_requests(nullptr, true); }

void async_requests_use_library_context(GMainContext *context) { library_context.store(context); }

void async_requests_end_on_library_context() {
  GMainContext *context = library_context.exchange(nullptr);
  if (context != nullptr) end_requests(context, false);
}

int async_requests_live() { return live_requests.load(); }

void host_api_shutdown(void) {
  event_handlers_shutdown();
  async_requests_shutdown();
}

extern "C" {

/**
 * kiv_set_video_focus_async:
 * @focus_mode: as for kiv_set_video_focus()
 * @unsolicited: as for kiv_set_video_focus()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_set_video_focus(): same trace line, same input checks, same result, given to
 * @done (see #kiv_request_outcome).
 */
// clang-format off
void kiv_set_video_focus_async(int32_t focus_mode, uint8_t unsolicited, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_set_video_focus, {context, cancellable, done, user_data}, focus_mode, unsolicited);
}

/**
 * kiv_set_audio_focus_async:
 * @focus_state: as for kiv_set_audio_focus()
 * @unsolicited: as for kiv_set_audio_focus()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_set_audio_focus(): same trace line, same input checks, same result, given to
 * @done (see #kiv_request_outcome).
 */
void kiv_set_audio_focus_async(int32_t focus_state, uint8_t unsolicited, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_set_audio_focus, {context, cancellable, done, user_data}, focus_state, unsolicited);
}

/**
 * kiv_send_key_event_async:
 * @timestamp: as for kiv_send_key_event()
 * @keycode: as for kiv_send_key_event()
 * @isDown: as for kiv_send_key_event()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_send_key_event(): same trace line, same input checks, same result, given to
 * @done (see #kiv_request_outcome).
 */
void kiv_send_key_event_async(uint64_t timestamp, uint32_t keycode, uint8_t isDown, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_send_key_event, {context, cancellable, done, user_data}, timestamp, keycode, isDown);
}

/**
 * kiv_send_key_event_lp_async:
 * @timestamp: as for kiv_send_key_event_lp()
 * @keycode: as for kiv_send_key_event_lp()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_send_key_event_lp(): same trace line, same input checks, same result, given
 * to
 * @done (see #kiv_request_outcome).
 */
void kiv_send_key_event_lp_async(uint64_t timestamp, uint32_t keycode, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_send_key_event_lp, {context, cancellable, done, user_data}, timestamp, keycode);
}

/**
 * kiv_send_touch_event_async:
 * @timestamp: as for kiv_send_touch_event()
 * @numPointers: as for kiv_send_touch_event()
 * @pointerIds: as for kiv_send_touch_event()
 * @x: as for kiv_send_touch_event()
 * @y: as for kiv_send_touch_event()
 * @action: as for kiv_send_touch_event()
 * @actionIndex: as for kiv_send_touch_event()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_send_touch_event(): same trace line, same input checks, same result, given
 * to
 * @done (see #kiv_request_outcome).
 */
void kiv_send_touch_event_async(uint64_t timestamp, int32_t numPointers, const uint32_t *pointerIds, const uint32_t *x, const uint32_t *y, int32_t action, int32_t actionIndex, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_send_touch_event, {context, cancellable, done, user_data}, timestamp, numPointers, pointerIds, x, y, action, actionIndex);
}

/**
 * kiv_set_navi_focus_async:
 * @type: as for kiv_set_navi_focus()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_set_navi_focus(): same trace line, same input checks, same result, given to
 * @done (see #kiv_request_outcome).
 */
void kiv_set_navi_focus_async(int32_t type, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_set_navi_focus, {context, cancellable, done, user_data}, type);
}

/**
 * kiv_set_call_avail_async:
 * @callAvailable: as for kiv_set_call_avail()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_set_call_avail(): same trace line, same input checks, same result, given to
 * @done (see #kiv_request_outcome).
 */
void kiv_set_call_avail_async(uint8_t callAvailable, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_set_call_avail, {context, cancellable, done, user_data}, callAvailable);
}

/**
 * kiv_report_location_async:
 * @timestamp: as for kiv_report_location()
 * @latitudeE7: as for kiv_report_location()
 * @longitudeE7: as for kiv_report_location()
 * @hasAccuracy: as for kiv_report_location()
 * @accuracyE3: as for kiv_report_location()
 * @hasAltitude: as for kiv_report_location()
 * @altitudeE2: as for kiv_report_location()
 * @hasSpeed: as for kiv_report_location()
 * @speedE3: as for kiv_report_location()
 * @hasBearing: as for kiv_report_location()
 * @bearingE6: as for kiv_report_location()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_report_location(): same trace line, same input checks, same result, given to
 * @done (see #kiv_request_outcome).
 */
void kiv_report_location_async(uint64_t timestamp, int32_t latitudeE7, int32_t longitudeE7, uint8_t hasAccuracy, int32_t accuracyE3, uint8_t hasAltitude, int32_t altitudeE2, uint8_t hasSpeed, int32_t speedE3, uint8_t hasBearing, int32_t bearingE6, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_report_location, {context, cancellable, done, user_data}, timestamp, latitudeE7, longitudeE7, hasAccuracy, accuracyE3, hasAltitude, altitudeE2, hasSpeed, speedE3, hasBearing, bearingE6);
}

/**
 * kiv_report_gps_satellite_async:
 * @numberInUse: as for kiv_report_gps_satellite()
 * @hasNumberInView: as for kiv_report_gps_satellite()
 * @numberInView: as for kiv_report_gps_satellite()
 * @prns: as for kiv_report_gps_satellite()
 * @snrsE3: as for kiv_report_gps_satellite()
 * @usedInFix: as for kiv_report_gps_satellite()
 * @azimuthsE3: as for kiv_report_gps_satellite()
 * @elevationsE3: as for kiv_report_gps_satellite()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_report_gps_satellite(): same trace line, same input checks, same result,
 * given to
 * @done (see #kiv_request_outcome).
 */
void kiv_report_gps_satellite_async(int32_t numberInUse, uint8_t hasNumberInView, int32_t numberInView, const int32_t *prns, const int32_t *snrsE3, const uint8_t *usedInFix, const int32_t *azimuthsE3, const int32_t *elevationsE3, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_report_gps_satellite, {context, cancellable, done, user_data}, numberInUse, hasNumberInView, numberInView, prns, snrsE3, usedInFix, azimuthsE3, elevationsE3);
}

/**
 * kiv_report_speed_async:
 * @speedE3: as for kiv_report_speed()
 * @hasCruiseEngaged: as for kiv_report_speed()
 * @cruiseEngaged: as for kiv_report_speed()
 * @hasCruiseSetSpeed: as for kiv_report_speed()
 * @cruiseSetSpeed: as for kiv_report_speed()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_report_speed(): same trace line, same input checks, same result, given to
 * @done (see #kiv_request_outcome).
 */
void kiv_report_speed_async(int32_t speedE3, uint8_t hasCruiseEngaged, uint8_t cruiseEngaged, uint8_t hasCruiseSetSpeed, int32_t cruiseSetSpeed, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_report_speed, {context, cancellable, done, user_data}, speedE3, hasCruiseEngaged, cruiseEngaged, hasCruiseSetSpeed, cruiseSetSpeed);
}

/**
 * kiv_report_driving_status_async:
 * @drivingStatus: as for kiv_report_driving_status()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_report_driving_status(): same trace line, same input checks, same result,
 * given to
 * @done (see #kiv_request_outcome).
 */
void kiv_report_driving_status_async(int32_t drivingStatus, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_report_driving_status, {context, cancellable, done, user_data}, drivingStatus);
}

/**
 * kiv_report_night_mode_async:
 * @night_mode: as for kiv_report_night_mode()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_report_night_mode(): same trace line, same input checks, same result, given
 * to
 * @done (see #kiv_request_outcome).
 */
void kiv_report_night_mode_async(uint8_t night_mode, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_report_night_mode, {context, cancellable, done, user_data}, night_mode);
}

/**
 * kiv_report_sensor_err_async:
 * @sensor_type: as for kiv_report_sensor_err()
 * @errorType: as for kiv_report_sensor_err()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_report_sensor_err(): same trace line, same input checks, same result, given
 * to
 * @done (see #kiv_request_outcome).
 */
void kiv_report_sensor_err_async(int32_t sensor_type, int32_t errorType, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_report_sensor_err, {context, cancellable, done, user_data}, sensor_type, errorType);
}

/**
 * kiv_set_bt_Info_async:
 * @BTAddress: as for kiv_set_bt_Info()
 * @pairingMethod: as for kiv_set_bt_Info()
 * @pairingMethodLen: as for kiv_set_bt_Info()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_set_bt_Info(): same trace line, same input checks, same result, given to
 * @done (see #kiv_request_outcome).
 */
void kiv_set_bt_Info_async(const char *BTAddress, const int32_t *pairingMethod, int32_t pairingMethodLen, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_set_bt_Info, {context, cancellable, done, user_data}, BTAddress, pairingMethod, pairingMethodLen);
}

/**
 * kiv_req_bt_delayed_pair_async:
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_req_bt_delayed_pair(): same trace line, same input checks, same result,
 * given to
 * @done (see #kiv_request_outcome).
 */
void kiv_req_bt_delayed_pair_async(GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_req_bt_delayed_pair, {context, cancellable, done, user_data});
}

/**
 * kiv_bt_on_ready_for_pair_async:
 * @alreadyPaired: as for kiv_bt_on_ready_for_pair()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_bt_on_ready_for_pair(): same trace line, same input checks, same result,
 * given to
 * @done (see #kiv_request_outcome).
 */
void kiv_bt_on_ready_for_pair_async(uint8_t alreadyPaired, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_bt_on_ready_for_pair, {context, cancellable, done, user_data}, alreadyPaired);
}

/**
 * kiv_send_bt_auth_data_async:
 * @authData: as for kiv_send_bt_auth_data()
 * @pairingMethod: as for kiv_send_bt_auth_data()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_send_bt_auth_data(): same trace line, same input checks, same result, given
 * to
 * @done (see #kiv_request_outcome).
 */
void kiv_send_bt_auth_data_async(const char *authData, int32_t pairingMethod, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_send_bt_auth_data, {context, cancellable, done, user_data}, authData, pairingMethod);
}

/**
 * kiv_report_phone_action_async:
 * @caller_number: as for kiv_report_phone_action()
 * @caller_id: as for kiv_report_phone_action()
 * @action: as for kiv_report_phone_action()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_report_phone_action(): same trace line, same input checks, same result,
 * given to
 * @done (see #kiv_request_outcome).
 */
void kiv_report_phone_action_async(const char *caller_number, const char *caller_id, int32_t action, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_report_phone_action, {context, cancellable, done, user_data}, caller_number, caller_id, action);
}

/**
 * kiv_report_media_pb_action_async:
 * @action: as for kiv_report_media_pb_action()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_report_media_pb_action(): same trace line, same input checks, same result,
 * given to
 * @done (see #kiv_request_outcome).
 */
void kiv_report_media_pb_action_async(int32_t action, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_report_media_pb_action, {context, cancellable, done, user_data}, action);
}

/**
 * kiv_set_navi_status_async:
 * @start: as for kiv_set_navi_status()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_set_navi_status(): same trace line, same input checks, same result, given to
 * @done (see #kiv_request_outcome).
 */
void kiv_set_navi_status_async(uint8_t start, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_set_navi_status, {context, cancellable, done, user_data}, start);
}

/**
 * kiv_send_share_message_async:
 * @what: as for kiv_send_share_message()
 * @arg1: as for kiv_send_share_message()
 * @arg2: as for kiv_send_share_message()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_send_share_message(): same trace line, same input checks, same result, given
 * to
 * @done (see #kiv_request_outcome).
 */
void kiv_send_share_message_async(int32_t what, int32_t arg1, int32_t arg2, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_send_share_message, {context, cancellable, done, user_data}, what, arg1, arg2);
}

/**
 * kiv_reserve_send_for_debug_async:
 * @arg0: as for kiv_reserve_send_for_debug()
 * @arg1: as for kiv_reserve_send_for_debug()
 * @arg2: as for kiv_reserve_send_for_debug()
 * @arg3: as for kiv_reserve_send_for_debug()
 * @context: (nullable): the context the completion runs from, or %NULL for the calling
 *   thread's thread-default context
 * @cancellable: (nullable): cancels the request
 * @done: (nullable) (scope async) (closure user_data): the completion, or %NULL
 * @user_data: passed to @done
 *
 * The non-blocking kiv_reserve_send_for_debug(): same trace line, same input checks, same result,
 * given to
 * @done (see #kiv_request_outcome).
 */
void kiv_reserve_send_for_debug_async(int32_t arg0, int32_t arg1, int32_t arg2, const char *arg3, GMainContext *context, GCancellable *cancellable, kiv_request_done_func done, gpointer user_data) {
  request_async(kiv_reserve_send_for_debug, {context, cancellable, done, user_data}, arg0, arg1, arg2, arg3);
}

// clang-format on

}  // extern "C"
