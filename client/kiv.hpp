// qxcore for C++17 hosts: header-only, on top of the C functions of kiv.h.
//
// Handlers as move-only subscriptions that remove their handler when they
// go, any callable (capturing lambdas included) for events and completions,
// typed event arguments (std::string_view for texts, light views for the
// phone-status record), requests returning an Outcome, and kiv::Scope, which
// ties handlers and requests to an object's lifetime. Nothing throws: usable
// with -fno-exceptions. See the reference, "The C++ header".
#ifndef QXCORE_KIV_HPP
#define QXCORE_KIV_HPP

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// GIO's headers have members named `signals`, which Qt defines as a macro
// (with `slots` and `emit`): when Qt's headers come first, its keywords are
// set aside while GLib's headers are read, so either include order compiles.
#pragma push_macro("signals")
#pragma push_macro("slots")
#pragma push_macro("emit")
#undef signals
#undef slots
#undef emit
#include <gio/gio.h>

#include "kiv.h"
#pragma pop_macro("emit")
#pragma pop_macro("slots")
#pragma pop_macro("signals")

namespace kiv {

// How a request ended: what the C request returned (0 or -1), its reason,
// the reason's text and the service's kiv_result. A value: the text is a
// copy.
class Outcome {
 public:
  // Reads as success: result 0, KIV_ERROR_NONE and the text "none". of_blocking() starts from this
  // state and leaves it untouched when the request returned 0.
  Outcome() = default;
  // For completions, which are handed a record instead of reading the thread's last error. The
  // text always replaces the default "none"; a null error_text leaves an empty text.
  explicit Outcome(const kiv_request_outcome &o)
      : result_(o.result), error_(o.error), kiv_result_(o.kiv_result) {
    copy_text(o.error_text);
  }
  // The calling thread's reason after a blocking request returned `result`.
  static Outcome of_blocking(int result) {
    // Must run on the thread that made the request and before its next one: the reason sits in a
    // per-thread record that the next failure overwrites.
    Outcome o;
    o.result_ = result;
    // The thread's record is not cleared by a success, so it may still describe an older failure.
    // Reading it just for a nonzero result keeps that old reason out of a successful Outcome.
    if (result != 0) {
      o.error_ = kiv_last_error();
      o.kiv_result_ = kiv_last_error_result();
      // The C text points into the thread's record, which the next failure rewrites and the
      // thread's end frees; hence the copy.
      o.copy_text(kiv_last_error_text());
    }
    return o;
  }

  // Decided by the C return value alone; error() and kiv_result() tell why a request failed, not
  // whether it did.
  bool ok() const { return result_ == 0; }
  explicit operator bool() const { return ok(); }
  int result() const { return result_; }
  kiv_error error() const { return error_; }
  // Points into this object, not into the library: the view ends with the Outcome. Keep the
  // Outcome in a variable while using it, as a view taken from a temporary such as
  // set_navi_focus(1).text() is dangling after that statement.
  std::string_view text() const { return text_; }
  int32_t kiv_result() const { return kiv_result_; }

 private:
  // Cuts by bytes to what fits with the NUL: a text of 300 bytes keeps its first 255, and the cut
  // may fall inside a UTF-8 character. Null gives the empty text.
  void copy_text(const char *text) {
    std::size_t n = text != nullptr ? std::strlen(text) : 0;
    if (n >= sizeof text_) n = sizeof text_ - 1;
    // With n at 0 the source may be null, which memcpy must not be given even for zero bytes.
    if (n > 0) std::memcpy(text_, text, n);
    text_[n] = '\0';
  }

  int result_ = 0;
  kiv_error error_ = KIV_ERROR_NONE;
  // After a failed blocking request this is nonzero just for KIV_ERROR_RESULT, since
  // fail_request() stores 0 with the other codes.
  int32_t kiv_result_ = 0;
  // The same size as SavedError::text, so a text from the thread's record is never shortened here.
  // Outcomes are copied by value, and the array needs no allocation for that.
  char text_[256] = "none";
};

// A handler's registration: removes the handler when destroyed or reset.
// Discarding one removes the handler at once: the compiler warns.
class [[nodiscard]] Subscription {
 public:
  // Id 0 stands for "no handler" throughout: here, after a move, after reset() and when the
  // registration failed.
  Subscription() = default;
  explicit Subscription(guint id) : id_(id) {}
  // The source drops to id 0, so its destructor removes nothing and the handler keeps exactly one
  // owner.
  Subscription(Subscription &&other) noexcept : id_(other.release()) {}
  Subscription &operator=(Subscription &&other) noexcept {
    // Without this check a self-move would have reset() remove the very handler that is to be
    // kept.
    if (this != &other) {
      // The handler held so far is removed before the new id is taken over; overwriting id_ first
      // would leave the old handler registered with nobody able to remove it.
      reset();
      id_ = other.release();
    }
    return *this;
  }
  Subscription(const Subscription &) = delete;
  Subscription &operator=(const Subscription &) = delete;
  ~Subscription() { reset(); }

  // Removes the handler now (nothing when there is none).
  void reset() {
    if (id_ != 0) kiv_remove_handler(id_);
    id_ = 0;
  }
  // Gives up ownership: the handler stays, its id is returned.
  [[nodiscard]] guint release() {
    guint id = id_;
    id_ = 0;
    return id;
  }
  guint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  guint id_ = 0;
};

// A view of a text of the library, valid for the call.
inline std::string_view text(const char *s) { return s != nullptr ? std::string_view(s) : std::string_view(); }

// One phone-status entry, viewed.
class PhoneStatusEntry {
 public:
  // Stores the address, not the entry: copying a PhoneStatusEntry copies a pointer into the
  // record, so no copy outlives the handler call.
  explicit PhoneStatusEntry(const kiv_phone_status_entry &e) : e_(&e) {}
  int32_t value1() const { return e_->value1; }
  // A null text and an empty one look the same in this view; raw() on the record still shows the
  // difference.
  std::string_view text1() const { return text(e_->text1); }
  std::string_view text2() const { return text(e_->text2); }
  std::string_view text3() const { return text(e_->text3); }
  int32_t value2() const { return e_->value2; }
  std::string_view text4() const { return text(e_->text4); }

 private:
  const kiv_phone_status_entry *e_;
};

// The decoded phone-status record, viewed; valid for the call.
class PhoneStatus {
 public:
  // The pointer must not be null: it is kept as it is, and the accessors dereference it unchecked.
  explicit PhoneStatus(const kiv_phone_status_info *info) : info_(info) {}
  uint32_t header_value() const { return info_->header_value; }
  std::size_t size() const { return info_->entry_count; }
  bool empty() const { return size() == 0; }
  // No range check: i must be below size(). The entry is returned by value, but still refers to
  // the library's array.
  PhoneStatusEntry operator[](std::size_t i) const { return PhoneStatusEntry(info_->entries[i]); }
  const kiv_phone_status_info &raw() const { return *info_; }

  // Just what a range-based for needs: dereference, pre-increment and !=. It has no iterator
  // traits, no == and no post-increment, so standard algorithms are not its use.
  class iterator {
   public:
    iterator(const kiv_phone_status_entry *p) : p_(p) {}
    // Yields a temporary view, so loops take the entry as "auto e" or "const auto &e"; "auto &e"
    // does not compile.
    PhoneStatusEntry operator*() const { return PhoneStatusEntry(*p_); }
    iterator &operator++() {
      ++p_;
      return *this;
    }
    bool operator!=(const iterator &o) const { return p_ != o.p_; }

   private:
    const kiv_phone_status_entry *p_;
  };
  iterator begin() const { return iterator(info_->entries); }
  // With no entries this equals begin(), even when the array pointer is null, so the loop body
  // does not run.
  iterator end() const { return iterator(info_->entries + size()); }

 private:
  const kiv_phone_status_info *info_;
};

// The text is a view, so copying the struct does not copy it. A handler that keeps the status
// beyond its call must copy media_source into a string of its own.
struct MediaPbStatus {
  int32_t state;
  std::string_view media_source;
  uint32_t playback_seconds;
  bool shuffle, repeat, repeat_one;
};

// Five views into the library's record, bound to the handler call like those of MediaPbStatus.
struct MediaPbMeta {
  std::string_view song, album, artist, album_art, playlist;
  uint32_t duration_seconds;
  int32_t rating;
};

namespace detail {

// Each C argument as the C++ callable gets it: texts as views, flags as
// bool, records as views.
template <typename T>
T arg(T v) {
  // The fallback for types without an overload below. For int32_t the template matches exactly and
  // wins over the uint8_t overload, which would need a conversion, so numbers are not turned into
  // bool.
  return v;
}
inline std::string_view arg(const char *s) { return text(s); }
// Applies to any uint8_t an event carries, whatever it means: 1 and 2 both arrive as true. An
// event with a small number in a uint8_t would lose its value here.
inline bool arg(uint8_t flag) { return flag != 0; }
inline PhoneStatus arg(const kiv_phone_status_info *info) { return PhoneStatus(info); }
inline MediaPbStatus arg(const kiv_media_pb_status_info *i) {
  // Filled by position: the order must follow the members of MediaPbStatus. The three flags share
  // a type, so a swap would compile unnoticed.
  return {i->state, text(i->media_source), i->playback_seconds, i->shuffle != 0, i->repeat != 0,
          i->repeat_one != 0};
}
inline MediaPbMeta arg(const kiv_media_pb_meta_info *i) {
  // Positional as well, with five texts of one type in a row: keep the order of MediaPbMeta's
  // declaration when adding or moving a member.
  return {text(i->song),    text(i->album),      text(i->artist), text(i->album_art),
          text(i->playlist), i->duration_seconds, i->rating};
}

// The C handler that calls callable Fn, the last argument being the
// callable itself.
template <typename Fn, typename Handler>
struct Trampoline;
// Takes the parameter list A... from the C handler's pointer type, so a single template serves
// handlers of different signatures. The last of A must be the void * user data.
template <typename Fn, typename... A>
struct Trampoline<Fn, void (*)(A...)> {
  static void call(A... a) {
    // The tuple holds references to the parameters of this call, not copies, and must not outlive
    // it.
    auto args = std::forward_as_tuple(a...);
    // One index fewer than there are parameters. For a handler (int32_t, uint8_t, void *) A has 3
    // types, the indices are 0 and 1, and the callable sits at 2; it is then called with (int32_t,
    // bool).
    invoke(args, std::make_index_sequence<sizeof...(A) - 1>());
  }
  template <typename Tuple, std::size_t... K>
  static void invoke(Tuple &args, std::index_sequence<K...>) {
    // The cast is valid because subscribe() registers this trampoline together with a pointer to
    // the same Fn.
    auto *fn = static_cast<Fn *>(std::get<sizeof...(A) - 1>(args));
    (*fn)(arg(std::get<K>(args))...);
  }
};

template <typename Fn>
void destroy(void *fn) {
  // Needs the concrete type to run the right destructor, for example of a lambda's captures;
  // deleting through void * could not.
  delete static_cast<Fn *>(fn);
}

// The completion runs exactly once: the callable goes with it.
template <typename Fn>
void complete(const kiv_request_outcome *outcome, void *data) {
  // data is the object request_async() allocated, with the same Fn. The callable gets an Outcome
  // that has its own copy of the text and may be kept after the C record is gone.
  Fn *fn = static_cast<Fn *>(data);
  (*fn)(Outcome(*outcome));
  // Deleted after the call, since the captures are in use until it returns. A second completion
  // would use freed memory, so the "exactly once" above is a condition, not a convenience.
  delete fn;
}

// Whether B is a binder (kiv::Scope, kiv::qt's receivers): an object that
// takes over what it is given and delivers it its own way.
template <typename B, typename = void>
struct is_binder : std::false_type {};
template <typename B>
struct is_binder<B, std::void_t<typename std::decay_t<B>::kiv_binder>> : std::true_type {};

// on_<event>: one object per event, its types read from the C add function.
template <auto Add>
struct Event;
template <typename Handler, guint (*Add)(Handler, void *, GDestroyNotify, GMainContext *)>
struct Event<Add> {
  using handler_type = Handler;

  // Adds the callable for `context` (NULL: the bus thread).
  template <typename F, std::enable_if_t<!is_binder<F>::value, int> = 0>
  [[nodiscard]] Subscription operator()(F &&f, GMainContext *context = nullptr) const {
    return Subscription(add(std::forward<F>(f), context));
  }
  // Adds it through a binder, which owns the handler from then on.
  template <typename B, typename F, std::enable_if_t<is_binder<B>::value, int> = 0>
  void operator()(B &binder, F &&f) const {
    binder.subscribe(*this, std::forward<F>(f));
  }
  template <typename B, typename F, std::enable_if_t<is_binder<B>::value, int> = 0>
  void operator()(B &binder, F &&f, GMainContext *context) const {
    binder.subscribe(*this, std::forward<F>(f), context);
  }

  // The id of a handler that calls the callable, 0 when none was added.
  template <typename F>
  static guint add(F &&f, GMainContext *context) {
    using Fn = std::decay_t<F>;
    Fn *fn = new Fn(std::forward<F>(f));
    const guint id = Add(&Trampoline<Fn, Handler>::call, fn, &destroy<Fn>, context);
    if (id == 0) delete fn;
    return id;
  }
  static constexpr auto add_raw = Add;
};

// name(args): the blocking request, its parameters those of the C function.
template <auto Blocking>
struct Request;
template <typename... A, int (*Blocking)(A...)>
struct Request<Blocking> {
  Outcome operator()(A... a) const { return Outcome::of_blocking(Blocking(a...)); }
};

// name_async(args, done, context, cancellable): the non-blocking request,
// its parameters those of the blocking one; the pair is checked to match.
template <auto Blocking, auto Async>
struct AsyncRequest;
template <typename... A, int (*Blocking)(A...), auto Async>
struct AsyncRequest<Blocking, Async> {
  static_assert(std::is_same_v<decltype(Async), void (*)(A..., GMainContext *, GCancellable *,
                                                         kiv_request_done_func, void *)>,
                "a non-blocking request takes the blocking one's arguments");

  template <typename F>
  void operator()(A... a, F &&done, GMainContext *context = nullptr,
                  GCancellable *cancellable = nullptr) const {
    using Fn = std::decay_t<F>;
    send(context, cancellable, &complete<Fn>, new Fn(std::forward<F>(done)), a...);
  }
  // Through a binder: it completes the request its own way and cancels it
  // when it goes.
  template <typename B, typename F, std::enable_if_t<is_binder<B>::value, int> = 0>
  void operator()(B &binder, A... a, F &&done) const {
    binder.request(*this, std::forward<F>(done), nullptr, a...);
  }
  template <typename B, typename F, std::enable_if_t<is_binder<B>::value, int> = 0>
  void operator()(B &binder, A... a, F &&done, GMainContext *context) const {
    binder.request(*this, std::forward<F>(done), context, a...);
  }

  static void send(GMainContext *context, GCancellable *cancellable, kiv_request_done_func done,
                   void *data, A... a) {
    Async(a..., context, cancellable, done, data);
  }
};

// What a scope shares with the callables it guards. The mutex orders every
// start and end of a callable against the scope's closing.
struct ScopeState {
  std::mutex mutex;
  std::condition_variable idle;
  bool open = true;
  std::vector<std::thread::id> running;  // one entry per callable running
  struct Guard *guards = nullptr;        // every callable not yet destroyed
};

// How many guards the library holds, in the whole process: those of
// handlers not yet removed and of requests not yet completed (for tests and
// leak checks).
inline std::atomic<long> &live_guards() {
  static std::atomic<long> count{0};
  return count;
}

// A callable of a scope, at the address the library holds. The scope
// destroys the callable when it closes; the guard itself goes when the
// library lets go of it (handler removed, request completed).
struct Guard {
  explicit Guard(std::shared_ptr<ScopeState> s) : state(std::move(s)) {
    live_guards().fetch_add(1, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(state->mutex);
    next = state->guards;
    if (next != nullptr) next->prev = this;
    state->guards = this;
  }
  Guard(const Guard &) = delete;
  Guard &operator=(const Guard &) = delete;
  virtual ~Guard() { live_guards().fetch_sub(1, std::memory_order_relaxed); }

  // Called before the callable runs: false when the scope has closed.
  bool enter() {
    std::lock_guard<std::mutex> lock(state->mutex);
    if (!state->open || dropped) return false;
    ++active;
    state->running.push_back(std::this_thread::get_id());
    return true;
  }
  // Called after it ran. On a closed scope the last run destroys the
  // callable, before the scope's destructor may return.
  void leave() {
    std::unique_lock<std::mutex> lock(state->mutex);
    --active;
    if (!state->open && active == 0 && !dropped) {
      dropped = true;
      drop();
    }
    auto &r = state->running;
    r.erase(std::find(r.begin(), r.end(), std::this_thread::get_id()));
    state->idle.notify_all();
  }
  // The library lets go: unlinks and destroys the callable if it is left.
  void release() {
    std::lock_guard<std::mutex> lock(state->mutex);
    if (prev != nullptr) prev->next = next;
    if (next != nullptr) next->prev = prev;
    if (state->guards == this) state->guards = next;
    if (!dropped) {
      dropped = true;
      drop();
    }
  }

  virtual void drop() = 0;  // destroys the callable (state's mutex held)

  std::shared_ptr<ScopeState> state;
  Guard *prev = nullptr, *next = nullptr;
  int active = 0;
  bool dropped = false;
};

// A guard that holds callable Fn.
template <typename Fn>
struct Guarded final : Guard {
  using callable = Fn;
  template <typename F>
  Guarded(std::shared_ptr<ScopeState> s, F &&f) : Guard(std::move(s)), fn(std::forward<F>(f)) {}
  void drop() override { fn.reset(); }
  template <typename... T>
  void operator()(T &&...args) {
    if (!enter()) return;
    (*fn)(std::forward<T>(args)...);
    leave();
  }
  std::optional<Fn> fn;
};

template <typename Fn>
void release_guard(void *guard) {
  auto *g = static_cast<Guarded<Fn> *>(guard);
  g->release();
  delete g;
}

template <typename Handler, typename Fn>
struct GuardedTrampoline;
template <typename Fn, typename... A>
struct GuardedTrampoline<void (*)(A...), Fn> {
  static void call(A... a) {
    auto args = std::forward_as_tuple(a...);
    invoke(args, std::make_index_sequence<sizeof...(A) - 1>());
  }
  template <typename Tuple, std::size_t... K>
  static void invoke(Tuple &args, std::index_sequence<K...>) {
    auto *g = static_cast<Guarded<Fn> *>(std::get<sizeof...(A) - 1>(args));
    (*g)(arg(std::get<K>(args))...);
  }
};

template <typename Fn>
void complete_guarded(const kiv_request_outcome *outcome, void *data) {
  auto *g = static_cast<Guarded<Fn> *>(data);
  (*g)(Outcome(*outcome));
  release_guard<Fn>(g);
}

}  // namespace detail

// ---- Scope: handlers and requests bound to an object's lifetime ----------
//
// Owns the handlers added and the requests made through it. Its destruction
// removes the handlers, cancels the requests still in flight and destroys
// their callables; once it has returned, none of them runs, on any thread.
// It waits for a callable running on another thread to return (not for one
// running on its own thread: a callable may destroy its scope). A request's
// completion still comes, later, from its context, and then does nothing;
// what stays queued on a context nobody iterates any more is the library's
// record and a guard, not what the callable captured (destroyed already).
//
//   kiv::Scope scope;   // a member, declared after what the callables use
//   kiv::on_navi_focus(scope, [this](int32_t type) { take(type); }, context);
//   kiv::set_navi_focus_async(scope, 1, [this](const kiv::Outcome &o) { show(o); });
//
// Any thread may add to a scope, and any one destroy it.
class Scope {
 public:
  using kiv_binder = void;

  Scope() : state_(std::make_shared<detail::ScopeState>()), cancellable_(g_cancellable_new()) {}
  Scope(const Scope &) = delete;
  Scope &operator=(const Scope &) = delete;
  ~Scope() {
    close();
    g_object_unref(cancellable_);
  }

  // Closes the scope now (what the destructor does); afterwards it takes
  // nothing more: a handler is not added, a request is made with the
  // cancelled cancellable and its callable never called. The callables'
  // destructors run under the scope's lock: they must not use the scope.
  void close() {
    std::vector<guint> handlers;
    {
      std::unique_lock<std::mutex> lock(state_->mutex);
      if (!state_->open) return;
      state_->open = false;
      const std::thread::id self = std::this_thread::get_id();
      state_->idle.wait(lock, [&] {
        const auto &r = state_->running;
        return std::all_of(r.begin(), r.end(), [&](std::thread::id t) { return t == self; });
      });
      for (detail::Guard *g = state_->guards; g != nullptr; g = g->next) {
        if (g->active == 0 && !g->dropped) {
          g->dropped = true;
          g->drop();
        }
      }
      handlers.swap(handlers_);
    }
    for (guint id : handlers) kiv_remove_handler(id);
    g_cancellable_cancel(cancellable_);
  }

  // The cancellable of every request made through the scope (cancelled
  // once it has closed).
  GCancellable *cancellable() const { return cancellable_; }

  // What the event and request objects call (kiv::on_<event>(scope, ...),
  // kiv::<request>_async(scope, ...)).
  template <typename E, typename F>
  void subscribe(const E &, F &&f, GMainContext *context = nullptr) {
    using Fn = detail::Guarded<std::decay_t<F>>;
    if (!is_open()) return;
    auto *g = new Fn(state_, std::forward<F>(f));
    const guint id = add<E>(g, context);
    bool kept = false;
    {
      std::lock_guard<std::mutex> lock(state_->mutex);
      kept = state_->open;
      if (id != 0 && kept) handlers_.push_back(id);
    }
    if (id != 0 && !kept) kiv_remove_handler(id);  // closed meanwhile
  }
  template <typename R, typename F, typename... A>
  void request(const R &, F &&done, GMainContext *context, A... a) {
    using Fn = std::decay_t<F>;
    auto *g = new detail::Guarded<Fn>(state_, std::forward<F>(done));
    R::send(context, cancellable_, &detail::complete_guarded<Fn>, g, a...);
  }

 private:
  bool is_open() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->open;
  }
  template <typename E, typename Fn>
  static guint add(Fn *g, GMainContext *context) {
    using Handler = typename E::handler_type;
    const guint id =
        E::add_raw(&detail::GuardedTrampoline<Handler, typename Fn::callable>::call, g,
                   &detail::release_guard<typename Fn::callable>, context);
    if (id == 0) detail::release_guard<typename Fn::callable>(g);
    return id;
  }

  std::shared_ptr<detail::ScopeState> state_;
  GCancellable *const cancellable_;
  std::vector<guint> handlers_;  // under state_->mutex
};

// ---- Events: on_<event>(callable, context) -------------------------------
// The callable gets the event's arguments (texts as std::string_view, flags
// as bool, records as views); context NULL: the bus thread. With a binder
// first (kiv::Scope, a kiv::qt receiver) the binder owns the handler.

#define KIV_HPP_EVENT(event) inline constexpr detail::Event<kiv_add_##event##_handler> on_##event{};
KIV_HPP_EVENT(video_focus_req)
KIV_HPP_EVENT(video_playback)
KIV_HPP_EVENT(audio_focus_req)
KIV_HPP_EVENT(audio_playback)
KIV_HPP_EVENT(navi_focus)
KIV_HPP_EVENT(voice_session_notifi)
KIV_HPP_EVENT(battery_notifi)
KIV_HPP_EVENT(mic_req)
KIV_HPP_EVENT(bt_on_pair_req)
KIV_HPP_EVENT(bt_on_auth_result)
KIV_HPP_EVENT(phone_status)
KIV_HPP_EVENT(media_pb_status)
KIV_HPP_EVENT(media_pb_meta)
KIV_HPP_EVENT(navi_status)
KIV_HPP_EVENT(navi_next_turn)
KIV_HPP_EVENT(navi_next_turn_distance)
KIV_HPP_EVENT(sensor_request)
KIV_HPP_EVENT(usb_connect_status)
KIV_HPP_EVENT(core_ready_status)
KIV_HPP_EVENT(core_video_setup)
KIV_HPP_EVENT(core_share_message)
KIV_HPP_EVENT(reserve_for_debug)
KIV_HPP_EVENT(service_status)
#undef KIV_HPP_EVENT

// ---- Requests: name(args) blocks, name_async(args, done, context, cancellable) does not -----
// Both take the C function's parameters. done gets a const kiv::Outcome &;
// context NULL: the calling thread's thread-default context. With a binder
// first, name_async(binder, args, done) completes as the binder delivers.

#define KIV_HPP_REQUEST(name)                                  \
  inline constexpr detail::Request<kiv_##name> name{};         \
  inline constexpr detail::AsyncRequest<kiv_##name, kiv_##name##_async> name##_async{};
KIV_HPP_REQUEST(set_video_focus)
KIV_HPP_REQUEST(set_audio_focus)
KIV_HPP_REQUEST(send_key_event)
KIV_HPP_REQUEST(send_key_event_lp)
KIV_HPP_REQUEST(send_touch_event)
KIV_HPP_REQUEST(set_navi_focus)
KIV_HPP_REQUEST(set_call_avail)
KIV_HPP_REQUEST(report_location)
KIV_HPP_REQUEST(report_gps_satellite)
KIV_HPP_REQUEST(report_speed)
KIV_HPP_REQUEST(report_driving_status)
KIV_HPP_REQUEST(report_night_mode)
KIV_HPP_REQUEST(report_sensor_err)
KIV_HPP_REQUEST(set_bt_Info)
KIV_HPP_REQUEST(req_bt_delayed_pair)
KIV_HPP_REQUEST(bt_on_ready_for_pair)
KIV_HPP_REQUEST(send_bt_auth_data)
KIV_HPP_REQUEST(report_phone_action)
KIV_HPP_REQUEST(report_media_pb_action)
KIV_HPP_REQUEST(set_navi_status)
KIV_HPP_REQUEST(send_share_message)
KIV_HPP_REQUEST(reserve_send_for_debug)
#undef KIV_HPP_REQUEST

}  // namespace kiv

#endif  // QXCORE_KIV_HPP
