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
KIV_SIGNAL_ROWS(KIV_DEFINE_FUNCTIONS)
#undef KIV_DEFINE_FUNCTIONS

void kiv_connect_dbus_signal(void) {
  with_current_proxy([](QXCoreDbus *proxy, gpointer) { connect_callbacks(proxy); }, nullptr);
}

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
