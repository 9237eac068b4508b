// qxcore for C++17 hosts: header-only, on top of the C functions of kiv.h.
//
// Handlers as move-only subscriptions that remove their handler when they
// go, any callable (capturing lambdas included) for events and completions,
// typed event arguments (std::string_view for texts, light views for the
// phone-status record), and requests returning an Outcome. Nothing throws:
// usable with -fno-exceptions. See the reference, "Handlers and
// non-blocking requests".
#ifndef QXCORE_KIV_HPP
#define QXCORE_KIV_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "kiv.h"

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
class Subscription {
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
    // The id is cleared afterwards, so a second reset(), or the destructor after a reset(), does
    // not remove the same id twice.
    if (id_ != 0) kiv_remove_handler(id_);
    id_ = 0;
  }
  // Gives up ownership: the handler stays, its id is returned.
  guint release() {
    // From here the caller must pass the id to kiv_remove_handler() if the handler is ever to go;
    // dropping the returned id leaves it registered.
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

// Handler is deduced from the C function's own signature, which picks the matching Trampoline; a
// callable that does not accept the converted arguments fails to compile.
template <typename Handler, typename F>
Subscription subscribe(guint (*add)(Handler, void *, GDestroyNotify, GMainContext *), F &&f,
                       GMainContext *context) {
  using Fn = std::decay_t<F>;
  // The decayed type makes the heap object independent of the caller: an lvalue callable is
  // copied, a temporary one moved, so move-only captures work when passed as a temporary.
  Fn *fn = new Fn(std::forward<F>(f));
  // With a nonzero id the callable belongs to the library, which frees it through destroy<Fn>;
  // nothing here may touch fn after that.
  const guint id = add(&Trampoline<Fn, Handler>::call, fn, &destroy<Fn>, context);
  // A refused registration leaves the callable here to be freed. This relies on the C function not
  // running the destroy notify when it returns 0, as that would free it twice. The Subscription
  // returned is then empty and tests false.
  if (id == 0) delete fn;
  return Subscription(id);
}

template <typename Blocking, typename... A>
Outcome request(Blocking blocking, A... args) {
  // The call and the reading of its reason follow each other on one thread, so no other request of
  // the host's code comes between them.
  return Outcome::of_blocking(blocking(args...));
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

// The request's own arguments come last here, unlike in the C functions, because a parameter pack
// can be deduced only at the end of the list.
template <typename Async, typename F, typename... A>
void request_async(Async async, F &&done, GMainContext *context, struct _GCancellable *cancellable,
                   A... args) {
  using Fn = std::decay_t<F>;
  // Restores the C order: arguments, context, cancellable, callback, data. Nothing is returned, so
  // the outcome, failures included, reaches the caller through done.
  async(args..., context, cancellable, &complete<Fn>, new Fn(std::forward<F>(done)));
}

}  // namespace detail

// ---- Events: on_<event>(callable, context) -------------------------------
// The callable gets the event's arguments (texts as std::string_view, flags
// as bool, records as views); context NULL: the bus thread.

#define KIV_HPP_EVENT(event)                                                            \
  template <typename F>                                                                 \
  Subscription on_##event(F &&f, GMainContext *context = nullptr) {                     \
    return detail::subscribe(kiv_add_##event##_handler, std::forward<F>(f), context);   \
  }
// Becomes on_video_focus_req(), which registers through kiv_add_video_focus_req_handler. The
// returned Subscription must be kept: if it is ignored, the temporary is destroyed at the end of
// the statement and the handler is removed at once. A new event needs a line here whose name
// matches the C function exactly.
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
// done gets a kiv::Outcome; context NULL: the calling thread's
// thread-default context.

// clang-format off
inline Outcome set_video_focus(int32_t focus_mode, uint8_t unsolicited) { return detail::request(kiv_set_video_focus, focus_mode, unsolicited); }
// done stands before the two defaulted parameters, so a lambda can end the call. To pass a
// cancellable, the context must be given too, as nullptr if the default is wanted.
template <typename F>
void set_video_focus_async(int32_t focus_mode, uint8_t unsolicited, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  // done is forwarded once and may be moved from here; it lives on in the heap object that
  // complete() deletes.
  detail::request_async(kiv_set_video_focus_async, std::forward<F>(done), context, cancellable, focus_mode, unsolicited);
}
inline Outcome set_audio_focus(int32_t focus_state, uint8_t unsolicited) { return detail::request(kiv_set_audio_focus, focus_state, unsolicited); }
template <typename F>
void set_audio_focus_async(int32_t focus_state, uint8_t unsolicited, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_set_audio_focus_async, std::forward<F>(done), context, cancellable, focus_state, unsolicited);
}
// The flag stays a uint8_t as in the C interface; the conversion to bool is made for event
// arguments, not for requests.
inline Outcome send_key_event(uint64_t timestamp, uint32_t keycode, uint8_t isDown) { return detail::request(kiv_send_key_event, timestamp, keycode, isDown); }
template <typename F>
void send_key_event_async(uint64_t timestamp, uint32_t keycode, uint8_t isDown, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_send_key_event_async, std::forward<F>(done), context, cancellable, timestamp, keycode, isDown);
}
inline Outcome send_key_event_lp(uint64_t timestamp, uint32_t keycode) { return detail::request(kiv_send_key_event_lp, timestamp, keycode); }
template <typename F>
void send_key_event_lp_async(uint64_t timestamp, uint32_t keycode, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_send_key_event_lp_async, std::forward<F>(done), context, cancellable, timestamp, keycode);
}
// The arrays are handed on as bare pointers with numPointers as the one count beside them; nothing
// here checks that they are that long.
inline Outcome send_touch_event(uint64_t timestamp, int32_t numPointers, const uint32_t *pointerIds, const uint32_t *x, const uint32_t *y, int32_t action, int32_t actionIndex) { return detail::request(kiv_send_touch_event, timestamp, numPointers, pointerIds, x, y, action, actionIndex); }
template <typename F>
void send_touch_event_async(uint64_t timestamp, int32_t numPointers, const uint32_t *pointerIds, const uint32_t *x, const uint32_t *y, int32_t action, int32_t actionIndex, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  // Only the pointers travel through the pack: this layer makes no copy of the three arrays,
  // unlike done, which it stores on the heap.
  detail::request_async(kiv_send_touch_event_async, std::forward<F>(done), context, cancellable, timestamp, numPointers, pointerIds, x, y, action, actionIndex);
}
inline Outcome set_navi_focus(int32_t type) { return detail::request(kiv_set_navi_focus, type); }
template <typename F>
void set_navi_focus_async(int32_t type, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_set_navi_focus_async, std::forward<F>(done), context, cancellable, type);
}
inline Outcome set_call_avail(uint8_t callAvailable) { return detail::request(kiv_set_call_avail, callAvailable); }
template <typename F>
void set_call_avail_async(uint8_t callAvailable, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_set_call_avail_async, std::forward<F>(done), context, cancellable, callAvailable);
}
// Values go through unscaled and unchecked. Optional ones are led by their has flag, and since
// these are all integers that convert silently, an argument in the wrong place still compiles.
inline Outcome report_location(uint64_t timestamp, int32_t latitudeE7, int32_t longitudeE7, uint8_t hasAccuracy, int32_t accuracyE3, uint8_t hasAltitude, int32_t altitudeE2, uint8_t hasSpeed, int32_t speedE3, uint8_t hasBearing, int32_t bearingE6) { return detail::request(kiv_report_location, timestamp, latitudeE7, longitudeE7, hasAccuracy, accuracyE3, hasAltitude, altitudeE2, hasSpeed, speedE3, hasBearing, bearingE6); }
template <typename F>
void report_location_async(uint64_t timestamp, int32_t latitudeE7, int32_t longitudeE7, uint8_t hasAccuracy, int32_t accuracyE3, uint8_t hasAltitude, int32_t altitudeE2, uint8_t hasSpeed, int32_t speedE3, uint8_t hasBearing, int32_t bearingE6, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  // The order after cancellable must match the C function's parameters, not this wrapper's, where
  // done, context and cancellable come at the end.
  detail::request_async(kiv_report_location_async, std::forward<F>(done), context, cancellable, timestamp, latitudeE7, longitudeE7, hasAccuracy, accuracyE3, hasAltitude, altitudeE2, hasSpeed, speedE3, hasBearing, bearingE6);
}
// Five arrays without lengths of their own; the callee has just the two counts to go by.
inline Outcome report_gps_satellite(int32_t numberInUse, uint8_t hasNumberInView, int32_t numberInView, const int32_t *prns, const int32_t *snrsE3, const uint8_t *usedInFix, const int32_t *azimuthsE3, const int32_t *elevationsE3) { return detail::request(kiv_report_gps_satellite, numberInUse, hasNumberInView, numberInView, prns, snrsE3, usedInFix, azimuthsE3, elevationsE3); }
template <typename F>
void report_gps_satellite_async(int32_t numberInUse, uint8_t hasNumberInView, int32_t numberInView, const int32_t *prns, const int32_t *snrsE3, const uint8_t *usedInFix, const int32_t *azimuthsE3, const int32_t *elevationsE3, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_report_gps_satellite_async, std::forward<F>(done), context, cancellable, numberInUse, hasNumberInView, numberInView, prns, snrsE3, usedInFix, azimuthsE3, elevationsE3);
}
inline Outcome report_speed(int32_t speedE3, uint8_t hasCruiseEngaged, uint8_t cruiseEngaged, uint8_t hasCruiseSetSpeed, int32_t cruiseSetSpeed) { return detail::request(kiv_report_speed, speedE3, hasCruiseEngaged, cruiseEngaged, hasCruiseSetSpeed, cruiseSetSpeed); }
template <typename F>
void report_speed_async(int32_t speedE3, uint8_t hasCruiseEngaged, uint8_t cruiseEngaged, uint8_t hasCruiseSetSpeed, int32_t cruiseSetSpeed, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_report_speed_async, std::forward<F>(done), context, cancellable, speedE3, hasCruiseEngaged, cruiseEngaged, hasCruiseSetSpeed, cruiseSetSpeed);
}
inline Outcome report_driving_status(int32_t drivingStatus) { return detail::request(kiv_report_driving_status, drivingStatus); }
template <typename F>
void report_driving_status_async(int32_t drivingStatus, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_report_driving_status_async, std::forward<F>(done), context, cancellable, drivingStatus);
}
inline Outcome report_night_mode(uint8_t night_mode) { return detail::request(kiv_report_night_mode, night_mode); }
template <typename F>
void report_night_mode_async(uint8_t night_mode, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_report_night_mode_async, std::forward<F>(done), context, cancellable, night_mode);
}
inline Outcome report_sensor_err(int32_t sensor_type, int32_t errorType) { return detail::request(kiv_report_sensor_err, sensor_type, errorType); }
template <typename F>
void report_sensor_err_async(int32_t sensor_type, int32_t errorType, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_report_sensor_err_async, std::forward<F>(done), context, cancellable, sensor_type, errorType);
}
// Here the count follows its array, while the touch and satellite requests put their counts first.
inline Outcome set_bt_Info(const char *BTAddress, const int32_t *pairingMethod, int32_t pairingMethodLen) { return detail::request(kiv_set_bt_Info, BTAddress, pairingMethod, pairingMethodLen); }
template <typename F>
void set_bt_Info_async(const char *BTAddress, const int32_t *pairingMethod, int32_t pairingMethodLen, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_set_bt_Info_async, std::forward<F>(done), context, cancellable, BTAddress, pairingMethod, pairingMethodLen);
}
// The pack is empty, so the C function is called without arguments; the Outcome is made as for the
// others.
inline Outcome req_bt_delayed_pair() { return detail::request(kiv_req_bt_delayed_pair); }
template <typename F>
void req_bt_delayed_pair_async(F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  // With no arguments of its own, the C call receives just context, cancellable, callback and
  // data.
  detail::request_async(kiv_req_bt_delayed_pair_async, std::forward<F>(done), context, cancellable);
}
inline Outcome bt_on_ready_for_pair(uint8_t alreadyPaired) { return detail::request(kiv_bt_on_ready_for_pair, alreadyPaired); }
template <typename F>
void bt_on_ready_for_pair_async(uint8_t alreadyPaired, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_bt_on_ready_for_pair_async, std::forward<F>(done), context, cancellable, alreadyPaired);
}
inline Outcome send_bt_auth_data(const char *authData, int32_t pairingMethod) { return detail::request(kiv_send_bt_auth_data, authData, pairingMethod); }
template <typename F>
void send_bt_auth_data_async(const char *authData, int32_t pairingMethod, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_send_bt_auth_data_async, std::forward<F>(done), context, cancellable, authData, pairingMethod);
}
// Two texts of the same type stand side by side: number first, then id. The compiler does not
// notice a swap.
inline Outcome report_phone_action(const char *caller_number, const char *caller_id, int32_t action) { return detail::request(kiv_report_phone_action, caller_number, caller_id, action); }
template <typename F>
void report_phone_action_async(const char *caller_number, const char *caller_id, int32_t action, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_report_phone_action_async, std::forward<F>(done), context, cancellable, caller_number, caller_id, action);
}
inline Outcome report_media_pb_action(int32_t action) { return detail::request(kiv_report_media_pb_action, action); }
template <typename F>
void report_media_pb_action_async(int32_t action, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_report_media_pb_action_async, std::forward<F>(done), context, cancellable, action);
}
inline Outcome set_navi_status(uint8_t start) { return detail::request(kiv_set_navi_status, start); }
template <typename F>
void set_navi_status_async(uint8_t start, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_set_navi_status_async, std::forward<F>(done), context, cancellable, start);
}
inline Outcome send_share_message(int32_t what, int32_t arg1, int32_t arg2) { return detail::request(kiv_send_share_message, what, arg1, arg2); }
template <typename F>
void send_share_message_async(int32_t what, int32_t arg1, int32_t arg2, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_send_share_message_async, std::forward<F>(done), context, cancellable, what, arg1, arg2);
}
// A null text is passed on as null; the mapping of null to an empty view applies to what comes
// from the library, not to what goes to it.
inline Outcome reserve_send_for_debug(int32_t arg0, int32_t arg1, int32_t arg2, const char *arg3) { return detail::request(kiv_reserve_send_for_debug, arg0, arg1, arg2, arg3); }
template <typename F>
void reserve_send_for_debug_async(int32_t arg0, int32_t arg1, int32_t arg2, const char *arg3, F &&done, GMainContext *context = nullptr, struct _GCancellable *cancellable = nullptr) {
  detail::request_async(kiv_reserve_send_for_debug_async, std::forward<F>(done), context, cancellable, arg0, arg1, arg2, arg3);
}
// clang-format on

}  // namespace kiv

#endif  // QXCORE_KIV_HPP
