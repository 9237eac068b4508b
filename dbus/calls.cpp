// The 66 exported method-call functions: one-line forwarders to the
// generic calls of calls.h, which take the method's formats and name from
// the interface table and check each forwarder's argument types against it
// at compile time.
#include "calls.h"

/**
 * SECTION:qxcore-dbus-calls
 * @title: Method calls
 * @short_description: calling the core service's methods through a proxy
 * @include: qxcore-dbus.h
 *
 * Three functions per method `m` of the interface, 66 in all:
 * `qxcore_dbus_call_<m>()` starts the call and returns at once,
 * `qxcore_dbus_call_<m>_finish()` completes it in the callback, and
 * `qxcore_dbus_call_<m>_sync()` blocks until the reply. All take a #QXCoreDbusProxy.
 *
 * Eleven methods reply `kiv_result` "(i)", a result code of the service (0 for success);
 * the others reply "()". The functions return %TRUE when the service answered with a
 * reply of the declared type; the value of `kiv_result` is not judged here. A reply of
 * another type is a failure (the proxy checks it against the interface description).
 * Every call uses GLib's default D-Bus timeout.
 *
 * Scalars and strings are copied into the message; a #GVariant argument goes in as it is:
 * a floating one (as set_au_to_v() and the other helpers return) is consumed, one the
 * caller owns gains a reference and stays the caller's.
 */

using qxcore::dbus::call;
using qxcore::dbus::call_finish;
using qxcore::dbus::call_sync;

// clang-format off

/**
 * qxcore_dbus_call_set_video_focus:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_focus_mode: video focus mode requested by the head unit: a code defined by the core
 *   service, passed on unchanged
 * @arg_unsolicited: %TRUE when the head unit changes focus on its own, %FALSE when it
 *   answers a focus request of the service
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service which video focus the head unit takes. Calls the method
 * `set_video_focus` `(ib)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_video_focus_finish(). May be called from any thread.
 */
// set_video_focus
void qxcore_dbus_call_set_video_focus(QXCoreDbus *proxy, gint arg_focus_mode, gboolean arg_unsolicited, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // The D-Bus arguments move from behind the proxy to the end, where the template collects them as
  // its pack. Both are gint to the compiler, so writing them in the other order would compile and
  // send the values exchanged.
  call<"set_video_focus">(proxy, cancellable, callback, user_data, arg_focus_mode, arg_unsolicited);
}
/**
 * qxcore_dbus_call_set_video_focus_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_video_focus()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_video_focus(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_video_focus_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  // The literal nullptr tells the template that this reply carries no value; the return value is
  // all there is to learn.
  return call_finish<"set_video_focus">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_set_video_focus_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_focus_mode: video focus mode requested by the head unit: a code defined by the core
 *   service, passed on unchanged
 * @arg_unsolicited: %TRUE when the head unit changes focus on its own, %FALSE when it
 *   answers a focus request of the service
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service which video focus the head unit takes. Calls the method
 * `set_video_focus` `(ib)` of the core service and blocks the calling thread until the reply
 * "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_video_focus_sync(QXCoreDbus *proxy, gint arg_focus_mode, gboolean arg_unsolicited, GCancellable *cancellable, GError **error) {
  return call_sync<"set_video_focus">(proxy, nullptr, cancellable, error, arg_focus_mode, arg_unsolicited);
}

/**
 * qxcore_dbus_call_set_audio_focus:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_focus_state: audio focus state of the head unit: a code defined by the core service,
 *   passed on unchanged
 * @arg_unsolicited: %TRUE when the head unit changes focus on its own, %FALSE when it
 *   answers a focus request of the service
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service the head unit's audio focus state. Calls the method
 * `set_audio_focus` `(ib)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_audio_focus_finish(). May be called from any thread.
 */
// set_audio_focus
void qxcore_dbus_call_set_audio_focus(QXCoreDbus *proxy, gint arg_focus_state, gboolean arg_unsolicited, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // The method name alone ties this function to its row: set_video_focus takes the same two types,
  // so its name would pass the compile-time check here and send the request to the wrong method.
  call<"set_audio_focus">(proxy, cancellable, callback, user_data, arg_focus_state, arg_unsolicited);
}
/**
 * qxcore_dbus_call_set_audio_focus_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_audio_focus()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_audio_focus(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_audio_focus_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"set_audio_focus">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_set_audio_focus_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_focus_state: audio focus state of the head unit: a code defined by the core service,
 *   passed on unchanged
 * @arg_unsolicited: %TRUE when the head unit changes focus on its own, %FALSE when it
 *   answers a focus request of the service
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service the head unit's audio focus state. Calls the method
 * `set_audio_focus` `(ib)` of the core service and blocks the calling thread until the reply
 * "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_audio_focus_sync(QXCoreDbus *proxy, gint arg_focus_state, gboolean arg_unsolicited, GCancellable *cancellable, GError **error) {
  return call_sync<"set_audio_focus">(proxy, nullptr, cancellable, error, arg_focus_state, arg_unsolicited);
}

/**
 * qxcore_dbus_call_send_key_event:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @arg_isDown: %TRUE for a key press, %FALSE for its release
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends a key press or release. Calls the method `send_key_event` `(tub)` of the core
 * service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_send_key_event_finish(). May be called from any thread.
 */
// send_key_event
void qxcore_dbus_call_send_key_event(QXCoreDbus *proxy, guint64 arg_timestamp, guint arg_keycode, gboolean arg_isDown, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // The types differ here (guint64, guint, gint), so an exchanged pair changes the pack that is
  // compared with the row, unlike in the two focus methods above.
  call<"send_key_event">(proxy, cancellable, callback, user_data, arg_timestamp, arg_keycode, arg_isDown);
}
/**
 * qxcore_dbus_call_send_key_event_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_send_key_event()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_send_key_event(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_send_key_event_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  // out_kiv_result may be NULL: the reply is still checked and released, and the value is skipped.
  return call_finish<"send_key_event">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_send_key_event_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @arg_isDown: %TRUE for a key press, %FALSE for its release
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends a key press or release. Calls the method `send_key_event` `(tub)` of the core
 * service and blocks the calling thread until the reply "(i)" carrying `kiv_result`, an
 * error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_send_key_event_sync(QXCoreDbus *proxy, guint64 arg_timestamp, guint arg_keycode, gboolean arg_isDown, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  // The C signature places out_kiv_result after the inputs, but the template takes it second; it
  // is not part of the pack and is not sent.
  return call_sync<"send_key_event">(proxy, out_kiv_result, cancellable, error, arg_timestamp, arg_keycode, arg_isDown);
}

/**
 * qxcore_dbus_call_send_key_event_long_press:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends a long press of a key. Calls the method `send_key_event_long_press` `(tu)` of the
 * core service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_send_key_event_long_press_finish(). May be called from any thread.
 */
// send_key_event_long_press
void qxcore_dbus_call_send_key_event_long_press(QXCoreDbus *proxy, guint64 arg_timestamp, guint arg_keycode, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"send_key_event_long_press">(proxy, cancellable, callback, user_data, arg_timestamp, arg_keycode);
}
/**
 * qxcore_dbus_call_send_key_event_long_press_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_send_key_event_long_press()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_send_key_event_long_press(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_send_key_event_long_press_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"send_key_event_long_press">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_send_key_event_long_press_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends a long press of a key. Calls the method `send_key_event_long_press` `(tu)` of the
 * core service and blocks the calling thread until the reply "(i)" carrying `kiv_result`, an
 * error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_send_key_event_long_press_sync(QXCoreDbus *proxy, guint64 arg_timestamp, guint arg_keycode, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"send_key_event_long_press">(proxy, out_kiv_result, cancellable, error, arg_timestamp, arg_keycode);
}

/**
 * qxcore_dbus_call_send_touch_event:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_numPointers: number of pointers in the event, which is also the length the three
 *   arrays should have
 * @arg_pointerIds: a #GVariant of type `au`: the id of each pointer
 * @arg_x: a #GVariant of type `au`: the horizontal position of each pointer, in the
 *   service's touch coordinates
 * @arg_y: a #GVariant of type `au`: the vertical position of each pointer, in the service's
 *   touch coordinates
 * @arg_action: touch action: a code defined by the core service, passed on unchanged
 * @arg_actionIndex: index into the arrays of the pointer that the action concerns
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends a touch event with the positions of its pointers. Calls the method
 * `send_touch_event` `(tiauauauii)` of the core service without waiting for the reply "(i)"
 * carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_send_touch_event_finish(). String arguments must be valid UTF-8 and array
 * variants of exactly the type given; they stay the caller's (a floating variant is
 * consumed). May be called from any thread.
 */
// send_touch_event
void qxcore_dbus_call_send_touch_event(QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_numPointers, GVariant *arg_pointerIds, GVariant *arg_x, GVariant *arg_y, gint arg_action, gint arg_actionIndex, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // The arrays are checked for their type, not for their length against arg_numPointers, which
  // travels as a value of its own. Callers keep them equal, as kiv_send_touch_event does by
  // building all three from the same numPointers.
  call<"send_touch_event">(proxy, cancellable, callback, user_data, arg_timestamp, arg_numPointers, arg_pointerIds, arg_x, arg_y, arg_action, arg_actionIndex);
}
/**
 * qxcore_dbus_call_send_touch_event_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_send_touch_event()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_send_touch_event(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_send_touch_event_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"send_touch_event">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_send_touch_event_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_numPointers: number of pointers in the event, which is also the length the three
 *   arrays should have
 * @arg_pointerIds: a #GVariant of type `au`: the id of each pointer
 * @arg_x: a #GVariant of type `au`: the horizontal position of each pointer, in the
 *   service's touch coordinates
 * @arg_y: a #GVariant of type `au`: the vertical position of each pointer, in the service's
 *   touch coordinates
 * @arg_action: touch action: a code defined by the core service, passed on unchanged
 * @arg_actionIndex: index into the arrays of the pointer that the action concerns
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends a touch event with the positions of its pointers. Calls the method
 * `send_touch_event` `(tiauauauii)` of the core service and blocks the calling thread until
 * the reply "(i)" carrying `kiv_result`, an error or the proxy's default timeout (GLib's
 * D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_send_touch_event_sync(QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_numPointers, GVariant *arg_pointerIds, GVariant *arg_x, GVariant *arg_y, gint arg_action, gint arg_actionIndex, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  // pointerIds, x and y share one C++ type and one array type, so neither the build nor the
  // run-time check notices an exchange; the order in this line is what keeps them apart.
  return call_sync<"send_touch_event">(proxy, out_kiv_result, cancellable, error, arg_timestamp, arg_numPointers, arg_pointerIds, arg_x, arg_y, arg_action, arg_actionIndex);
}

/**
 * qxcore_dbus_call_set_navi_focus:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_type: navigation focus type: a code defined by the core service, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service which navigation focus the head unit takes. Calls the method
 * `set_navi_focus` `(i)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_navi_focus_finish(). May be called from any thread.
 */
// set_navi_focus
void qxcore_dbus_call_set_navi_focus(QXCoreDbus *proxy, gint arg_type, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"set_navi_focus">(proxy, cancellable, callback, user_data, arg_type);
}
/**
 * qxcore_dbus_call_set_navi_focus_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_navi_focus()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_navi_focus(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_navi_focus_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"set_navi_focus">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_set_navi_focus_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_type: navigation focus type: a code defined by the core service, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service which navigation focus the head unit takes. Calls the method
 * `set_navi_focus` `(i)` of the core service and blocks the calling thread until the reply
 * "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_navi_focus_sync(QXCoreDbus *proxy, gint arg_type, GCancellable *cancellable, GError **error) {
  return call_sync<"set_navi_focus">(proxy, nullptr, cancellable, error, arg_type);
}

/**
 * qxcore_dbus_call_set_call_availability:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_callAvailable: %TRUE when the head unit can take phone calls
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service whether the head unit can take calls. Calls the method
 * `set_call_availability` `(b)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_call_availability_finish(). May be called from any thread.
 */
// set_call_availability
void qxcore_dbus_call_set_call_availability(QXCoreDbus *proxy, gboolean arg_callAvailable, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"set_call_availability">(proxy, cancellable, callback, user_data, arg_callAvailable);
}
/**
 * qxcore_dbus_call_set_call_availability_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_call_availability()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_call_availability(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_call_availability_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"set_call_availability">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_set_call_availability_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_callAvailable: %TRUE when the head unit can take phone calls
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service whether the head unit can take calls. Calls the method
 * `set_call_availability` `(b)` of the core service and blocks the calling thread until the
 * reply "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_call_availability_sync(QXCoreDbus *proxy, gboolean arg_callAvailable, GCancellable *cancellable, GError **error) {
  return call_sync<"set_call_availability">(proxy, nullptr, cancellable, error, arg_callAvailable);
}

/**
 * qxcore_dbus_call_report_location_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_latitudeE7: latitude in degrees x 10^7 (-900000000 to 900000000)
 * @arg_longitudeE7: longitude in degrees x 10^7 (-1800000000 to 1800000000)
 * @arg_hasAccuracy: %TRUE when @arg_accuracyE3 holds a value
 * @arg_accuracyE3: horizontal accuracy in metres x 10^3
 * @arg_hasAltitude: %TRUE when @arg_altitudeE2 holds a value
 * @arg_altitudeE2: altitude in metres x 10^2
 * @arg_hasSpeed: %TRUE when @arg_speedE3 holds a value
 * @arg_speedE3: speed in metres per second x 10^3
 * @arg_hasBearing: %TRUE when @arg_bearingE6 holds a value
 * @arg_bearingE6: bearing in degrees x 10^6 (0 to 360000000)
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports the vehicle's location. Calls the method `report_location_data` `(tiibibibibi)` of
 * the core service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_location_data_finish(). May be called from any thread.
 */
// report_location_data
void qxcore_dbus_call_report_location_data(QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_latitudeE7, gint arg_longitudeE7, gboolean arg_hasAccuracy, gint arg_accuracyE3, gboolean arg_hasAltitude, gint arg_altitudeE2, gboolean arg_hasSpeed, gint arg_speedE3, gboolean arg_hasBearing, gint arg_bearingE6, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // Each has flag stands directly before its value. Nothing here looks at the flags: with
  // arg_hasSpeed FALSE, arg_speedE3 is still sent, so the tuple keeps its eleven members.
  call<"report_location_data">(proxy, cancellable, callback, user_data, arg_timestamp, arg_latitudeE7, arg_longitudeE7, arg_hasAccuracy, arg_accuracyE3, arg_hasAltitude, arg_altitudeE2, arg_hasSpeed, arg_speedE3, arg_hasBearing, arg_bearingE6);
}
/**
 * qxcore_dbus_call_report_location_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_report_location_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_location_data(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_report_location_data_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_location_data">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_report_location_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1;
 *   clock and unit as agreed with the core service)
 * @arg_latitudeE7: latitude in degrees x 10^7 (-900000000 to 900000000)
 * @arg_longitudeE7: longitude in degrees x 10^7 (-1800000000 to 1800000000)
 * @arg_hasAccuracy: %TRUE when @arg_accuracyE3 holds a value
 * @arg_accuracyE3: horizontal accuracy in metres x 10^3
 * @arg_hasAltitude: %TRUE when @arg_altitudeE2 holds a value
 * @arg_altitudeE2: altitude in metres x 10^2
 * @arg_hasSpeed: %TRUE when @arg_speedE3 holds a value
 * @arg_speedE3: speed in metres per second x 10^3
 * @arg_hasBearing: %TRUE when @arg_bearingE6 holds a value
 * @arg_bearingE6: bearing in degrees x 10^6 (0 to 360000000)
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports the vehicle's location. Calls the method `report_location_data` `(tiibibibibi)` of
 * the core service and blocks the calling thread until the reply "(i)" carrying
 * `kiv_result`, an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_report_location_data_sync(QXCoreDbus *proxy, guint64 arg_timestamp, gint arg_latitudeE7, gint arg_longitudeE7, gboolean arg_hasAccuracy, gint arg_accuracyE3, gboolean arg_hasAltitude, gint arg_altitudeE2, gboolean arg_hasSpeed, gint arg_speedE3, gboolean arg_hasBearing, gint arg_bearingE6, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"report_location_data">(proxy, out_kiv_result, cancellable, error, arg_timestamp, arg_latitudeE7, arg_longitudeE7, arg_hasAccuracy, arg_accuracyE3, arg_hasAltitude, arg_altitudeE2, arg_hasSpeed, arg_speedE3, arg_hasBearing, arg_bearingE6);
}

/**
 * qxcore_dbus_call_report_gps_satellite_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_numberInUse: number of satellites used in the fix, the length of @arg_prns
 * @arg_hasNumberInView: %TRUE when @arg_numberInView holds a value
 * @arg_numberInView: number of satellites in view, the length of the other four arrays
 * @arg_prns: a #GVariant of type `ai`: the PRN number of each satellite in use
 * @arg_snrsE3: a #GVariant of type `ai`: the signal-to-noise ratio of each satellite in
 *   view, in dB x 10^3
 * @arg_usedInFix: a #GVariant of type `ab`: for each satellite in view, whether it is used
 *   in the fix
 * @arg_azimuthsE3: a #GVariant of type `ai`: the azimuth of each satellite in view, in
 *   degrees x 10^3
 * @arg_elevationsE3: a #GVariant of type `ai`: the elevation of each satellite in view, in
 *   degrees x 10^3
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports the satellites in use and in view. Calls the method `report_gps_satellite_data`
 * `(ibiaiaiabaiai)` of the core service without waiting for the reply "(i)" carrying
 * `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_gps_satellite_data_finish(). String arguments must be valid UTF-8
 * and array variants of exactly the type given; they stay the caller's (a floating variant
 * is consumed). May be called from any thread.
 */
// report_gps_satellite_data
void qxcore_dbus_call_report_gps_satellite_data(QXCoreDbus *proxy, gint arg_numberInUse, gboolean arg_hasNumberInView, gint arg_numberInView, GVariant *arg_prns, GVariant *arg_snrsE3, GVariant *arg_usedInFix, GVariant *arg_azimuthsE3, GVariant *arg_elevationsE3, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // arg_prns goes with arg_numberInUse, the other four arrays with arg_numberInView. For a count
  // of 0 kiv_report_gps_satellite sends one element holding 0, so an array may be longer than its
  // count; nothing here compares the two.
  call<"report_gps_satellite_data">(proxy, cancellable, callback, user_data, arg_numberInUse, arg_hasNumberInView, arg_numberInView, arg_prns, arg_snrsE3, arg_usedInFix, arg_azimuthsE3, arg_elevationsE3);
}
/**
 * qxcore_dbus_call_report_gps_satellite_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_report_gps_satellite_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_gps_satellite_data(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_report_gps_satellite_data_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_gps_satellite_data">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_report_gps_satellite_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_numberInUse: number of satellites used in the fix, the length of @arg_prns
 * @arg_hasNumberInView: %TRUE when @arg_numberInView holds a value
 * @arg_numberInView: number of satellites in view, the length of the other four arrays
 * @arg_prns: a #GVariant of type `ai`: the PRN number of each satellite in use
 * @arg_snrsE3: a #GVariant of type `ai`: the signal-to-noise ratio of each satellite in
 *   view, in dB x 10^3
 * @arg_usedInFix: a #GVariant of type `ab`: for each satellite in view, whether it is used
 *   in the fix
 * @arg_azimuthsE3: a #GVariant of type `ai`: the azimuth of each satellite in view, in
 *   degrees x 10^3
 * @arg_elevationsE3: a #GVariant of type `ai`: the elevation of each satellite in view, in
 *   degrees x 10^3
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports the satellites in use and in view. Calls the method `report_gps_satellite_data`
 * `(ibiaiaiabaiai)` of the core service and blocks the calling thread until the reply "(i)"
 * carrying `kiv_result`, an error or the proxy's default timeout (GLib's D-Bus default, 25
 * s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_report_gps_satellite_data_sync(QXCoreDbus *proxy, gint arg_numberInUse, gboolean arg_hasNumberInView, gint arg_numberInView, GVariant *arg_prns, GVariant *arg_snrsE3, GVariant *arg_usedInFix, GVariant *arg_azimuthsE3, GVariant *arg_elevationsE3, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  // arg_usedInFix is an array of booleans among arrays of int32: in a neighbour's place it would
  // be refused at run time for its type, while arg_snrsE3 and arg_azimuthsE3 could change places
  // unnoticed.
  return call_sync<"report_gps_satellite_data">(proxy, out_kiv_result, cancellable, error, arg_numberInUse, arg_hasNumberInView, arg_numberInView, arg_prns, arg_snrsE3, arg_usedInFix, arg_azimuthsE3, arg_elevationsE3);
}

/**
 * qxcore_dbus_call_report_speed_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_speedE3: speed in metres per second x 10^3
 * @arg_hasCruiseEngaged: %TRUE when @arg_cruiseEngaged holds a value
 * @arg_cruiseEngaged: %TRUE when cruise control is engaged
 * @arg_hasCruiseSetSpeed: %TRUE when @arg_cruiseSetSpeed holds a value
 * @arg_cruiseSetSpeed: speed set in the cruise control, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports the vehicle's speed and cruise control. Calls the method `report_speed_data`
 * `(ibbbi)` of the core service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_speed_data_finish(). May be called from any thread.
 */
// report_speed_data
void qxcore_dbus_call_report_speed_data(QXCoreDbus *proxy, gint arg_speedE3, gboolean arg_hasCruiseEngaged, gboolean arg_cruiseEngaged, gboolean arg_hasCruiseSetSpeed, gint arg_cruiseSetSpeed, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // To the compiler this pack is five times int, so the match with the row confirms the number of
  // arguments but not their order.
  call<"report_speed_data">(proxy, cancellable, callback, user_data, arg_speedE3, arg_hasCruiseEngaged, arg_cruiseEngaged, arg_hasCruiseSetSpeed, arg_cruiseSetSpeed);
}
/**
 * qxcore_dbus_call_report_speed_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_report_speed_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_speed_data(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_report_speed_data_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_speed_data">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_report_speed_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_speedE3: speed in metres per second x 10^3
 * @arg_hasCruiseEngaged: %TRUE when @arg_cruiseEngaged holds a value
 * @arg_cruiseEngaged: %TRUE when cruise control is engaged
 * @arg_hasCruiseSetSpeed: %TRUE when @arg_cruiseSetSpeed holds a value
 * @arg_cruiseSetSpeed: speed set in the cruise control, passed on unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports the vehicle's speed and cruise control. Calls the method `report_speed_data`
 * `(ibbbi)` of the core service and blocks the calling thread until the reply "(i)" carrying
 * `kiv_result`, an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_report_speed_data_sync(QXCoreDbus *proxy, gint arg_speedE3, gboolean arg_hasCruiseEngaged, gboolean arg_cruiseEngaged, gboolean arg_hasCruiseSetSpeed, gint arg_cruiseSetSpeed, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"report_speed_data">(proxy, out_kiv_result, cancellable, error, arg_speedE3, arg_hasCruiseEngaged, arg_cruiseEngaged, arg_hasCruiseSetSpeed, arg_cruiseSetSpeed);
}

/**
 * qxcore_dbus_call_report_driving_status_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_drivingStatus: driving status: a code defined by the core service, passed on
 *   unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports the driving status. Calls the method `report_driving_status_data` `(i)` of the
 * core service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_driving_status_data_finish(). May be called from any thread.
 */
// report_driving_status_data
void qxcore_dbus_call_report_driving_status_data(QXCoreDbus *proxy, gint arg_drivingStatus, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"report_driving_status_data">(proxy, cancellable, callback, user_data, arg_drivingStatus);
}
/**
 * qxcore_dbus_call_report_driving_status_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_report_driving_status_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_driving_status_data(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_report_driving_status_data_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_driving_status_data">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_report_driving_status_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_drivingStatus: driving status: a code defined by the core service, passed on
 *   unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports the driving status. Calls the method `report_driving_status_data` `(i)` of the
 * core service and blocks the calling thread until the reply "(i)" carrying `kiv_result`, an
 * error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_report_driving_status_data_sync(QXCoreDbus *proxy, gint arg_drivingStatus, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  // FALSE leaves out_kiv_result as it was. A caller that starts it at 0 must look at the return
  // value first, or a failed call reads like an accepted one.
  return call_sync<"report_driving_status_data">(proxy, out_kiv_result, cancellable, error, arg_drivingStatus);
}

/**
 * qxcore_dbus_call_report_night_mode_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_night_mode: %TRUE for night mode, %FALSE for day mode
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports day or night mode. Calls the method `report_night_mode_data` `(b)` of the core
 * service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_night_mode_data_finish(). May be called from any thread.
 */
// report_night_mode_data
void qxcore_dbus_call_report_night_mode_data(QXCoreDbus *proxy, gboolean arg_night_mode, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"report_night_mode_data">(proxy, cancellable, callback, user_data, arg_night_mode);
}
/**
 * qxcore_dbus_call_report_night_mode_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_report_night_mode_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_night_mode_data(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_report_night_mode_data_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_night_mode_data">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_report_night_mode_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_night_mode: %TRUE for night mode, %FALSE for day mode
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports day or night mode. Calls the method `report_night_mode_data` `(b)` of the core
 * service and blocks the calling thread until the reply "(i)" carrying `kiv_result`, an
 * error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_report_night_mode_data_sync(QXCoreDbus *proxy, gboolean arg_night_mode, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"report_night_mode_data">(proxy, out_kiv_result, cancellable, error, arg_night_mode);
}

/**
 * qxcore_dbus_call_report_sensor_error:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_sensor_type: the sensor that failed: a code defined by the core service, passed on
 *   unchanged
 * @arg_errorType: the kind of error: a code defined by the core service, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports a failed vehicle sensor. Calls the method `report_sensor_error` `(ii)` of the core
 * service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_sensor_error_finish(). May be called from any thread.
 */
// report_sensor_error
void qxcore_dbus_call_report_sensor_error(QXCoreDbus *proxy, gint arg_sensor_type, gint arg_errorType, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"report_sensor_error">(proxy, cancellable, callback, user_data, arg_sensor_type, arg_errorType);
}
/**
 * qxcore_dbus_call_report_sensor_error_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_report_sensor_error()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_sensor_error(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_report_sensor_error_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_sensor_error">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_report_sensor_error_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_sensor_type: the sensor that failed: a code defined by the core service, passed on
 *   unchanged
 * @arg_errorType: the kind of error: a code defined by the core service, passed on unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports a failed vehicle sensor. Calls the method `report_sensor_error` `(ii)` of the core
 * service and blocks the calling thread until the reply "(i)" carrying `kiv_result`, an
 * error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_report_sensor_error_sync(QXCoreDbus *proxy, gint arg_sensor_type, gint arg_errorType, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"report_sensor_error">(proxy, out_kiv_result, cancellable, error, arg_sensor_type, arg_errorType);
}

/**
 * qxcore_dbus_call_set_bt_info:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_BTAddress: Bluetooth address of the head unit, a UTF-8 text such as
 *   "F0:99:B6:12:34:56"
 * @arg_pairingMethod: a #GVariant of type `ai`: the pairing methods the head unit supports
 *   (codes defined by the core service)
 * @arg_pairingMethodLen: number of pairing methods, sent as its own argument (normally the
 *   length of @arg_pairingMethod)
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Gives the core service the head unit's Bluetooth address and pairing methods. Calls the
 * method `set_bt_info` `(saii)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_bt_info_finish(). String arguments must be valid UTF-8 and array
 * variants of exactly the type given; they stay the caller's (a floating variant is
 * consumed). May be called from any thread.
 */
// set_bt_info
void qxcore_dbus_call_set_bt_info(QXCoreDbus *proxy, const gchar *arg_BTAddress, GVariant *arg_pairingMethod, gint arg_pairingMethodLen, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // A floating array is given away even when the address is refused and nothing is sent, so the
  // caller must not use or release it afterwards.
  call<"set_bt_info">(proxy, cancellable, callback, user_data, arg_BTAddress, arg_pairingMethod, arg_pairingMethodLen);
}
/**
 * qxcore_dbus_call_set_bt_info_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_bt_info()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_bt_info(), on the thread that runs its
 * callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_bt_info_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"set_bt_info">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_set_bt_info_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_BTAddress: Bluetooth address of the head unit, a UTF-8 text such as
 *   "F0:99:B6:12:34:56"
 * @arg_pairingMethod: a #GVariant of type `ai`: the pairing methods the head unit supports
 *   (codes defined by the core service)
 * @arg_pairingMethodLen: number of pairing methods, sent as its own argument (normally the
 *   length of @arg_pairingMethod)
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Gives the core service the head unit's Bluetooth address and pairing methods. Calls the
 * method `set_bt_info` `(saii)` of the core service and blocks the calling thread until the
 * reply "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_bt_info_sync(QXCoreDbus *proxy, const gchar *arg_BTAddress, GVariant *arg_pairingMethod, gint arg_pairingMethodLen, GCancellable *cancellable, GError **error) {
  // The length is not compared with the array. kiv_set_bt_Info makes both from one number, so a
  // length of -1 gives an empty array and is still sent as -1.
  return call_sync<"set_bt_info">(proxy, nullptr, cancellable, error, arg_BTAddress, arg_pairingMethod, arg_pairingMethodLen);
}

/**
 * qxcore_dbus_call_req_bt_delayed_pair:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Asks the core service to pair later. Calls the method `req_bt_delayed_pair` `()` of the
 * core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_req_bt_delayed_pair_finish(). May be called from any thread.
 */
// req_bt_delayed_pair
void qxcore_dbus_call_req_bt_delayed_pair(QXCoreDbus *proxy, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // With an empty pack accepted can refuse the proxy alone, and the compile-time check makes sure
  // that the row expects no argument either.
  call<"req_bt_delayed_pair">(proxy, cancellable, callback, user_data);
}
/**
 * qxcore_dbus_call_req_bt_delayed_pair_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_req_bt_delayed_pair()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_req_bt_delayed_pair(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_req_bt_delayed_pair_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"req_bt_delayed_pair">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_req_bt_delayed_pair_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Asks the core service to pair later. Calls the method `req_bt_delayed_pair` `()` of the
 * core service and blocks the calling thread until the reply "()", an error or the proxy's
 * default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_req_bt_delayed_pair_sync(QXCoreDbus *proxy, GCancellable *cancellable, GError **error) {
  return call_sync<"req_bt_delayed_pair">(proxy, nullptr, cancellable, error);
}

/**
 * qxcore_dbus_call_bt_on_ready_for_pair:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_alreadyPaired: %TRUE when the phone is already paired with the head unit
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service that the head unit is ready to pair. Calls the method
 * `bt_on_ready_for_pair` `(b)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_bt_on_ready_for_pair_finish(). May be called from any thread.
 */
// bt_on_ready_for_pair
void qxcore_dbus_call_bt_on_ready_for_pair(QXCoreDbus *proxy, gboolean arg_alreadyPaired, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"bt_on_ready_for_pair">(proxy, cancellable, callback, user_data, arg_alreadyPaired);
}
/**
 * qxcore_dbus_call_bt_on_ready_for_pair_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_bt_on_ready_for_pair()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_bt_on_ready_for_pair(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_bt_on_ready_for_pair_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"bt_on_ready_for_pair">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_bt_on_ready_for_pair_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_alreadyPaired: %TRUE when the phone is already paired with the head unit
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service that the head unit is ready to pair. Calls the method
 * `bt_on_ready_for_pair` `(b)` of the core service and blocks the calling thread until the
 * reply "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_bt_on_ready_for_pair_sync(QXCoreDbus *proxy, gboolean arg_alreadyPaired, GCancellable *cancellable, GError **error) {
  return call_sync<"bt_on_ready_for_pair">(proxy, nullptr, cancellable, error, arg_alreadyPaired);
}

/**
 * qxcore_dbus_call_send_bt_auth_data:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_authData: the pairing authentication data (a secret: the library never writes it to
 *   its log)
 * @arg_pairingMethod: the pairing method the data belongs to (a code defined by the core
 *   service)
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends the pairing authentication data. Calls the method `send_bt_auth_data` `(si)` of the
 * core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_send_bt_auth_data_finish(). String arguments must be valid UTF-8 and
 * array variants of exactly the type given; they stay the caller's (a floating variant is
 * consumed). May be called from any thread.
 */
// send_bt_auth_data
void qxcore_dbus_call_send_bt_auth_data(QXCoreDbus *proxy, const gchar *arg_authData, gint arg_pairingMethod, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // A refused string is reported by the argument's name, without its value, so the authentication
  // data does not reach the warning or the error text.
  call<"send_bt_auth_data">(proxy, cancellable, callback, user_data, arg_authData, arg_pairingMethod);
}
/**
 * qxcore_dbus_call_send_bt_auth_data_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_send_bt_auth_data()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_send_bt_auth_data(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_send_bt_auth_data_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"send_bt_auth_data">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_send_bt_auth_data_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_authData: the pairing authentication data (a secret: the library never writes it to
 *   its log)
 * @arg_pairingMethod: the pairing method the data belongs to (a code defined by the core
 *   service)
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends the pairing authentication data. Calls the method `send_bt_auth_data` `(si)` of the
 * core service and blocks the calling thread until the reply "()", an error or the proxy's
 * default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_send_bt_auth_data_sync(QXCoreDbus *proxy, const gchar *arg_authData, gint arg_pairingMethod, GCancellable *cancellable, GError **error) {
  return call_sync<"send_bt_auth_data">(proxy, nullptr, cancellable, error, arg_authData, arg_pairingMethod);
}

/**
 * qxcore_dbus_call_report_phone_action:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_caller_number: the number of the caller or callee, UTF-8
 * @arg_caller_id: the name shown for that number, UTF-8
 * @arg_action: phone action: a code defined by the core service, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports a phone action of the user (for a call with the given number). Calls the method
 * `report_phone_action` `(ssi)` of the core service without waiting for the reply "(i)"
 * carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_phone_action_finish(). String arguments must be valid UTF-8 and
 * array variants of exactly the type given; they stay the caller's (a floating variant is
 * consumed). May be called from any thread.
 */
// report_phone_action
void qxcore_dbus_call_report_phone_action(QXCoreDbus *proxy, const gchar *arg_caller_number, const gchar *arg_caller_id, gint arg_action, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // Two strings of the same type stand side by side, number first and id second; an exchange would
  // pass both the build and the UTF-8 check.
  call<"report_phone_action">(proxy, cancellable, callback, user_data, arg_caller_number, arg_caller_id, arg_action);
}
/**
 * qxcore_dbus_call_report_phone_action_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_report_phone_action()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_phone_action(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_report_phone_action_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_phone_action">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_report_phone_action_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_caller_number: the number of the caller or callee, UTF-8
 * @arg_caller_id: the name shown for that number, UTF-8
 * @arg_action: phone action: a code defined by the core service, passed on unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports a phone action of the user (for a call with the given number). Calls the method
 * `report_phone_action` `(ssi)` of the core service and blocks the calling thread until the
 * reply "(i)" carrying `kiv_result`, an error or the proxy's default timeout (GLib's D-Bus
 * default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_report_phone_action_sync(QXCoreDbus *proxy, const gchar *arg_caller_number, const gchar *arg_caller_id, gint arg_action, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  return call_sync<"report_phone_action">(proxy, out_kiv_result, cancellable, error, arg_caller_number, arg_caller_id, arg_action);
}

/**
 * qxcore_dbus_call_report_media_pb_action:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_action: media playback action: a code defined by the core service, passed on
 *   unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Reports a media playback action of the user. Calls the method `report_media_pb_action`
 * `(i)` of the core service without waiting for the reply "(i)" carrying `kiv_result`.
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_report_media_pb_action_finish(). May be called from any thread.
 */
// report_media_pb_action
void qxcore_dbus_call_report_media_pb_action(QXCoreDbus *proxy, gint arg_action, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"report_media_pb_action">(proxy, cancellable, callback, user_data, arg_action);
}
/**
 * qxcore_dbus_call_report_media_pb_action_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_report_media_pb_action()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_report_media_pb_action(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "(i)"
 *   carrying `kiv_result`; %FALSE otherwise: a D-Bus error reply, a reply of another type, no
 *   owner of the bus name, the timeout, cancellation or a closed connection, with @error set;
 *   or, with @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL
 *   included).
 */
gboolean qxcore_dbus_call_report_media_pb_action_finish(QXCoreDbus *proxy, gint *out_kiv_result, GAsyncResult *res, GError **error) {
  return call_finish<"report_media_pb_action">(proxy, out_kiv_result, res, error);
}
/**
 * qxcore_dbus_call_report_media_pb_action_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_action: media playback action: a code defined by the core service, passed on
 *   unchanged
 * @out_kiv_result: (out) (optional): where to store the service's `kiv_result` (0 means
 *   success, any other value failure), or %NULL; written only when %TRUE is returned
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Reports a media playback action of the user. Calls the method `report_media_pb_action`
 * `(i)` of the core service and blocks the calling thread until the reply "(i)" carrying
 * `kiv_result`, an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_report_media_pb_action_sync(QXCoreDbus *proxy, gint arg_action, gint *out_kiv_result, GCancellable *cancellable, GError **error) {
  // The service's answer is passed on unjudged; in the client, result rule B takes 0 as success
  // and any other value as failure.
  return call_sync<"report_media_pb_action">(proxy, out_kiv_result, cancellable, error, arg_action);
}

/**
 * qxcore_dbus_call_set_navi_status:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_start: %TRUE when the head unit's own navigation starts, %FALSE when it stops
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Tells the core service that the head unit's navigation starts or stops. Calls the method
 * `set_navi_status` `(b)` of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_set_navi_status_finish(). May be called from any thread.
 */
// set_navi_status
void qxcore_dbus_call_set_navi_status(QXCoreDbus *proxy, gboolean arg_start, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  call<"set_navi_status">(proxy, cancellable, callback, user_data, arg_start);
}
/**
 * qxcore_dbus_call_set_navi_status_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_set_navi_status()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_set_navi_status(), on the thread that runs
 * its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_navi_status_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"set_navi_status">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_set_navi_status_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_start: %TRUE when the head unit's own navigation starts, %FALSE when it stops
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Tells the core service that the head unit's navigation starts or stops. Calls the method
 * `set_navi_status` `(b)` of the core service and blocks the calling thread until the reply
 * "()", an error or the proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_set_navi_status_sync(QXCoreDbus *proxy, gboolean arg_start, GCancellable *cancellable, GError **error) {
  return call_sync<"set_navi_status">(proxy, nullptr, cancellable, error, arg_start);
}

/**
 * qxcore_dbus_call_send_share_message:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_what: free-form message kind, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends a free-form message of three integers. Calls the method `send_share_message` `(iii)`
 * of the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_send_share_message_finish(). May be called from any thread.
 */
// send_share_message
void qxcore_dbus_call_send_share_message(QXCoreDbus *proxy, gint arg_what, gint arg_arg1, gint arg_arg2, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // All three are gint, so no check notices a changed order; kiv_send_share_message uses the same
  // one: what, arg1, arg2.
  call<"send_share_message">(proxy, cancellable, callback, user_data, arg_what, arg_arg1, arg_arg2);
}
/**
 * qxcore_dbus_call_send_share_message_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of qxcore_dbus_call_send_share_message()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_send_share_message(), on the thread that
 * runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_send_share_message_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"send_share_message">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_send_share_message_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_what: free-form message kind, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends a free-form message of three integers. Calls the method `send_share_message` `(iii)`
 * of the core service and blocks the calling thread until the reply "()", an error or the
 * proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_send_share_message_sync(QXCoreDbus *proxy, gint arg_what, gint arg_arg1, gint arg_arg2, GCancellable *cancellable, GError **error) {
  return call_sync<"send_share_message">(proxy, nullptr, cancellable, error, arg_what, arg_arg1, arg_arg2);
}

/**
 * qxcore_dbus_call_reserve_send_for_debug:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_arg0: free-form value, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @arg_arg3: free-form UTF-8 text, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @callback: (scope async) (nullable): called once when the reply, an error or the timeout
 *   has arrived (never when @proxy or an argument is refused), or %NULL
 * @user_data: (closure callback): data passed to @callback
 *
 * Sends a free-form debugging message. Calls the method `reserve_send_for_debug` `(iiis)` of
 * the core service without waiting for the reply "()".
 *
 * Returns at once; @callback then runs in the thread-default main context of the calling
 * thread, which must be iterated, and gets the #GAsyncResult to hand to
 * qxcore_dbus_call_reserve_send_for_debug_finish(). String arguments must be valid UTF-8 and
 * array variants of exactly the type given; they stay the caller's (a floating variant is
 * consumed). May be called from any thread.
 */
// reserve_send_for_debug
void qxcore_dbus_call_reserve_send_for_debug(QXCoreDbus *proxy, gint arg_arg0, gint arg_arg1, gint arg_arg2, const gchar *arg_arg3, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data) {
  // The string is the one argument here that is checked at run time; the integers go out with any
  // value.
  call<"reserve_send_for_debug">(proxy, cancellable, callback, user_data, arg_arg0, arg_arg1, arg_arg2, arg_arg3);
}
/**
 * qxcore_dbus_call_reserve_send_for_debug_finish:
 * @proxy: the #QXCoreDbusProxy the call was made on
 * @res: the #GAsyncResult passed to the callback of
 *   qxcore_dbus_call_reserve_send_for_debug()
 * @error: return location for a #GError, or %NULL
 *
 * Completes a call started with qxcore_dbus_call_reserve_send_for_debug(), on the thread
 * that runs its callback.
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type "()";
 *   %FALSE otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name,
 *   the timeout, cancellation or a closed connection, with @error set; or, with @error unset
 *   and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_reserve_send_for_debug_finish(QXCoreDbus *proxy, GAsyncResult *res, GError **error) {
  return call_finish<"reserve_send_for_debug">(proxy, nullptr, res, error);
}
/**
 * qxcore_dbus_call_reserve_send_for_debug_sync:
 * @proxy: a #QXCoreDbusProxy, or any #GDBusProxy for the interface
 * @arg_arg0: free-form value, passed on unchanged
 * @arg_arg1: free-form value, passed on unchanged
 * @arg_arg2: free-form value, passed on unchanged
 * @arg_arg3: free-form UTF-8 text, passed on unchanged
 * @cancellable: (nullable): a #GCancellable, or %NULL
 * @error: return location for a #GError, or %NULL
 *
 * Sends a free-form debugging message. Calls the method `reserve_send_for_debug` `(iiis)` of
 * the core service and blocks the calling thread until the reply "()", an error or the
 * proxy's default timeout (GLib's D-Bus default, 25 s).
 *
 * Needs no main loop; may be called from any thread, also from several at once on one proxy.
 * String arguments must be valid UTF-8 and array variants of exactly the type given; they
 * stay the caller's (a floating variant is consumed).
 *
 * Returns: (skip): %TRUE when the service answered with a reply of the declared type; %FALSE
 *   otherwise: a D-Bus error reply, a reply of another type, no owner of the bus name, the
 *   timeout, cancellation or a closed connection, with @error set; an invalid string or array
 *   argument, with a critical warning and @error set to %G_IO_ERROR_INVALID_ARGUMENT; or, with
 *   @error unset and a critical warning, a @proxy that is not a #GDBusProxy (%NULL included).
 */
gboolean qxcore_dbus_call_reserve_send_for_debug_sync(QXCoreDbus *proxy, gint arg_arg0, gint arg_arg1, gint arg_arg2, const gchar *arg_arg3, GCancellable *cancellable, GError **error) {
  // A fifth argument would need a matching member in the interface table as well, since the
  // comparison of the pack with the row fails without it.
  return call_sync<"reserve_send_for_debug">(proxy, nullptr, cancellable, error, arg_arg0, arg_arg1, arg_arg2, arg_arg3);
}

// clang-format on
