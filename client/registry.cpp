// The 22 callback slots, their registration and connect functions, and the
// connection pass, all generated from one table.
#include "registry.h"

#include <atomic>
#include <cstddef>
#include <type_traits>

#include "attach.h"
#include "callback-dispatch.h"
#include "host-api.h"
#include "kiv.h"
#include "table-derived.h"

/**
 * SECTION:kiv-events
 * @title: Events
 * @short_description: callbacks for the core service's signals, and the records they get
 * @include: kiv.h
 *
 * The core service's 22 signals reach the host through callbacks, one callback type per
 * signal. A host stores one callback per signal with its `kiv_reg_` function; the library
 * connects it when it attaches or reconnects (the connection pass). A callback runs on the
 * library's bus thread, synchronously, one event at a time; its result, if any, is ignored.
 * Flags arrive as 1 or 0; 64-bit values whole. Texts are never %NULL (an empty D-Bus string
 * arrives as an empty text) and, like records and everything they point to, belong to the
 * library and are valid only until the callback returns: a callback that keeps one copies
 * it. The `kiv_connect_` functions add one more handler to the current proxy, outside the
 * registration scheme.
 *
 * Only the current owner of `com.core.qx` speaks for the service: a signal sent by any
 * other connection reaches no callback, and a signal with other argument types than the
 * interface declares is dropped.
 *
 * ## The phone-status payload ## {#phone-status-payload}
 *
 * The signal `phone_status_cb` carries one `ay` argument, a byte payload of fixed-width
 * fields, which the library decodes into a #kiv_phone_status_info for the
 * #kiv_phone_status_cb callback. All integers are 32 bits wide and big-endian (most
 * significant byte first). The payload is a 12-byte header followed by `entry_count`
 * entries of 1036 bytes each, so a complete payload is 12 + 1036 x `entry_count` bytes
 * long (1048 bytes for one entry).
 *
 * Header:
 * |[
 * offset  width  field
 *      0      4  total_length   length of the whole payload in bytes, these 4 included;
 *                               0 means that nothing is delivered
 *      4      4  entry_count    number of entries that follow, unsigned
 *      8      4  header_value   passed to the host unchanged
 *     12   1036  entries        entry i starts at offset 12 + 1036 x i
 * ]|
 *
 * Entry, offsets from its start:
 * |[
 * offset  width  field
 *      0      4  value1   integer, passed bit for bit
 *      4    257  text1    text field
 *    261    257  text2    text field
 *    518    257  text3    text field
 *    775      4  value2   integer, passed bit for bit
 *    779    257  text4    text field
 * ]|
 *
 * A text field holds its text from its first byte up to the first NUL; what follows that
 * NUL is ignored, and a field without a NUL gives its 257 bytes, NUL-terminated. A text of
 * 256 bytes and a NUL fills a field. The bytes are copied unchanged.
 *
 * A payload whose first four bytes are 0 produces no callback. Neither does one that does
 * not hold what its header says (fewer than 12 bytes, a `total_length` larger than the
 * bytes present or smaller than 12 + 1036 x `entry_count`) or whose record cannot be
 * allocated: it is dropped whole, never read beyond its end.
 */

namespace {

// One row per D-Bus signal, in the interface's order: registration function,
// slot, callback type, connect function, D-Bus signal (also the name of its
// class slot in QXCoreDbusIface), handler. The irregular names are exact.
#define KIV_SIGNAL_ROWS(ROW)                                                                       \
  ROW(kiv_reg_video_focus_req_cb, m_kiv_video_focus_req_cb, kiv_video_focus_req_cb,                \
      kiv_connect_video_focus_req_cb, video_focus_req_cb, on_video_focus_req_cb)                   \
  ROW(kiv_reg_video_playback_cb, m_kiv_video_playback_cb, kiv_video_playback_cb,                   \
      kiv_connect_video_playback_cb, video_playback_cb, on_video_playback_cb)                      \
  ROW(kiv_reg_audio_focus_req_cb, m_kiv_audio_focus_req_cb, kiv_audio_focus_req_cb,                \
      kiv_connect_audio_focus_req_cb, audio_focus_req_cb, on_audio_focus_req_cb)                   \
  ROW(kiv_reg_audio_playback_cb, m_kiv_audio_playback_cb, kiv_audio_playback_cb,                   \
      kiv_connect_audio_playback_cb, audio_playback_cb, on_audio_playback_cb)                      \
  ROW(kiv_reg_navi_focus_cb, m_kiv_navi_focus_cb, kiv_navi_focus_cb, kiv_connect_navi_focus_cb,    \
      navi_focus_cb, on_navi_focus_cb)                                                             \
  ROW(kiv_reg_voice_session_notifi_cb, m_kiv_voice_session_notifi_cb, kiv_voice_session_notifi_cb, \
      kiv_connect_voice_session_notifi_cb, voice_session_notifi_cb, on_voice_session_notifi_cb)    \
  ROW(kiv_reg_battery_notifi_cb, m_kiv_battery_notifi_cb, kiv_battery_notifi_cb,                   \
      kiv_connect_battery_notifi_cb, battery_notifi_cb, on_battery_notifi_cb)                      \
  ROW(kiv_reg_mic_req_cb, m_kiv_mic_req_cb, kiv_mic_req_cb, kiv_connect_mic_req_cb, mic_req_cb,    \
      on_mic_req_cb)                                                                               \
  ROW(kiv_reg_bt_on_Pair_req_cb, m_kiv_bt_on_Pair_req_cb, kiv_bt_on_Pair_req_cb,                   \
      kiv_connect_bt_on_pair_req_cb, bt_on_pair_req_cb, on_bt_on_pair_req_cb)                      \
  ROW(kiv_reg_bt_on_auth_result_cb, m_kiv_bt_on_auth_result_cb, kiv_bt_on_auth_result_cb,          \
      kiv_connect_bt_on_auth_result_cb, bt_on_auth_result_cb, on_bt_on_auth_result_cb)             \
  ROW(kiv_reg_phone_status_cb, m_kiv_phone_status_cb, kiv_phone_status_cb,                         \
      kiv_connect_phone_status_cb, phone_status_cb, on_phone_status_cb)                            \
  ROW(kiv_reg_media_pb_status_cb, m_kiv_media_pb_status_cb, kiv_media_pb_status_cb,                \
      kiv_connect_media_pb_status_cb, media_pb_status_cb, on_media_pb_status_cb)                   \
  ROW(kiv_reg_media_pb_meta_cb, m_kiv_media_pb_meta_cb, kiv_media_pb_meta_cb,                      \
      kiv_connect_media_pb_meta_cb, media_pb_meta_cb, on_media_pb_meta_cb)                         \
  ROW(kiv_reg_navi_status_cb, m_kiv_navi_status_cb, kiv_navi_status_cb,                            \
      kiv_connect_navi_status_cb, navi_status_cb, on_navi_status_cb)                               \
  ROW(kiv_reg_navi_next_turn_cb, m_kiv_navi_next_turn_cb, kiv_navi_next_turn_cb,                   \
      kiv_connect_navi_next_turn_cb, navi_next_turn_cb, on_navi_next_turn_cb)                      \
  ROW(kiv_reg_navi_next_turn_distance_cb, m_kiv_navi_next_turn_distance_cb,                        \
      kiv_navi_next_turn_distance_cb, kiv_connect_navi_next_turn_distance_cb,                      \
      navi_next_turn_distance_cb, on_navi_next_turn_distance_cb)                                   \
  ROW(kiv_reg_sensor_request_cb, m_kiv_sensor_request_cb, kiv_sensor_request_cb,                   \
      kiv_connect_sensor_request_cb, sensor_request_cb, on_sensor_request_cb)                      \
  ROW(kiv_reg_usb_connect_status_cb, m_kiv_usb_connect_status_cb, kiv_usb_connect_status_cb,       \
      kiv_connect_usb_connect_status_cb, usb_connect_status_cb, on_usb_connect_status_cb)          \
  ROW(kiv_reg_core_ready_status_cb, m_kiv_core_ready_status_cb, kiv_core_ready_status_cb,          \
      kiv_connect_core_ready_status_cb, core_ready_status_cb, on_core_ready_status_cb)             \
  ROW(kiv_reg_video_setup_cb, m_kiv_core_video_setup_cb, kiv_core_video_setup_cb,                  \
      kiv_connect_video_setup_cb, core_video_setup_cb, on_video_setup_cb)                          \
  ROW(kiv_reg_share_message_cb, m_kiv_core_share_message_cb, kiv_core_share_message_cb,            \
      kiv_connect_share_message_cb, core_share_message_cb, on_share_message_cb)                    \
  ROW(kiv_reg_reserve_for_debug_cb, m_kiv_reserve_for_debug_cb, kiv_reserve_for_debug_cb,          \
      kiv_connect_reserve_for_debug_cb, reserve_for_debug_cb, on_reserve_for_debug_cb)

// A handler must take exactly what the interface's class slot for its
// signal takes, plus the user data: the generic marshaller calls it with
// those arguments.
template <typename Slot>
struct HandlerFor;
template <typename... Args>
struct HandlerFor<void (*)(QXCoreDbus *, Args...)> {
  using type = void (*)(QXCoreDbus *, Args..., gpointer);
};

// Connects by the signal's id, saved when the interface type was made:
// what g_signal_connect_data does after parsing the name, without the
// lookup through the proxy's types and interfaces.
void connect_handler(QXCoreDbus *proxy, std::size_t signal, GCallback handler, gpointer callback) {
  // The handler id is not kept: the bus thread disconnects the library's
  // handlers by function when it releases the proxy.
  g_signal_connect_closure_by_id(proxy, qxcore::dbus::object_signal_ids[signal], 0,
                                 g_cclosure_new(handler, callback, nullptr), FALSE);
}

struct PendingConnection {
  std::size_t signal;  // row of the interface's signal table
  GCallback handler;
  gpointer callback;
};

// Connects one handler to the proxy now in Proxy_qx; none: nothing is done.
// Connected while the proxy cannot be released, so a release never misses it.
void connect_to_current(std::size_t signal, GCallback handler, gpointer callback) {
  PendingConnection pending{signal, handler, callback};
  with_current_proxy(
      [](QXCoreDbus *proxy, gpointer data) {
        auto *p = static_cast<PendingConnection *>(data);
        connect_handler(proxy, p->signal, p->handler, p->callback);
      },
      &pending);
}

std::atomic<kiv_service_status_cb> service_status_slot{nullptr};

template <typename Callback>
gpointer as_user_data(Callback callback) {
  return reinterpret_cast<gpointer>(callback);
}

#define KIV_DEFINE_SLOT(reg_fn, slot, cb_type, connect_fn, sig, handler)                    \
  static_assert(                                                                            \
      std::is_same_v<decltype(&handler), HandlerFor<decltype(QXCoreDbusIface::sig)>::type>, \
      #handler " does not match signal " #sig);                                             \
  std::atomic<cb_type> slot{nullptr};
KIV_SIGNAL_ROWS(KIV_DEFINE_SLOT)
#undef KIV_DEFINE_SLOT

}  // namespace

extern "C" {

#define KIV_DEFINE_FUNCTIONS(reg_fn, slot, cb_type, connect_fn, sig, handler)               \
  int reg_fn(cb_type cb) {                                                                  \
    slot.store(cb);                                                                         \
    return 0;                                                                               \
  }                                                                                         \
  void connect_fn(cb_type cb) {                                                             \
    connect_to_current(qxcore::dbus::kSignal<#sig>, G_CALLBACK(handler), as_user_data(cb)); \
  }
/**
 * kiv_reg_video_focus_req_cb:
 * @cb: (nullable): the callback for `video_focus_req_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `video_focus_req_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_video_playback_cb:
 * @cb: (nullable): the callback for `video_playback_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `video_playback_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_audio_focus_req_cb:
 * @cb: (nullable): the callback for `audio_focus_req_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `audio_focus_req_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_audio_playback_cb:
 * @cb: (nullable): the callback for `audio_playback_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `audio_playback_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_navi_focus_cb:
 * @cb: (nullable): the callback for `navi_focus_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `navi_focus_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_voice_session_notifi_cb:
 * @cb: (nullable): the callback for `voice_session_notifi_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `voice_session_notifi_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_battery_notifi_cb:
 * @cb: (nullable): the callback for `battery_notifi_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `battery_notifi_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_mic_req_cb:
 * @cb: (nullable): the callback for `mic_req_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `mic_req_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_bt_on_Pair_req_cb:
 * @cb: (nullable): the callback for `bt_on_pair_req_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `bt_on_pair_req_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_bt_on_auth_result_cb:
 * @cb: (nullable): the callback for `bt_on_auth_result_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `bt_on_auth_result_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_phone_status_cb:
 * @cb: (nullable): the callback for `phone_status_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `phone_status_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_media_pb_status_cb:
 * @cb: (nullable): the callback for `media_pb_status_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `media_pb_status_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_media_pb_meta_cb:
 * @cb: (nullable): the callback for `media_pb_meta_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `media_pb_meta_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_navi_status_cb:
 * @cb: (nullable): the callback for `navi_status_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `navi_status_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_navi_next_turn_cb:
 * @cb: (nullable): the callback for `navi_next_turn_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `navi_next_turn_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_navi_next_turn_distance_cb:
 * @cb: (nullable): the callback for `navi_next_turn_distance_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `navi_next_turn_distance_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_sensor_request_cb:
 * @cb: (nullable): the callback for `sensor_request_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `sensor_request_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_usb_connect_status_cb:
 * @cb: (nullable): the callback for `usb_connect_status_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `usb_connect_status_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_core_ready_status_cb:
 * @cb: (nullable): the callback for `core_ready_status_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `core_ready_status_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_video_setup_cb:
 * @cb: (nullable): the callback for `core_video_setup_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `core_video_setup_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_share_message_cb:
 * @cb: (nullable): the callback for `core_share_message_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `core_share_message_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_reg_reserve_for_debug_cb:
 * @cb: (nullable): the callback for `reserve_for_debug_cb`, or %NULL for none
 *
 * As kiv_reg_video_focus_req_cb(), for the D-Bus signal `reserve_for_debug_cb`.
 *
 * Returns: 0, always
 */
/**
 * kiv_connect_video_focus_req_cb:
 * @cb: (nullable): the callback to call for each `video_focus_req_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `video_focus_req_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
/**
 * kiv_connect_video_playback_cb:
 * @cb: (nullable): the callback to call for each `video_playback_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `video_playback_cb`.
 */
/**
 * kiv_connect_audio_focus_req_cb:
 * @cb: (nullable): the callback to call for each `audio_focus_req_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `audio_focus_req_cb`.
 */
/**
 * kiv_connect_audio_playback_cb:
 * @cb: (nullable): the callback to call for each `audio_playback_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `audio_playback_cb`.
 */
/**
 * kiv_connect_navi_focus_cb:
 * @cb: (nullable): the callback to call for each `navi_focus_cb` signal; %NULL connects a
 *   handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `navi_focus_cb`.
 */
/**
 * kiv_connect_voice_session_notifi_cb:
 * @cb: (nullable): the callback to call for each `voice_session_notifi_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `voice_session_notifi_cb`.
 */
/**
 * kiv_connect_battery_notifi_cb:
 * @cb: (nullable): the callback to call for each `battery_notifi_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `battery_notifi_cb`.
 */
/**
 * kiv_connect_mic_req_cb:
 * @cb: (nullable): the callback to call for each `mic_req_cb` signal; %NULL connects a
 *   handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `mic_req_cb`.
 */
/**
 * kiv_connect_bt_on_pair_req_cb:
 * @cb: (nullable): the callback to call for each `bt_on_pair_req_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `bt_on_pair_req_cb`.
 */
/**
 * kiv_connect_bt_on_auth_result_cb:
 * @cb: (nullable): the callback to call for each `bt_on_auth_result_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `bt_on_auth_result_cb`.
 */
/**
 * kiv_connect_phone_status_cb:
 * @cb: (nullable): the callback to call for each `phone_status_cb` signal; %NULL connects a
 *   handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `phone_status_cb`.
 */
/**
 * kiv_connect_media_pb_status_cb:
 * @cb: (nullable): the callback to call for each `media_pb_status_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `media_pb_status_cb`.
 */
/**
 * kiv_connect_media_pb_meta_cb:
 * @cb: (nullable): the callback to call for each `media_pb_meta_cb` signal; %NULL connects a
 *   handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `media_pb_meta_cb`.
 */
/**
 * kiv_connect_navi_status_cb:
 * @cb: (nullable): the callback to call for each `navi_status_cb` signal; %NULL connects a
 *   handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `navi_status_cb`.
 */
/**
 * kiv_connect_navi_next_turn_cb:
 * @cb: (nullable): the callback to call for each `navi_next_turn_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `navi_next_turn_cb`.
 */
/**
 * kiv_connect_navi_next_turn_distance_cb:
 * @cb: (nullable): the callback to call for each `navi_next_turn_distance_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `navi_next_turn_distance_cb`.
 */
/**
 * kiv_connect_sensor_request_cb:
 * @cb: (nullable): the callback to call for each `sensor_request_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `sensor_request_cb`.
 */
/**
 * kiv_connect_usb_connect_status_cb:
 * @cb: (nullable): the callback to call for each `usb_connect_status_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `usb_connect_status_cb`.
 */
/**
 * kiv_connect_core_ready_status_cb:
 * @cb: (nullable): the callback to call for each `core_ready_status_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `core_ready_status_cb`.
 */
/**
 * kiv_connect_video_setup_cb:
 * @cb: (nullable): the callback to call for each `core_video_setup_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `core_video_setup_cb`.
 */
/**
 * kiv_connect_share_message_cb:
 * @cb: (nullable): the callback to call for each `core_share_message_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `core_share_message_cb`.
 */
/**
 * kiv_connect_reserve_for_debug_cb:
 * @cb: (nullable): the callback to call for each `reserve_for_debug_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * As kiv_connect_video_focus_req_cb(), for the D-Bus signal `reserve_for_debug_cb`.
 */
KIV_SIGNAL_ROWS(KIV_DEFINE_FUNCTIONS)
#undef KIV_DEFINE_FUNCTIONS

/**
 * kiv_connect_dbus_signal:
 *
 * Connects the 22 handlers, each with the callback its `kiv_reg_` slot holds now, to the
 * library's current proxy, in addition to the handlers connected when it attached (so a
 * callback stored in both is then called twice per signal). The library wires its proxy
 * itself at each attach and reconnect; a host rarely needs this. Does nothing when not
 * attached. May be called from any thread.
 */
void kiv_connect_dbus_signal(void) {
  with_current_proxy([](QXCoreDbus *proxy, gpointer) { connect_callbacks(proxy); }, nullptr);
}

/**
 * kiv_reg_service_status_cb:
 * @cb: (nullable): the callback, or NULL for none
 *
 * Registers the service-presence callback. From the next connection pass
 * on, it runs on the bus thread once after each attach (and each reconnect
 * after kiv_detach_dbus()) with the state at that moment, and then only when
 * the state changes: each time com.core.qx gains or loses an owner. With
 * kiv_set_survive_bus_loss(), also with 0 when the bus goes away or cannot
 * be reached, and the pass that follows a lost bus reports only a change, so
 * a restart of the bus reads 1, 0, 1. Like the other registrations it takes
 * effect at the next connection pass. Any thread.
 *
 * Returns: 0.
 */
int kiv_reg_service_status_cb(kiv_service_status_cb cb) {
  service_status_slot.store(cb);
  return 0;
}

}  // extern "C"

void connect_callbacks(QXCoreDbus *proxy) {
#define KIV_CONNECT_ROW(reg_fn, slot, cb_type, connect_fn, sig, handler)   \
  connect_handler(proxy, qxcore::dbus::kSignal<#sig>, G_CALLBACK(handler), \
                  as_user_data(slot.load()));
  KIV_SIGNAL_ROWS(KIV_CONNECT_ROW)
#undef KIV_CONNECT_ROW
}

void connect_all_signals(QXCoreDbus *proxy) {
  connect_callbacks(proxy);
  // After the callbacks: a bus-thread handler runs right after the callback.
  connect_event_dispatch(proxy);
}

void disconnect_all_signals(QXCoreDbus *proxy) {
#define KIV_DISCONNECT_ROW(reg_fn, slot, cb_type, connect_fn, sig, handler)       \
  g_signal_handlers_disconnect_matched(proxy, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, \
                                       reinterpret_cast<gpointer>(G_CALLBACK(handler)), nullptr);
  KIV_SIGNAL_ROWS(KIV_DISCONNECT_ROW)
#undef KIV_DISCONNECT_ROW
  disconnect_event_dispatch(proxy);
}

kiv_service_status_cb current_service_status_cb() { return service_status_slot.load(); }
