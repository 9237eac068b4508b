/* qxcore client API: attach to the core service, send requests, receive
 * events through registered callbacks.
 *
 * All functions return 0 on success and -1 on failure unless noted.
 * Callbacks run on the library's bus thread; everything they receive
 * (texts, records) is valid only until they return. */

/**
 * SECTION:kiv-trace-lines
 * @title: Trace lines
 * @short_description: what the library writes to standard output
 *
 * Requests and event handlers write one trace line each to the process's
 * standard output (the same stdio stream as the host's printf, with its
 * buffering; nothing is flushed), for example
 * `[QXCore][time:12:00056]\e[0;34m[kiv_set_navi_focus][0042]kiv_set_navi_focus  2 \n\e[0m`:
 * the tag, the monotonic time in seconds and milliseconds, then in blue the
 * function, the source line and the message. Each line is written whole with
 * one write, so lines of different threads never mix.
 *
 * Texts in a line (a Bluetooth address, a caller number, a pairing request's
 * phone address from the service) are written byte for byte, except that
 * each byte that is a C0 control character (0x00 to 0x1F), DEL (0x7F) or
 * part of a sequence that is not well-formed UTF-8 is written as `\xHH`
 * (backslash, x, two lower-case hex digits), and so is each byte of a
 * character of the Unicode general categories Cc (C1 controls), Zl, Zp
 * (line and paragraph separators) and Cf (bidi and zero-width format
 * characters). A text can therefore neither end a line, reorder what a
 * reader sees nor send escape sequences to a terminal. A line cut at its
 * limit ends on a whole character or escape. Only the trace shows the
 * escaped form: requests send and callbacks receive the text unchanged.
 *
 * The environment variable `QXCORE_TRACE`, read once when the library writes
 * its first line, changes the output: `off` writes no trace lines, `plain`
 * writes them without the colour escapes (`\e[0;34m`, `\e[0m`), `glib`
 * hands each message, without colour escapes, time stamp and final line
 * feed, to g_log_structured_array() at %G_LOG_LEVEL_DEBUG in the log domain
 * `qxcore`, with the tag in the field `QXCORE_TAG`. Unset or empty, the
 * lines are as shown above, without the colour escapes when the variable
 * `NO_COLOR` is set and not empty; any other value writes them as shown
 * above.
 */

#ifndef QXCORE_KIV_H
#define QXCORE_KIV_H

/* GIO for GCancellable. Qt's `signals` keyword (a macro, unless the host
 * builds with QT_NO_KEYWORDS) would turn GIO's struct members of that name
 * into an access specifier: it is set aside while GIO is read, so kiv.h may
 * come before or after Qt's headers. */
#if defined(signals)
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")
#else
#include <gio/gio.h>
#endif
#include <stdint.h>

#if defined(QXCORE_BUILDING_LIBRARY)
#define KIV_API __attribute__((visibility("default")))
#else
#define KIV_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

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
 * on that thread, one event at a time: a callback that blocks holds back every later event.
 * A host that iterates the global default main context itself receives the events on its
 * own thread instead, unless the bus thread has a private context.
 *
 * kiv_detach_dbus() quits that loop; the bus thread then releases loop and proxy and
 * connects afresh at once, so a detach acts as a reconnect that also picks up callbacks
 * registered since. The bus thread ends only when creating a proxy fails, or when
 * kiv_shutdown() ends it; the library does nothing at unload or process exit, so unless the
 * host calls kiv_shutdown(), whatever a callback touches must outlive `main`.
 *
 * The library writes trace lines (`[QXCore][time:...]`) on standard output; the bus
 * thread's failure text is "Proxy_qx == NULL ". With `QXCORE_TRACE=off` in the environment
 * it writes neither.
 *
 * The library exports a global variable named `loop` (the bus thread's #GMainLoop, see
 * #loop). A host that defines a global of its own named `loop` gets one object for both,
 * which the bus thread then writes: make such a variable `static`, or rename it.
 */

/* ---- Attachment ---------------------------------------------------- */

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
KIV_API int kiv_attach_dbus(void);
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
KIV_API int kiv_detach_dbus(void);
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
 * (GLib's caches and the shared session connection stay GLib's). The registered `kiv_reg_`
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
KIV_API int kiv_shutdown(void);
/**
 * loop:
 *
 * The main loop that the bus thread is running or about to run, or %NULL when there is
 * none. Written by the bus thread only and owned by it (it drops its reference when the
 * loop ends), so a host reads it only with an atomic load, if at all, and never unrefs it.
 */
KIV_API extern GMainLoop *loop;

/**
 * SECTION:kiv-requests
 * @title: Requests
 * @short_description: the 22 requests a head unit sends to the core service
 * @include: kiv.h
 *
 * Each request makes one blocking D-Bus method call to the core service through the
 * library's proxy and returns 0 for success or -1 for any failure, whose cause
 * kiv_last_error() gives.
 * Nothing is retried, and a request never waits for an attachment: before
 * kiv_attach_dbus(), or while the bus thread reconnects, it returns -1 without sending
 * anything (its trace line is written all the same). Eleven methods reply a `kiv_result`
 * code of the service; any value but 0 makes the request return -1 as well.
 *
 * Requests may be made from any thread, several at once; each blocks only its caller, until
 * the reply or GLib's D-Bus timeout (25 s). Two requests made at once by different threads
 * may reach the service in either order. A request made inside a callback holds back the
 * events behind it for as long. kiv_set_request_timeout() changes the timeout, and
 * kiv_last_error() tells the calling thread why its last request returned -1.
 *
 * A request goes to the owner of `com.core.qx` that the bus thread last heard of: when the
 * service is restarted, requests fail with %KIV_ERROR_NO_SERVICE until the bus thread has
 * dispatched the change of owner, later when it is busy or a callback blocks it. The
 * service-presence report (kiv_reg_service_status_cb()) comes after that change.
 *
 * Values: flags are `uint8_t`, 0 for false and any other value for true (the trace line
 * shows the byte's value); 64-bit values are passed whole; arrays are a pointer plus a
 * separate count; strings are NUL-terminated UTF-8 and not %NULL. Strings and arrays are
 * borrowed for the duration of the call. Every number is passed on unchanged, with no
 * range check: the codes (focus modes and states, actions, statuses, pairing methods) are
 * defined by the core service, and the fixed-point values carry their scale in their name,
 * `E7` meaning x 10^7 (so `latitudeE7` 525200000 is 52.52 degrees), `E6` x 10^6, `E3` x 10^3,
 * `E2` x 10^2. The units given for them are the usual ones for such reports.
 */

/* ---- Requests -------------------------------------------------------- */
/* Flags (uint8_t): 0 is false, any other value true. */

/**
 * kiv_set_video_focus:
 * @focus_mode: video focus mode requested by the head unit: a code defined by the core
 *   service, passed on unchanged
 * @unsolicited: flag: non-zero when the head unit changes focus on its own, 0 when it
 *   answers a focus request of the service
 *
 * Tells the core service which video focus the head unit takes. Calls the method
 * `set_video_focus` of the core service through the library's proxy and blocks the calling
 * thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
KIV_API int kiv_set_video_focus(int32_t focus_mode, uint8_t unsolicited);
/**
 * kiv_set_audio_focus:
 * @focus_state: audio focus state of the head unit: a code defined by the core service,
 *   passed on unchanged
 * @unsolicited: flag: non-zero when the head unit changes focus on its own, 0 when it
 *   answers a focus request of the service
 *
 * Tells the core service the head unit's audio focus state. Calls the method
 * `set_audio_focus` of the core service through the library's proxy and blocks the calling
 * thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
KIV_API int kiv_set_audio_focus(int32_t focus_state, uint8_t unsolicited);
/**
 * kiv_send_key_event:
 * @timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1; clock
 *   and unit as agreed with the core service)
 * @keycode: key code (0 to 2^32 - 1), passed on unchanged
 * @isDown: flag: non-zero for a key press, 0 for its release
 *
 * Sends a key press or release. Calls the method `send_key_event` of the core service
 * through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
KIV_API int kiv_send_key_event(uint64_t timestamp, uint32_t keycode, uint8_t isDown);
/**
 * kiv_send_key_event_lp:
 * @timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1; clock
 *   and unit as agreed with the core service)
 * @keycode: key code (0 to 2^32 - 1), passed on unchanged
 *
 * Sends a long press of a key. Calls the method `send_key_event_long_press` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
KIV_API int kiv_send_key_event_lp(uint64_t timestamp, uint32_t keycode);
/**
 * kiv_send_touch_event:
 * @timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1; clock
 *   and unit as agreed with the core service)
 * @numPointers: number of pointers in the event, which is also the length the three arrays
 *   should have
 * @pointerIds: (array length=numPointers): the id of each pointer
 * @x: (array length=numPointers): the horizontal position of each pointer, in the service's
 *   touch coordinates
 * @y: (array length=numPointers): the vertical position of each pointer, in the service's
 *   touch coordinates
 * @action: touch action: a code defined by the core service, passed on unchanged
 * @actionIndex: index into the arrays of the pointer that the action concerns
 *
 * Sends a touch event with the positions of its pointers. Calls the method
 * `send_touch_event` of the core service through the library's proxy and blocks the calling
 * thread until the reply.
 *
 * A @numPointers of 0 or less sends three empty arrays. Writes no trace line. May be called
 * from any thread, also from several at once; strings and arrays are borrowed for the call
 * only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of the wrong type, or
 *   invalid input (a %NULL or non-UTF-8 string, a %NULL array that would be read: nothing is
 *   sent)
 */
KIV_API int kiv_send_touch_event(uint64_t timestamp, int32_t numPointers,
                                 const uint32_t *pointerIds, const uint32_t *x, const uint32_t *y,
                                 int32_t action, int32_t actionIndex);
/**
 * kiv_set_navi_focus:
 * @type: navigation focus type: a code defined by the core service, passed on unchanged
 *
 * Tells the core service which navigation focus the head unit takes. Calls the method
 * `set_navi_focus` of the core service through the library's proxy and blocks the calling
 * thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
KIV_API int kiv_set_navi_focus(int32_t type);
/**
 * kiv_set_call_avail:
 * @callAvailable: flag: non-zero when the head unit can take phone calls
 *
 * Tells the core service whether the head unit can take calls. Calls the method
 * `set_call_availability` of the core service through the library's proxy and blocks the
 * calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
KIV_API int kiv_set_call_avail(uint8_t callAvailable);
/**
 * kiv_report_location:
 * @timestamp: time stamp of the event, all 64 bits passed unchanged (0 to 2^64 - 1; clock
 *   and unit as agreed with the core service)
 * @latitudeE7: latitude in degrees x 10^7 (-900000000 to 900000000)
 * @longitudeE7: longitude in degrees x 10^7 (-1800000000 to 1800000000)
 * @hasAccuracy: flag: non-zero when @accuracyE3 holds a value
 * @accuracyE3: horizontal accuracy in metres x 10^3
 * @hasAltitude: flag: non-zero when @altitudeE2 holds a value
 * @altitudeE2: altitude in metres x 10^2
 * @hasSpeed: flag: non-zero when @speedE3 holds a value
 * @speedE3: speed in metres per second x 10^3
 * @hasBearing: flag: non-zero when @bearingE6 holds a value
 * @bearingE6: bearing in degrees x 10^6 (0 to 360000000)
 *
 * Reports the vehicle's location. Calls the method `report_location_data` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on every 50th call only (a counter of its own, shared by all threads).
 * May be called from any thread, also from several at once; strings and arrays are borrowed
 * for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
KIV_API int kiv_report_location(uint64_t timestamp, int32_t latitudeE7, int32_t longitudeE7,
                                uint8_t hasAccuracy, int32_t accuracyE3, uint8_t hasAltitude,
                                int32_t altitudeE2, uint8_t hasSpeed, int32_t speedE3,
                                uint8_t hasBearing, int32_t bearingE6);
/**
 * kiv_report_gps_satellite:
 * @numberInUse: number of satellites used in the fix, the length of @prns
 * @hasNumberInView: flag: non-zero when @numberInView holds a value
 * @numberInView: number of satellites in view, the length of the other four arrays
 * @prns: (array length=numberInUse) (nullable): the PRN number of each satellite in use;
 *   read only when @numberInUse > 0 (may then be %NULL)
 * @snrsE3: (array length=numberInView) (nullable): the signal-to-noise ratio of each
 *   satellite in view, in dB x 10^3; read only when @numberInView > 0
 * @usedInFix: (array length=numberInView) (nullable): for each satellite in view, non-zero
 *   when it is used in the fix; read only when @numberInView > 0
 * @azimuthsE3: (array length=numberInView) (nullable): the azimuth of each satellite in
 *   view, in degrees x 10^3; read only when @numberInView > 0
 * @elevationsE3: (array length=numberInView) (nullable): the elevation of each satellite in
 *   view, in degrees x 10^3; read only when @numberInView > 0
 *
 * Reports the satellites in use and in view. Calls the method `report_gps_satellite_data` of
 * the core service through the library's proxy and blocks the calling thread until the
 * reply.
 *
 * With @numberInUse 0 or less the `prns` array is sent as the one element 0, and with
 * @numberInView 0 or less the other four arrays as one element each (0, or false for
 * `usedInFix`); the counts themselves are sent unchanged. Writes a trace line on every 50th
 * call only (a counter of its own, shared by all threads). May be called from any thread,
 * also from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of the wrong type, or
 *   invalid input (a %NULL or non-UTF-8 string, a %NULL array that would be read: nothing is
 *   sent)
 */
KIV_API int kiv_report_gps_satellite(int32_t numberInUse, uint8_t hasNumberInView,
                                     int32_t numberInView, const int32_t *prns,
                                     const int32_t *snrsE3, const uint8_t *usedInFix,
                                     const int32_t *azimuthsE3, const int32_t *elevationsE3);
/**
 * kiv_report_speed:
 * @speedE3: speed in metres per second x 10^3
 * @hasCruiseEngaged: flag: non-zero when @cruiseEngaged holds a value
 * @cruiseEngaged: flag: non-zero when cruise control is engaged
 * @hasCruiseSetSpeed: flag: non-zero when @cruiseSetSpeed holds a value
 * @cruiseSetSpeed: speed set in the cruise control, passed on unchanged
 *
 * Reports the vehicle's speed and cruise control. Calls the method `report_speed_data` of
 * the core service through the library's proxy and blocks the calling thread until the
 * reply.
 *
 * Writes no trace line. May be called from any thread, also from several at once; strings
 * and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
KIV_API int kiv_report_speed(int32_t speedE3, uint8_t hasCruiseEngaged, uint8_t cruiseEngaged,
                             uint8_t hasCruiseSetSpeed, int32_t cruiseSetSpeed);
/**
 * kiv_report_driving_status:
 * @drivingStatus: driving status: a code defined by the core service, passed on unchanged
 *
 * Reports the driving status. Calls the method `report_driving_status_data` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
KIV_API int kiv_report_driving_status(int32_t drivingStatus);
/**
 * kiv_report_night_mode:
 * @night_mode: flag: non-zero for night mode, 0 for day mode
 *
 * Reports day or night mode. Calls the method `report_night_mode_data` of the core service
 * through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
KIV_API int kiv_report_night_mode(uint8_t night_mode);
/**
 * kiv_report_sensor_err:
 * @sensor_type: the sensor that failed: a code defined by the core service, passed on unchanged
 * @errorType: the kind of error: a code defined by the core service, passed on unchanged
 *
 * Reports a failed vehicle sensor. Calls the method `report_sensor_error` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
KIV_API int kiv_report_sensor_err(int32_t sensor_type, int32_t errorType);
/**
 * kiv_set_bt_Info:
 * @BTAddress: Bluetooth address of the head unit, a UTF-8 text such as "F0:99:B6:12:34:56";
 *   not %NULL, borrowed for the call
 * @pairingMethod: (array length=pairingMethodLen): the pairing methods the head unit
 *   supports (codes defined by the core service); at least one element, the first is shown
 *   in the trace line
 * @pairingMethodLen: number of pairing methods, sent as its own argument (normally the
 *   length of @pairingMethod)
 *
 * Gives the core service the head unit's Bluetooth address and pairing methods. Calls the
 * method `set_bt_info` of the core service through the library's proxy and blocks the
 * calling thread until the reply.
 *
 * @pairingMethodLen elements of @pairingMethod are sent as an `ai` array, and
 * @pairingMethodLen itself as its own argument. Writes a trace line on standard output on
 * every call. May be called from any thread, also from several at once; strings and arrays
 * are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of
 *   the wrong type, or invalid input (a %NULL or non-UTF-8 string, a %NULL array that would
 *   be read: nothing is sent)
 */
KIV_API int kiv_set_bt_Info(const char *BTAddress, const int32_t *pairingMethod,
                            int32_t pairingMethodLen);
/**
 * kiv_req_bt_delayed_pair:
 *
 * Asks the core service to pair later. Calls the method `req_bt_delayed_pair` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
KIV_API int kiv_req_bt_delayed_pair(void);
/**
 * kiv_bt_on_ready_for_pair:
 * @alreadyPaired: flag: non-zero when the phone is already paired with the head unit
 *
 * Tells the core service that the head unit is ready to pair. Calls the method
 * `bt_on_ready_for_pair` of the core service through the library's proxy and blocks the
 * calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
KIV_API int kiv_bt_on_ready_for_pair(uint8_t alreadyPaired);
/**
 * kiv_send_bt_auth_data:
 * @authData: the pairing authentication data (a secret: the library never writes it to its
 *   log); not %NULL, borrowed for the call
 * @pairingMethod: the pairing method the data belongs to (a code defined by the core
 *   service)
 *
 * Sends the pairing authentication data. Calls the method `send_bt_auth_data` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * @authData never appears in the trace line. Writes a trace line with the pairing method on
 * every call. May be called from any thread, also from several at once; strings and arrays
 * are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of
 *   the wrong type, or invalid input (a %NULL or non-UTF-8 string, a %NULL array that would
 *   be read: nothing is sent)
 */
KIV_API int kiv_send_bt_auth_data(const char *authData, int32_t pairingMethod);
/**
 * kiv_report_phone_action:
 * @caller_number: the number of the caller or callee, UTF-8; not %NULL, borrowed for the
 *   call
 * @caller_id: the name shown for that number, UTF-8; not %NULL, borrowed for the call
 * @action: phone action: a code defined by the core service, passed on unchanged
 *
 * Reports a phone action of the user (for a call with the given number). Calls the method
 * `report_phone_action` of the core service through the library's proxy and blocks the
 * calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of the wrong type, or
 *   invalid input (a %NULL or non-UTF-8 string, a %NULL array that would be read: nothing is
 *   sent)
 */
KIV_API int kiv_report_phone_action(const char *caller_number, const char *caller_id,
                                    int32_t action);
/**
 * kiv_report_media_pb_action:
 * @action: media playback action: a code defined by the core service, passed on unchanged
 *
 * Reports a media playback action of the user. Calls the method `report_media_pb_action` of
 * the core service through the library's proxy and blocks the calling thread until the
 * reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered with `kiv_result` 0; -1 when it answered any other
 *   `kiv_result`, when not attached (nothing is sent), on an error reply, no owner of
 *   `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of the wrong type
 */
KIV_API int kiv_report_media_pb_action(int32_t action);
/**
 * kiv_set_navi_status:
 * @start: flag: non-zero when the head unit's own navigation starts, 0 when it stops
 *
 * Tells the core service that the head unit's navigation starts or stops. Calls the method
 * `set_navi_status` of the core service through the library's proxy and blocks the calling
 * thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
KIV_API int kiv_set_navi_status(uint8_t start);
/**
 * kiv_send_share_message:
 * @what: free-form message kind, passed on unchanged
 * @arg1: free-form value, passed on unchanged
 * @arg2: free-form value, passed on unchanged
 *
 * Sends a free-form message of three integers. Calls the method `send_share_message` of the
 * core service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s) or a reply of
 *   the wrong type
 */
KIV_API int kiv_send_share_message(int32_t what, int32_t arg1, int32_t arg2);
/**
 * kiv_reserve_send_for_debug:
 * @arg0: free-form value, passed on unchanged
 * @arg1: free-form value, passed on unchanged
 * @arg2: free-form value, passed on unchanged
 * @arg3: free-form UTF-8 text, passed on unchanged; not %NULL, borrowed for the call
 *
 * Sends a free-form debugging message. Calls the method `reserve_send_for_debug` of the core
 * service through the library's proxy and blocks the calling thread until the reply.
 *
 * Writes a trace line on standard output on every call. May be called from any thread, also
 * from several at once; strings and arrays are borrowed for the call only.
 *
 * Returns: 0 when the service answered; -1 when not attached (nothing is sent), on an error
 *   reply, no owner of `com.core.qx`, the timeout (GLib's D-Bus default, 25 s), a reply of
 *   the wrong type, or invalid input (a %NULL or non-UTF-8 string, a %NULL array that would
 *   be read: nothing is sent)
 */
KIV_API int kiv_reserve_send_for_debug(int32_t arg0, int32_t arg1, int32_t arg2, const char *arg3);

/**
 * SECTION:kiv-arrays
 * @title: Variant arrays
 * @short_description: plain arrays to and from the array variants of the interface
 * @include: kiv.h
 *
 * Every array of the D-Bus interface crosses the binding as a #GVariant of type `ay`, `ai`,
 * `au` or `ab`. The `set_` functions build such a variant from a plain array, the `get_`
 * functions copy a variant's elements into one. Elements keep their order; a flag (`ab`)
 * is built true from any non-zero byte and read back as 1 or 0. The helpers keep no state
 * and may run on any thread at once.
 */

/* ---- Variant array helpers ------------------------------------------ */
/* get_*: copy the first min(length, max_count) elements into out.
 * set_*: a new floating variant, NULL when items is NULL. */

/**
 * get_ay_from_v:
 * @variant: (nullable): a #GVariant of type `ay`, or %NULL; borrowed, left unchanged
 *   (a floating one stays floating)
 * @out: (array length=max_count) (out caller-allocates): the caller's array of at least
 *   @max_count 8-bit unsigned integers
 * @max_count: the most elements to write; 0 or less writes nothing
 *
 * Copies the first min(length of @variant, @max_count) elements of @variant to the start
 * of @out; the rest of @out is left as it was. The number copied is not reported
 * (the interface sends counts as separate arguments). A %NULL @variant leaves @out
 * untouched; a variant of another type, or a %NULL @out with a positive @max_count, gives
 * a GLib critical warning and writes nothing.
 */
KIV_API void get_ay_from_v(GVariant *variant, uint8_t *out, int32_t max_count);
/**
 * get_ai_from_v:
 * @variant: (nullable): a #GVariant of type `ai`, or %NULL; borrowed, left unchanged
 *   (a floating one stays floating)
 * @out: (array length=max_count) (out caller-allocates): the caller's array of at least
 *   @max_count 32-bit signed integers
 * @max_count: the most elements to write; 0 or less writes nothing
 *
 * Copies the first min(length of @variant, @max_count) elements of @variant to the start
 * of @out; the rest of @out is left as it was. The number copied is not reported
 * (the interface sends counts as separate arguments). A %NULL @variant leaves @out
 * untouched; a variant of another type, or a %NULL @out with a positive @max_count, gives
 * a GLib critical warning and writes nothing.
 */
KIV_API void get_ai_from_v(GVariant *variant, int32_t *out, int32_t max_count);
/**
 * get_au_from_v:
 * @variant: (nullable): a #GVariant of type `au`, or %NULL; borrowed, left unchanged
 *   (a floating one stays floating)
 * @out: (array length=max_count) (out caller-allocates): the caller's array of at least
 *   @max_count 32-bit unsigned integers
 * @max_count: the most elements to write; 0 or less writes nothing
 *
 * Copies the first min(length of @variant, @max_count) elements of @variant to the start
 * of @out; the rest of @out is left as it was. The number copied is not reported
 * (the interface sends counts as separate arguments). A %NULL @variant leaves @out
 * untouched; a variant of another type, or a %NULL @out with a positive @max_count, gives
 * a GLib critical warning and writes nothing.
 */
KIV_API void get_au_from_v(GVariant *variant, uint32_t *out, int32_t max_count);
/**
 * get_ab_from_v:
 * @variant: (nullable): a #GVariant of type `ab`, or %NULL; borrowed, left unchanged
 *   (a floating one stays floating)
 * @out: (array length=max_count) (out caller-allocates): the caller's array of at least
 *   @max_count flags (bytes)
 * @max_count: the most elements to write; 0 or less writes nothing
 *
 * Copies the first min(length of @variant, @max_count) elements of @variant to the start
 * of @out (each written as 1 or 0); the rest of @out is left as it was. The number copied
 * is not reported (the interface sends counts as separate arguments). A %NULL @variant
 * leaves @out untouched; a variant of another type, or a %NULL @out with a positive
 * @max_count, gives a GLib critical warning and writes nothing.
 */
KIV_API void get_ab_from_v(GVariant *variant, uint8_t *out, int32_t max_count);
/**
 * set_ay_to_v:
 * @items: (array length=count) (nullable): the elements, or %NULL; borrowed
 * @count: the number of elements to read from @items; 0 or less builds an empty array
 *
 * Builds a `ay` variant of the first @count elements of @items. The variant is floating:
 * a method call of the binding that it is passed to consumes it; a caller that does not
 * pass it on sinks and releases it itself (g_variant_ref_sink(), then g_variant_unref()).
 *
 * Returns: (transfer floating) (nullable): a new floating #GVariant of type `ay`, or
 *   %NULL when @items is %NULL, whatever @count says
 */
KIV_API GVariant *set_ay_to_v(const uint8_t *items, int32_t count);
/**
 * set_au_to_v:
 * @items: (array length=count) (nullable): the elements, or %NULL; borrowed
 * @count: the number of elements to read from @items; 0 or less builds an empty array
 *
 * Builds a `au` variant of the first @count elements of @items. The variant is floating:
 * a method call of the binding that it is passed to consumes it; a caller that does not
 * pass it on sinks and releases it itself (g_variant_ref_sink(), then g_variant_unref()).
 *
 * Returns: (transfer floating) (nullable): a new floating #GVariant of type `au`, or
 *   %NULL when @items is %NULL, whatever @count says
 */
KIV_API GVariant *set_au_to_v(const uint32_t *items, int32_t count);
/**
 * set_ab_to_v:
 * @items: (array length=count) (nullable): the elements (0 is false, any other value true),
 *   or %NULL; borrowed
 * @count: the number of elements to read from @items; 0 or less builds an empty array
 *
 * Builds a `ab` variant of the first @count elements of @items. The variant is floating:
 * a method call of the binding that it is passed to consumes it; a caller that does not
 * pass it on sinks and releases it itself (g_variant_ref_sink(), then g_variant_unref()).
 *
 * Returns: (transfer floating) (nullable): a new floating #GVariant of type `ab`, or
 *   %NULL when @items is %NULL, whatever @count says
 */
KIV_API GVariant *set_ab_to_v(const uint8_t *items, int32_t count);
/**
 * set_ai_to_v:
 * @items: (array length=count) (nullable): the elements, or %NULL; borrowed
 * @count: the number of elements to read from @items; 0 or less builds an empty array
 *
 * Builds a `ai` variant of the first @count elements of @items. The variant is floating:
 * a method call of the binding that it is passed to consumes it; a caller that does not
 * pass it on sinks and releases it itself (g_variant_ref_sink(), then g_variant_unref()).
 *
 * Returns: (transfer floating) (nullable): a new floating #GVariant of type `ai`, or
 *   %NULL when @items is %NULL, whatever @count says
 */
KIV_API GVariant *set_ai_to_v(const int32_t *items, int32_t count);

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

/* ---- Event records ---------------------------------------------------- */

/**
 * kiv_media_pb_status_info:
 * @state: playback state: a code defined by the core service, passed on unchanged
 * @media_source: name of the media source, UTF-8, never %NULL
 * @playback_seconds: playback position in seconds
 * @shuffle: 1 when shuffle is on, else 0
 * @repeat: 1 when repeat is on, else 0
 * @repeat_one: 1 when repeat-one is on, else 0
 *
 * The media playback status given to a #kiv_media_pb_status_cb callback, from the
 * arguments of the D-Bus signal `media_pb_status_cb`. The record and its text belong to
 * the library and are valid only until the callback returns.
 */
typedef struct kiv_media_pb_status_info {
  int32_t state;
  const char *media_source;
  uint32_t playback_seconds;
  uint8_t shuffle;
  uint8_t repeat;
  uint8_t repeat_one;
} kiv_media_pb_status_info;

/**
 * kiv_media_pb_meta_info:
 * @song: song title
 * @album: album name
 * @artist: artist name
 * @album_art: album art reference, as the service sends it
 * @playlist: playlist name
 * @duration_seconds: duration of the song in seconds
 * @rating: rating of the song: a code defined by the core service, passed on unchanged
 *
 * The song metadata given to a #kiv_media_pb_meta_cb callback, from the arguments of the
 * D-Bus signal `media_pb_meta_cb`. The five texts are UTF-8, never %NULL (an empty one
 * arrives as ""). The record and its texts belong to the library and are valid only until
 * the callback returns.
 */
typedef struct kiv_media_pb_meta_info {
  const char *song;
  const char *album;
  const char *artist;
  const char *album_art;
  const char *playlist;
  uint32_t duration_seconds;
  int32_t rating;
} kiv_media_pb_meta_info;

/**
 * kiv_phone_status_entry:
 * @value1: the entry's first integer, bit for bit
 * @text1: the entry's first text, NUL-terminated
 * @text2: the second text
 * @text3: the third text
 * @value2: the entry's second integer, bit for bit
 * @text4: the fourth text
 *
 * One entry of the [phone-status payload][phone-status-payload], in its order. Each entry
 * has text storage of its own. The library gives the values and texts no meaning (their
 * bytes are copied unchanged) and frees them when the callback returns: do not free or
 * keep them.
 */
typedef struct kiv_phone_status_entry {
  uint32_t value1;
  char *text1;
  char *text2;
  char *text3;
  uint32_t value2;
  char *text4;
} kiv_phone_status_entry;

/**
 * kiv_phone_status_info:
 * @entries: (array length=entry_count) (nullable): the entries in payload order; %NULL when
 *   @entry_count is 0
 * @entry_count: the number of entries
 * @header_value: the header's value, bit for bit
 *
 * The decoded [phone-status payload][phone-status-payload] given to a
 * #kiv_phone_status_cb callback. The record, the array and all texts belong to the library
 * and are freed when the callback returns.
 */
typedef struct kiv_phone_status_info {
  kiv_phone_status_entry *entries; /* NULL when entry_count is 0 */
  uint32_t entry_count;
  uint32_t header_value;
} kiv_phone_status_info;

/* ---- Callback types ----------------------------------------------------- */

/**
 * kiv_video_focus_req_cb:
 * @focus: video focus that the service asks for: a code defined by the core service, passed
 *   on unchanged
 * @reason: why the service asks for it: a code defined by the core service, passed on
 *   unchanged
 *
 * Called when the core service asks for a video focus (D-Bus signal `video_focus_req_cb`),
 * on the library's bus thread, once per signal and one event at a time; a callback that
 * blocks holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_video_focus_req_cb)(int32_t focus, int32_t reason);
/**
 * kiv_video_playback_cb:
 * @status: video playback status: a code defined by the core service, passed on unchanged
 *
 * Called when the video playback status changes (D-Bus signal `video_playback_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_video_playback_cb)(int32_t status);
/**
 * kiv_audio_focus_req_cb:
 * @request: audio focus that the service asks for: a code defined by the core service,
 *   passed on unchanged
 *
 * Called when the core service asks for an audio focus (D-Bus signal `audio_focus_req_cb`),
 * on the library's bus thread, once per signal and one event at a time; a callback that
 * blocks holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_audio_focus_req_cb)(int32_t request);
/**
 * kiv_audio_playback_cb:
 * @audioType: the audio stream concerned: a code defined by the core service, passed on
 *   unchanged
 * @status: playback status of that stream: a code defined by the core service, passed on
 *   unchanged
 *
 * Called when the playback status of an audio stream changes (D-Bus signal
 * `audio_playback_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_audio_playback_cb)(int32_t audioType, int32_t status);
/**
 * kiv_navi_focus_cb:
 * @type: navigation focus type: a code defined by the core service, passed on unchanged
 *
 * Called when the core service asks for a navigation focus (D-Bus signal `navi_focus_cb`),
 * on the library's bus thread, once per signal and one event at a time; a callback that
 * blocks holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_navi_focus_cb)(int32_t type);
/**
 * kiv_voice_session_notifi_cb:
 * @status: voice session status: a code defined by the core service, passed on unchanged
 *
 * Called when the voice session status changes (D-Bus signal `voice_session_notifi_cb`), on
 * the library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_voice_session_notifi_cb)(int32_t status);
/**
 * kiv_battery_notifi_cb:
 * @batteryLevel: the phone's battery level, as the phone reports it
 * @timeRemainingS: the phone's remaining battery time, in seconds
 * @batteryCritical: flag, 1 or 0: 1 when the phone's battery is critically low
 *
 * Called when the phone reports its battery (D-Bus signal `battery_notifi_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_battery_notifi_cb)(int32_t batteryLevel, int32_t timeRemainingS,
                                      uint8_t batteryCritical);
/**
 * kiv_mic_req_cb:
 * @open: flag, 1 or 0: 1 to open the microphone, 0 to close it
 * @ancEnabled: flag, 1 or 0: 1 when noise cancellation is to be enabled
 * @ecEnabled: flag, 1 or 0: 1 when echo cancellation is to be enabled
 * @maxUnacked: maximum number of microphone data units the service accepts unacknowledged
 *
 * Called when the core service asks to open or close the microphone (D-Bus signal
 * `mic_req_cb`), on the library's bus thread, once per signal and one event at a time; a
 * callback that blocks holds back every later event. The function's result, if any, is
 * ignored.
 */
typedef void (*kiv_mic_req_cb)(uint8_t open, uint8_t ancEnabled, uint8_t ecEnabled,
                               int32_t maxUnacked);
/**
 * kiv_bt_on_Pair_req_cb:
 * @phoneAddress: Bluetooth address of the phone, a UTF-8 text; never %NULL, borrowed: valid
 *   only until the callback returns
 * @pairingMethod: the pairing method to use (a code defined by the core service)
 *
 * Called when a phone asks to pair (D-Bus signal `bt_on_pair_req_cb`), on the library's bus
 * thread, once per signal and one event at a time; a callback that blocks holds back every
 * later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_bt_on_Pair_req_cb)(const char *phoneAddress, int32_t pairingMethod);
/**
 * kiv_bt_on_auth_result_cb:
 * @status: result of the pairing authentication: a code defined by the core service, passed
 *   on unchanged
 *
 * Called when the pairing authentication ends (D-Bus signal `bt_on_auth_result_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_bt_on_auth_result_cb)(int32_t status);
/**
 * kiv_phone_status_cb:
 * @info: the decoded event as a #kiv_phone_status_info, owned by the library and valid only
 *   until the callback returns
 *
 * Called when the phone status changes (D-Bus signal `phone_status_cb`), on the library's
 * bus thread, once per signal and one event at a time; a callback that blocks holds back
 * every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_phone_status_cb)(kiv_phone_status_info *info);
/**
 * kiv_media_pb_status_cb:
 * @info: the decoded event as a #kiv_media_pb_status_info, owned by the library and valid
 *   only until the callback returns
 *
 * Called when the media playback status changes (D-Bus signal `media_pb_status_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_media_pb_status_cb)(kiv_media_pb_status_info *info);
/**
 * kiv_media_pb_meta_cb:
 * @info: the decoded event as a #kiv_media_pb_meta_info, owned by the library and valid only
 *   until the callback returns
 *
 * Called when the playing song changes (D-Bus signal `media_pb_meta_cb`), on the library's
 * bus thread, once per signal and one event at a time; a callback that blocks holds back
 * every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_media_pb_meta_cb)(kiv_media_pb_meta_info *info);
/**
 * kiv_navi_status_cb:
 * @naviStatus: navigation status of the phone: a code defined by the core service, passed on
 *   unchanged
 *
 * Called when the phone's navigation status changes (D-Bus signal `navi_status_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_navi_status_cb)(int32_t naviStatus);
/**
 * kiv_navi_next_turn_cb:
 * @road: name of the road to turn into, UTF-8; never %NULL, borrowed: valid only until the
 *   callback returns
 * @turnSide: side of the turn: a code defined by the core service, passed on unchanged
 * @event: kind of manoeuvre: a code defined by the core service, passed on unchanged
 * @image: turn image data or reference, UTF-8, as sent by the service; never %NULL,
 *   borrowed: valid only until the callback returns
 * @turnAngle: turn angle in degrees
 * @turnNumber: exit or turn number
 *
 * Called when the next turn of the phone's navigation changes (D-Bus signal
 * `navi_next_turn_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_navi_next_turn_cb)(const char *road, int32_t turnSide, int32_t event,
                                      const char *image, int32_t turnAngle, int32_t turnNumber);
/**
 * kiv_navi_next_turn_distance_cb:
 * @distanceMeters: distance to the turn in metres
 * @timeSeconds: time to the turn in seconds
 * @displayDistanceE3: distance to show, x 10^3, in the unit of @displayDistanceUnit
 * @displayDistanceUnit: unit of the distance to show: a code defined by the core service,
 *   passed on unchanged
 *
 * Called when the distance to the next turn changes (D-Bus signal
 * `navi_next_turn_distance_cb`), on the library's bus thread, once per signal and one event
 * at a time; a callback that blocks holds back every later event. The function's result, if
 * any, is ignored.
 */
typedef void (*kiv_navi_next_turn_distance_cb)(int32_t distanceMeters, int32_t timeSeconds,
                                               int32_t displayDistanceE3,
                                               int32_t displayDistanceUnit);
/**
 * kiv_sensor_request_cb:
 * @sensorType: the sensor whose data the service asks for: a code defined by the core
 *   service, passed on unchanged
 * @minUpdatePeriod: minimum update period the service asks for, a 64-bit signed value passed
 *   whole
 *
 * Called when the core service asks for vehicle sensor data (D-Bus signal
 * `sensor_request_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_sensor_request_cb)(int32_t sensorType, int64_t minUpdatePeriod);
/**
 * kiv_usb_connect_status_cb:
 * @status: USB connection status of the phone: a code defined by the core service, passed on
 *   unchanged
 *
 * Called when the phone's USB connection status changes (D-Bus signal
 * `usb_connect_status_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_usb_connect_status_cb)(int32_t status);
/**
 * kiv_core_ready_status_cb:
 * @status: readiness of the core service: a code defined by the core service, passed on
 *   unchanged
 *
 * Called when the core service's readiness changes (D-Bus signal `core_ready_status_cb`), on
 * the library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_core_ready_status_cb)(int32_t status);
/**
 * kiv_core_video_setup_cb:
 * @status: video set-up status: a code defined by the core service, passed on unchanged
 *
 * Called when the video set-up status changes (D-Bus signal `core_video_setup_cb`), on the
 * library's bus thread, once per signal and one event at a time; a callback that blocks
 * holds back every later event. The function's result, if any, is ignored.
 */
typedef void (*kiv_core_video_setup_cb)(int32_t status);
/**
 * kiv_core_share_message_cb:
 * @what: free-form message kind, passed on unchanged
 * @arg1: free-form value, passed on unchanged
 * @arg2: free-form value, passed on unchanged
 *
 * Called when the core service sends a free-form message of three integers (D-Bus signal
 * `core_share_message_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_core_share_message_cb)(int32_t what, int32_t arg1, int32_t arg2);
/**
 * kiv_reserve_for_debug_cb:
 * @arg0: free-form value, passed on unchanged
 * @arg1: free-form value, passed on unchanged
 * @arg2: free-form value, passed on unchanged
 * @arg3: free-form UTF-8 text, passed on unchanged; never %NULL, borrowed: valid only until
 *   the callback returns
 *
 * Called when the core service sends a free-form debugging message (D-Bus signal
 * `reserve_for_debug_cb`), on the library's bus thread, once per signal and one event at a
 * time; a callback that blocks holds back every later event. The function's result, if any,
 * is ignored.
 */
typedef void (*kiv_reserve_for_debug_cb)(int32_t arg0, int32_t arg1, int32_t arg2,
                                         const char *arg3);

/* ---- Registration (takes effect at the next connection pass) ------------- */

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
KIV_API int kiv_reg_video_focus_req_cb(kiv_video_focus_req_cb cb);
/**
 * kiv_reg_video_playback_cb:
 * @cb: (nullable): the callback for `video_playback_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `video_playback_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_video_playback_cb(kiv_video_playback_cb cb);
/**
 * kiv_reg_audio_focus_req_cb:
 * @cb: (nullable): the callback for `audio_focus_req_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `audio_focus_req_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_audio_focus_req_cb(kiv_audio_focus_req_cb cb);
/**
 * kiv_reg_audio_playback_cb:
 * @cb: (nullable): the callback for `audio_playback_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `audio_playback_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_audio_playback_cb(kiv_audio_playback_cb cb);
/**
 * kiv_reg_navi_focus_cb:
 * @cb: (nullable): the callback for `navi_focus_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `navi_focus_cb`, replacing the one stored
 * before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches, or when
 * the bus thread reconnects after kiv_detach_dbus(); until then the callback captured by the
 * last pass keeps being called. May be called from any thread; register before
 * kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_navi_focus_cb(kiv_navi_focus_cb cb);
/**
 * kiv_reg_voice_session_notifi_cb:
 * @cb: (nullable): the callback for `voice_session_notifi_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `voice_session_notifi_cb`, replacing the
 * one stored before. Takes effect at the next connection pass: when kiv_attach_dbus()
 * attaches, or when the bus thread reconnects after kiv_detach_dbus(); until then the
 * callback captured by the last pass keeps being called. May be called from any thread;
 * register before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_voice_session_notifi_cb(kiv_voice_session_notifi_cb cb);
/**
 * kiv_reg_battery_notifi_cb:
 * @cb: (nullable): the callback for `battery_notifi_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `battery_notifi_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_battery_notifi_cb(kiv_battery_notifi_cb cb);
/**
 * kiv_reg_mic_req_cb:
 * @cb: (nullable): the callback for `mic_req_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `mic_req_cb`, replacing the one stored
 * before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches, or when
 * the bus thread reconnects after kiv_detach_dbus(); until then the callback captured by the
 * last pass keeps being called. May be called from any thread; register before
 * kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_mic_req_cb(kiv_mic_req_cb cb);
/**
 * kiv_reg_bt_on_Pair_req_cb:
 * @cb: (nullable): the callback for `bt_on_pair_req_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `bt_on_pair_req_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_bt_on_Pair_req_cb(kiv_bt_on_Pair_req_cb cb);
/**
 * kiv_reg_bt_on_auth_result_cb:
 * @cb: (nullable): the callback for `bt_on_auth_result_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `bt_on_auth_result_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_bt_on_auth_result_cb(kiv_bt_on_auth_result_cb cb);
/**
 * kiv_reg_phone_status_cb:
 * @cb: (nullable): the callback for `phone_status_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `phone_status_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_phone_status_cb(kiv_phone_status_cb cb);
/**
 * kiv_reg_media_pb_status_cb:
 * @cb: (nullable): the callback for `media_pb_status_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `media_pb_status_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_media_pb_status_cb(kiv_media_pb_status_cb cb);
/**
 * kiv_reg_media_pb_meta_cb:
 * @cb: (nullable): the callback for `media_pb_meta_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `media_pb_meta_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_media_pb_meta_cb(kiv_media_pb_meta_cb cb);
/**
 * kiv_reg_navi_status_cb:
 * @cb: (nullable): the callback for `navi_status_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `navi_status_cb`, replacing the one stored
 * before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches, or when
 * the bus thread reconnects after kiv_detach_dbus(); until then the callback captured by the
 * last pass keeps being called. May be called from any thread; register before
 * kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_navi_status_cb(kiv_navi_status_cb cb);
/**
 * kiv_reg_navi_next_turn_cb:
 * @cb: (nullable): the callback for `navi_next_turn_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `navi_next_turn_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_navi_next_turn_cb(kiv_navi_next_turn_cb cb);
/**
 * kiv_reg_navi_next_turn_distance_cb:
 * @cb: (nullable): the callback for `navi_next_turn_distance_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `navi_next_turn_distance_cb`, replacing
 * the one stored before. Takes effect at the next connection pass: when kiv_attach_dbus()
 * attaches, or when the bus thread reconnects after kiv_detach_dbus(); until then the
 * callback captured by the last pass keeps being called. May be called from any thread;
 * register before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_navi_next_turn_distance_cb(kiv_navi_next_turn_distance_cb cb);
/**
 * kiv_reg_sensor_request_cb:
 * @cb: (nullable): the callback for `sensor_request_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `sensor_request_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_sensor_request_cb(kiv_sensor_request_cb cb);
/**
 * kiv_reg_usb_connect_status_cb:
 * @cb: (nullable): the callback for `usb_connect_status_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `usb_connect_status_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_usb_connect_status_cb(kiv_usb_connect_status_cb cb);
/**
 * kiv_reg_core_ready_status_cb:
 * @cb: (nullable): the callback for `core_ready_status_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `core_ready_status_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_core_ready_status_cb(kiv_core_ready_status_cb cb);
/**
 * kiv_reg_video_setup_cb:
 * @cb: (nullable): the callback for `core_video_setup_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `core_video_setup_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_video_setup_cb(kiv_core_video_setup_cb cb);
/**
 * kiv_reg_share_message_cb:
 * @cb: (nullable): the callback for `core_share_message_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `core_share_message_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_share_message_cb(kiv_core_share_message_cb cb);
/**
 * kiv_reg_reserve_for_debug_cb:
 * @cb: (nullable): the callback for `reserve_for_debug_cb`, or %NULL for none
 *
 * Stores the host's callback for the D-Bus signal `reserve_for_debug_cb`, replacing the one
 * stored before. Takes effect at the next connection pass: when kiv_attach_dbus() attaches,
 * or when the bus thread reconnects after kiv_detach_dbus(); until then the callback
 * captured by the last pass keeps being called. May be called from any thread; register
 * before kiv_attach_dbus() so that the first pass sees it.
 *
 * Returns: 0, always
 */
KIV_API int kiv_reg_reserve_for_debug_cb(kiv_reserve_for_debug_cb cb);

/* ---- Connect functions (add one handler to the current proxy) ------------ */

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
KIV_API void kiv_connect_video_focus_req_cb(kiv_video_focus_req_cb cb);
/**
 * kiv_connect_video_playback_cb:
 * @cb: (nullable): the callback to call for each `video_playback_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `video_playback_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_video_playback_cb(kiv_video_playback_cb cb);
/**
 * kiv_connect_audio_focus_req_cb:
 * @cb: (nullable): the callback to call for each `audio_focus_req_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `audio_focus_req_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_audio_focus_req_cb(kiv_audio_focus_req_cb cb);
/**
 * kiv_connect_audio_playback_cb:
 * @cb: (nullable): the callback to call for each `audio_playback_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `audio_playback_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_audio_playback_cb(kiv_audio_playback_cb cb);
/**
 * kiv_connect_navi_focus_cb:
 * @cb: (nullable): the callback to call for each `navi_focus_cb` signal; %NULL connects a
 *   handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `navi_focus_cb` to the library's current
 * proxy, calling @cb, in addition to the handlers of the last connection pass (a callback
 * connected twice is called twice). The handler lives as long as that proxy: the next
 * reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_navi_focus_cb(kiv_navi_focus_cb cb);
/**
 * kiv_connect_voice_session_notifi_cb:
 * @cb: (nullable): the callback to call for each `voice_session_notifi_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `voice_session_notifi_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_voice_session_notifi_cb(kiv_voice_session_notifi_cb cb);
/**
 * kiv_connect_battery_notifi_cb:
 * @cb: (nullable): the callback to call for each `battery_notifi_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `battery_notifi_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_battery_notifi_cb(kiv_battery_notifi_cb cb);
/**
 * kiv_connect_mic_req_cb:
 * @cb: (nullable): the callback to call for each `mic_req_cb` signal; %NULL connects a
 *   handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `mic_req_cb` to the library's current
 * proxy, calling @cb, in addition to the handlers of the last connection pass (a callback
 * connected twice is called twice). The handler lives as long as that proxy: the next
 * reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_mic_req_cb(kiv_mic_req_cb cb);
/**
 * kiv_connect_bt_on_pair_req_cb:
 * @cb: (nullable): the callback to call for each `bt_on_pair_req_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `bt_on_pair_req_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_bt_on_pair_req_cb(kiv_bt_on_Pair_req_cb cb);
/**
 * kiv_connect_bt_on_auth_result_cb:
 * @cb: (nullable): the callback to call for each `bt_on_auth_result_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `bt_on_auth_result_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_bt_on_auth_result_cb(kiv_bt_on_auth_result_cb cb);
/**
 * kiv_connect_phone_status_cb:
 * @cb: (nullable): the callback to call for each `phone_status_cb` signal; %NULL connects a
 *   handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `phone_status_cb` to the library's current
 * proxy, calling @cb, in addition to the handlers of the last connection pass (a callback
 * connected twice is called twice). The handler lives as long as that proxy: the next
 * reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_phone_status_cb(kiv_phone_status_cb cb);
/**
 * kiv_connect_media_pb_status_cb:
 * @cb: (nullable): the callback to call for each `media_pb_status_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `media_pb_status_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_media_pb_status_cb(kiv_media_pb_status_cb cb);
/**
 * kiv_connect_media_pb_meta_cb:
 * @cb: (nullable): the callback to call for each `media_pb_meta_cb` signal; %NULL connects a
 *   handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `media_pb_meta_cb` to the library's current
 * proxy, calling @cb, in addition to the handlers of the last connection pass (a callback
 * connected twice is called twice). The handler lives as long as that proxy: the next
 * reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_media_pb_meta_cb(kiv_media_pb_meta_cb cb);
/**
 * kiv_connect_navi_status_cb:
 * @cb: (nullable): the callback to call for each `navi_status_cb` signal; %NULL connects a
 *   handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `navi_status_cb` to the library's current
 * proxy, calling @cb, in addition to the handlers of the last connection pass (a callback
 * connected twice is called twice). The handler lives as long as that proxy: the next
 * reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_navi_status_cb(kiv_navi_status_cb cb);
/**
 * kiv_connect_navi_next_turn_cb:
 * @cb: (nullable): the callback to call for each `navi_next_turn_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `navi_next_turn_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_navi_next_turn_cb(kiv_navi_next_turn_cb cb);
/**
 * kiv_connect_navi_next_turn_distance_cb:
 * @cb: (nullable): the callback to call for each `navi_next_turn_distance_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `navi_next_turn_distance_cb` to the
 * library's current proxy, calling @cb, in addition to the handlers of the last connection
 * pass (a callback connected twice is called twice). The handler lives as long as that
 * proxy: the next reconnect does not renew it. Does nothing when not attached. May be called
 * from any thread.
 */
KIV_API void kiv_connect_navi_next_turn_distance_cb(kiv_navi_next_turn_distance_cb cb);
/**
 * kiv_connect_sensor_request_cb:
 * @cb: (nullable): the callback to call for each `sensor_request_cb` signal; %NULL connects
 *   a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `sensor_request_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_sensor_request_cb(kiv_sensor_request_cb cb);
/**
 * kiv_connect_usb_connect_status_cb:
 * @cb: (nullable): the callback to call for each `usb_connect_status_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `usb_connect_status_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_usb_connect_status_cb(kiv_usb_connect_status_cb cb);
/**
 * kiv_connect_core_ready_status_cb:
 * @cb: (nullable): the callback to call for each `core_ready_status_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `core_ready_status_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_core_ready_status_cb(kiv_core_ready_status_cb cb);
/**
 * kiv_connect_video_setup_cb:
 * @cb: (nullable): the callback to call for each `core_video_setup_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `core_video_setup_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_video_setup_cb(kiv_core_video_setup_cb cb);
/**
 * kiv_connect_share_message_cb:
 * @cb: (nullable): the callback to call for each `core_share_message_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `core_share_message_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_share_message_cb(kiv_core_share_message_cb cb);
/**
 * kiv_connect_reserve_for_debug_cb:
 * @cb: (nullable): the callback to call for each `reserve_for_debug_cb` signal; %NULL
 *   connects a handler that calls nothing
 *
 * Connects one more handler for the D-Bus signal `reserve_for_debug_cb` to the library's
 * current proxy, calling @cb, in addition to the handlers of the last connection pass (a
 * callback connected twice is called twice). The handler lives as long as that proxy: the
 * next reconnect does not renew it. Does nothing when not attached. May be called from any
 * thread.
 */
KIV_API void kiv_connect_reserve_for_debug_cb(kiv_reserve_for_debug_cb cb);
/**
 * kiv_connect_dbus_signal:
 *
 * Connects the 22 handlers, each with the callback its `kiv_reg_` slot holds now, to the
 * library's current proxy, in addition to the handlers connected when it attached (so a
 * callback stored in both is then called twice per signal). The library wires its proxy
 * itself at each attach and reconnect; a host rarely needs this. Does nothing when not
 * attached. May be called from any thread.
 */
KIV_API void kiv_connect_dbus_signal(void);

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
 */

/* ---- Host integration (opt-in; without these calls nothing changes) ------ */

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
 * main loop). A bus thread that is already running keeps its context.
 * Call it before kiv_attach_dbus(); any thread.
 *
 * Returns: 0.
 */
KIV_API int kiv_use_private_context(int enable);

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
KIV_API int kiv_set_request_timeout(int32_t msec);

/**
 * kiv_error:
 * @KIV_ERROR_NONE: no request of this thread has failed yet
 * @KIV_ERROR_NOT_ATTACHED: no attachment: kiv_attach_dbus() has not
 *   succeeded, the bus thread is reconnecting, the bus has gone, or
 *   kiv_shutdown() ended the request
 * @KIV_ERROR_NO_SERVICE: the bus is there, but no service owns com.core.qx
 * @KIV_ERROR_TIMEOUT: the service did not answer within the request timeout
 *   (for kiv_attach_dbus(): the bus or the service; for kiv_shutdown(): the
 *   bus thread did not end in time)
 * @KIV_ERROR_DBUS: the call failed with a D-Bus error; the text is its name
 * @KIV_ERROR_RESULT: the service answered a non-zero kiv_result; see
 *   kiv_last_error_result()
 * @KIV_ERROR_INVALID_INPUT: an argument was refused (a NULL or non-UTF-8
 *   text, a NULL array); nothing was sent
 * @KIV_ERROR_FORKED: the process is a child forked from an attached process
 *   (see kiv_attach_dbus()); nothing was sent
 * @KIV_ERROR_BUS_THREAD: kiv_shutdown() was called on the bus thread
 * @KIV_ERROR_CANCELLED: a non-blocking request was cancelled through its
 *   #GCancellable (blocking requests never fail so)
 *
 * Why a request returned -1. The values are stable.
 */
typedef enum {
  KIV_ERROR_NONE = 0,
  KIV_ERROR_NOT_ATTACHED = 1,
  KIV_ERROR_NO_SERVICE = 2,
  KIV_ERROR_TIMEOUT = 3,
  KIV_ERROR_DBUS = 4,
  KIV_ERROR_RESULT = 5,
  KIV_ERROR_INVALID_INPUT = 6,
  KIV_ERROR_FORKED = 7,
  KIV_ERROR_BUS_THREAD = 8,
  KIV_ERROR_CANCELLED = 9
} kiv_error;

/**
 * kiv_last_error:
 *
 * The reason of the calling thread's last request that returned -1 (or of
 * its last kiv_shutdown(), bounded or survive-mode kiv_attach_dbus() that
 * returned -1). A request that succeeds leaves it unchanged, as errno does. Any thread; each
 * thread has its own.
 *
 * Returns: a #kiv_error, %KIV_ERROR_NONE when no request of this thread has
 *   failed.
 */
KIV_API kiv_error kiv_last_error(void);

/**
 * kiv_last_error_text:
 *
 * The reason of the calling thread's last failed request as a short,
 * stable text: "none", "not attached", "no service owns com.core.qx",
 * "timeout", the D-Bus error name (such as "com.core.qx.Error.Failed"),
 * "kiv_result N", "invalid input", "forked child", "called on the bus
 * thread" or "cancelled"; after a failed kiv_attach_dbus() also "no bus: "
 * or "no proxy: " followed by GLib's reason.
 *
 * Returns: (transfer none): a NUL-terminated UTF-8 text owned by the
 *   library, valid on the calling thread until its next failed request.
 */
KIV_API const char *kiv_last_error_text(void);

/**
 * kiv_last_error_result:
 *
 * The kiv_result the service answered when the calling thread's last
 * failed request failed with %KIV_ERROR_RESULT.
 *
 * Returns: that non-zero kiv_result, or 0 when the last failure had
 *   another reason.
 */
KIV_API int32_t kiv_last_error_result(void);

/**
 * kiv_service_status_cb:
 * @present: 1 when a service owns com.core.qx, 0 when none does (or the bus
 *   has gone)
 *
 * The type of a service-presence callback.
 */
typedef void (*kiv_service_status_cb)(uint8_t present);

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
KIV_API int kiv_reg_service_status_cb(kiv_service_status_cb cb);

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
 * at once. Call it before kiv_attach_dbus(); any thread.
 *
 * Returns: 0.
 */
KIV_API int kiv_set_survive_bus_loss(int enable);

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
KIV_API int kiv_set_bus_address(const char *address);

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

/* ---- Handlers and non-blocking requests (opt-in) ------------------------ */

/* GIO's GCancellable, by its tag as the prototypes below name it. */
struct _GCancellable;

/**
 * kiv_video_focus_req_handler:
 * @focus: as for #kiv_video_focus_req_cb
 * @reason: as for #kiv_video_focus_req_cb
 * @user_data: the data given to kiv_add_video_focus_req_handler()
 *
 * A handler of the event that #kiv_video_focus_req_cb reports (D-Bus signal `video_focus_req_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_video_focus_req_handler)(int32_t focus, int32_t reason, void *user_data);
/**
 * kiv_video_playback_handler:
 * @status: as for #kiv_video_playback_cb
 * @user_data: the data given to kiv_add_video_playback_handler()
 *
 * A handler of the event that #kiv_video_playback_cb reports (D-Bus signal `video_playback_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_video_playback_handler)(int32_t status, void *user_data);
/**
 * kiv_audio_focus_req_handler:
 * @request: as for #kiv_audio_focus_req_cb
 * @user_data: the data given to kiv_add_audio_focus_req_handler()
 *
 * A handler of the event that #kiv_audio_focus_req_cb reports (D-Bus signal `audio_focus_req_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_audio_focus_req_handler)(int32_t request, void *user_data);
/**
 * kiv_audio_playback_handler:
 * @audioType: as for #kiv_audio_playback_cb
 * @status: as for #kiv_audio_playback_cb
 * @user_data: the data given to kiv_add_audio_playback_handler()
 *
 * A handler of the event that #kiv_audio_playback_cb reports (D-Bus signal `audio_playback_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_audio_playback_handler)(int32_t audioType, int32_t status, void *user_data);
/**
 * kiv_navi_focus_handler:
 * @type: as for #kiv_navi_focus_cb
 * @user_data: the data given to kiv_add_navi_focus_handler()
 *
 * A handler of the event that #kiv_navi_focus_cb reports (D-Bus signal `navi_focus_cb`), with the
 * same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_navi_focus_handler)(int32_t type, void *user_data);
/**
 * kiv_voice_session_notifi_handler:
 * @status: as for #kiv_voice_session_notifi_cb
 * @user_data: the data given to kiv_add_voice_session_notifi_handler()
 *
 * A handler of the event that #kiv_voice_session_notifi_cb reports (D-Bus signal
 * `voice_session_notifi_cb`), with the same arguments. Texts are never %NULL and are valid until
 * the handler returns.
 */
typedef void (*kiv_voice_session_notifi_handler)(int32_t status, void *user_data);
/**
 * kiv_battery_notifi_handler:
 * @batteryLevel: as for #kiv_battery_notifi_cb
 * @timeRemainingS: as for #kiv_battery_notifi_cb
 * @batteryCritical: as for #kiv_battery_notifi_cb
 * @user_data: the data given to kiv_add_battery_notifi_handler()
 *
 * A handler of the event that #kiv_battery_notifi_cb reports (D-Bus signal `battery_notifi_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_battery_notifi_handler)(int32_t batteryLevel, int32_t timeRemainingS,
                                           uint8_t batteryCritical, void *user_data);
/**
 * kiv_mic_req_handler:
 * @open: as for #kiv_mic_req_cb
 * @ancEnabled: as for #kiv_mic_req_cb
 * @ecEnabled: as for #kiv_mic_req_cb
 * @maxUnacked: as for #kiv_mic_req_cb
 * @user_data: the data given to kiv_add_mic_req_handler()
 *
 * A handler of the event that #kiv_mic_req_cb reports (D-Bus signal `mic_req_cb`), with the same
 * arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_mic_req_handler)(uint8_t open, uint8_t ancEnabled, uint8_t ecEnabled,
                                    int32_t maxUnacked, void *user_data);
/**
 * kiv_bt_on_pair_req_handler:
 * @phoneAddress: as for #kiv_bt_on_Pair_req_cb
 * @pairingMethod: as for #kiv_bt_on_Pair_req_cb
 * @user_data: the data given to kiv_add_bt_on_pair_req_handler()
 *
 * A handler of the event that #kiv_bt_on_Pair_req_cb reports (D-Bus signal `bt_on_pair_req_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_bt_on_pair_req_handler)(const char *phoneAddress, int32_t pairingMethod,
                                           void *user_data);
/**
 * kiv_bt_on_auth_result_handler:
 * @status: as for #kiv_bt_on_auth_result_cb
 * @user_data: the data given to kiv_add_bt_on_auth_result_handler()
 *
 * A handler of the event that #kiv_bt_on_auth_result_cb reports (D-Bus signal
 * `bt_on_auth_result_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_bt_on_auth_result_handler)(int32_t status, void *user_data);
/**
 * kiv_phone_status_handler:
 * @info: the record, as #kiv_phone_status_cb gets it; the library's, valid until the handler
 * returns
 * @user_data: the data given to kiv_add_phone_status_handler()
 *
 * A handler of the event that #kiv_phone_status_cb reports (D-Bus signal `phone_status_cb`), with
 * the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_phone_status_handler)(const kiv_phone_status_info *info, void *user_data);
/**
 * kiv_media_pb_status_handler:
 * @info: the record, as #kiv_media_pb_status_cb gets it; the library's, valid until the handler
 * returns
 * @user_data: the data given to kiv_add_media_pb_status_handler()
 *
 * A handler of the event that #kiv_media_pb_status_cb reports (D-Bus signal `media_pb_status_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_media_pb_status_handler)(const kiv_media_pb_status_info *info, void *user_data);
/**
 * kiv_media_pb_meta_handler:
 * @info: the record, as #kiv_media_pb_meta_cb gets it; the library's, valid until the handler
 * returns
 * @user_data: the data given to kiv_add_media_pb_meta_handler()
 *
 * A handler of the event that #kiv_media_pb_meta_cb reports (D-Bus signal `media_pb_meta_cb`), with
 * the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_media_pb_meta_handler)(const kiv_media_pb_meta_info *info, void *user_data);
/**
 * kiv_navi_status_handler:
 * @naviStatus: as for #kiv_navi_status_cb
 * @user_data: the data given to kiv_add_navi_status_handler()
 *
 * A handler of the event that #kiv_navi_status_cb reports (D-Bus signal `navi_status_cb`), with the
 * same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_navi_status_handler)(int32_t naviStatus, void *user_data);
/**
 * kiv_navi_next_turn_handler:
 * @road: as for #kiv_navi_next_turn_cb
 * @turnSide: as for #kiv_navi_next_turn_cb
 * @event: as for #kiv_navi_next_turn_cb
 * @image: as for #kiv_navi_next_turn_cb
 * @turnAngle: as for #kiv_navi_next_turn_cb
 * @turnNumber: as for #kiv_navi_next_turn_cb
 * @user_data: the data given to kiv_add_navi_next_turn_handler()
 *
 * A handler of the event that #kiv_navi_next_turn_cb reports (D-Bus signal `navi_next_turn_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_navi_next_turn_handler)(const char *road, int32_t turnSide, int32_t event,
                                           const char *image, int32_t turnAngle, int32_t turnNumber,
                                           void *user_data);
/**
 * kiv_navi_next_turn_distance_handler:
 * @distanceMeters: as for #kiv_navi_next_turn_distance_cb
 * @timeSeconds: as for #kiv_navi_next_turn_distance_cb
 * @displayDistanceE3: as for #kiv_navi_next_turn_distance_cb
 * @displayDistanceUnit: as for #kiv_navi_next_turn_distance_cb
 * @user_data: the data given to kiv_add_navi_next_turn_distance_handler()
 *
 * A handler of the event that #kiv_navi_next_turn_distance_cb reports (D-Bus signal
 * `navi_next_turn_distance_cb`), with the same arguments. Texts are never %NULL and are valid until
 * the handler returns.
 */
typedef void (*kiv_navi_next_turn_distance_handler)(int32_t distanceMeters, int32_t timeSeconds,
                                                    int32_t displayDistanceE3,
                                                    int32_t displayDistanceUnit, void *user_data);
/**
 * kiv_sensor_request_handler:
 * @sensorType: as for #kiv_sensor_request_cb
 * @minUpdatePeriod: as for #kiv_sensor_request_cb
 * @user_data: the data given to kiv_add_sensor_request_handler()
 *
 * A handler of the event that #kiv_sensor_request_cb reports (D-Bus signal `sensor_request_cb`),
 * with the same arguments. Texts are never %NULL and are valid until the handler returns.
 */
typedef void (*kiv_sensor_request_handler)(int32_t sensorType, int64_t minUpdatePeriod,
                                           void *user_data);
/**
 * kiv_usb_connect_status_handler:
 * @status: as for #kiv_usb_connect_status_cb
 * @user_data: the data given to kiv_add_usb_connect_status_handler()
 *
 * A handler of the event that #kiv_usb_connect_status_cb reports (D-Bus signal
 * `usb_connect_status_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_usb_connect_status_handler)(int32_t status, void *user_data);
/**
 * kiv_core_ready_status_handler:
 * @status: as for #kiv_core_ready_status_cb
 * @user_data: the data given to kiv_add_core_ready_status_handler()
 *
 * A handler of the event that #kiv_core_ready_status_cb reports (D-Bus signal
 * `core_ready_status_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_core_ready_status_handler)(int32_t status, void *user_data);
/**
 * kiv_core_video_setup_handler:
 * @status: as for #kiv_core_video_setup_cb
 * @user_data: the data given to kiv_add_core_video_setup_handler()
 *
 * A handler of the event that #kiv_core_video_setup_cb reports (D-Bus signal
 * `core_video_setup_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_core_video_setup_handler)(int32_t status, void *user_data);
/**
 * kiv_core_share_message_handler:
 * @what: as for #kiv_core_share_message_cb
 * @arg1: as for #kiv_core_share_message_cb
 * @arg2: as for #kiv_core_share_message_cb
 * @user_data: the data given to kiv_add_core_share_message_handler()
 *
 * A handler of the event that #kiv_core_share_message_cb reports (D-Bus signal
 * `core_share_message_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_core_share_message_handler)(int32_t what, int32_t arg1, int32_t arg2,
                                               void *user_data);
/**
 * kiv_reserve_for_debug_handler:
 * @arg0: as for #kiv_reserve_for_debug_cb
 * @arg1: as for #kiv_reserve_for_debug_cb
 * @arg2: as for #kiv_reserve_for_debug_cb
 * @arg3: as for #kiv_reserve_for_debug_cb
 * @user_data: the data given to kiv_add_reserve_for_debug_handler()
 *
 * A handler of the event that #kiv_reserve_for_debug_cb reports (D-Bus signal
 * `reserve_for_debug_cb`), with the same arguments. Texts are never %NULL and are valid until the
 * handler returns.
 */
typedef void (*kiv_reserve_for_debug_handler)(int32_t arg0, int32_t arg1, int32_t arg2,
                                              const char *arg3, void *user_data);
/**
 * kiv_service_status_handler:
 * @present: as for #kiv_service_status_cb
 * @user_data: the data given to kiv_add_service_status_handler()
 *
 * A handler of the service-presence reports that #kiv_service_status_cb gets.
 */
typedef void (*kiv_service_status_handler)(uint8_t present, void *user_data);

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
KIV_API guint kiv_add_video_focus_req_handler(kiv_video_focus_req_handler handler, void *user_data,
                                              GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_video_playback_handler(kiv_video_playback_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_audio_focus_req_handler(kiv_audio_focus_req_handler handler, void *user_data,
                                              GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_audio_playback_handler(kiv_audio_playback_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_navi_focus_handler(kiv_navi_focus_handler handler, void *user_data,
                                         GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_voice_session_notifi_handler(kiv_voice_session_notifi_handler handler,
                                                   void *user_data, GDestroyNotify destroy,
                                                   GMainContext *context);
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
KIV_API guint kiv_add_battery_notifi_handler(kiv_battery_notifi_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_mic_req_handler(kiv_mic_req_handler handler, void *user_data,
                                      GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_bt_on_pair_req_handler(kiv_bt_on_pair_req_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_bt_on_auth_result_handler(kiv_bt_on_auth_result_handler handler,
                                                void *user_data, GDestroyNotify destroy,
                                                GMainContext *context);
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
KIV_API guint kiv_add_phone_status_handler(kiv_phone_status_handler handler, void *user_data,
                                           GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_media_pb_status_handler(kiv_media_pb_status_handler handler, void *user_data,
                                              GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_media_pb_meta_handler(kiv_media_pb_meta_handler handler, void *user_data,
                                            GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_navi_status_handler(kiv_navi_status_handler handler, void *user_data,
                                          GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_navi_next_turn_handler(kiv_navi_next_turn_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_navi_next_turn_distance_handler(kiv_navi_next_turn_distance_handler handler,
                                                      void *user_data, GDestroyNotify destroy,
                                                      GMainContext *context);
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
KIV_API guint kiv_add_sensor_request_handler(kiv_sensor_request_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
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
KIV_API guint kiv_add_usb_connect_status_handler(kiv_usb_connect_status_handler handler,
                                                 void *user_data, GDestroyNotify destroy,
                                                 GMainContext *context);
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
KIV_API guint kiv_add_core_ready_status_handler(kiv_core_ready_status_handler handler,
                                                void *user_data, GDestroyNotify destroy,
                                                GMainContext *context);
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
KIV_API guint kiv_add_core_video_setup_handler(kiv_core_video_setup_handler handler,
                                               void *user_data, GDestroyNotify destroy,
                                               GMainContext *context);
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
KIV_API guint kiv_add_core_share_message_handler(kiv_core_share_message_handler handler,
                                                 void *user_data, GDestroyNotify destroy,
                                                 GMainContext *context);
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
KIV_API guint kiv_add_reserve_for_debug_handler(kiv_reserve_for_debug_handler handler,
                                                void *user_data, GDestroyNotify destroy,
                                                GMainContext *context);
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
KIV_API guint kiv_add_service_status_handler(kiv_service_status_handler handler, void *user_data,
                                             GDestroyNotify destroy, GMainContext *context);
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
KIV_API int kiv_remove_handler(guint handler_id);

/**
 * kiv_request_outcome:
 * @result: 0 or -1: what the blocking request would have returned
 * @error: the reason of a -1 (as kiv_last_error() tells it), %KIV_ERROR_NONE for 0
 * @error_text: the reason as kiv_last_error_text() tells it, "none" for 0; valid while
 *   the completion runs
 * @kiv_result: the non-zero kiv_result of a %KIV_ERROR_RESULT, else 0
 *
 * How a non-blocking request ended.
 */
typedef struct kiv_request_outcome {
  int result;
  kiv_error error;
  const char *error_text;
  int32_t kiv_result;
} kiv_request_outcome;

/**
 * kiv_request_done_func:
 * @outcome: how the request ended; valid while the function runs
 * @user_data: the data given with the request
 *
 * The completion of a non-blocking request, run once from the request's context.
 */
typedef void (*kiv_request_done_func)(const kiv_request_outcome *outcome, void *user_data);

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
KIV_API void kiv_set_video_focus_async(int32_t focus_mode, uint8_t unsolicited,
                                       GMainContext *context, struct _GCancellable *cancellable,
                                       kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_set_audio_focus_async(int32_t focus_state, uint8_t unsolicited,
                                       GMainContext *context, struct _GCancellable *cancellable,
                                       kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_send_key_event_async(uint64_t timestamp, uint32_t keycode, uint8_t isDown,
                                      GMainContext *context, struct _GCancellable *cancellable,
                                      kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_send_key_event_lp_async(uint64_t timestamp, uint32_t keycode,
                                         GMainContext *context, struct _GCancellable *cancellable,
                                         kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_send_touch_event_async(uint64_t timestamp, int32_t numPointers,
                                        const uint32_t *pointerIds, const uint32_t *x,
                                        const uint32_t *y, int32_t action, int32_t actionIndex,
                                        GMainContext *context, struct _GCancellable *cancellable,
                                        kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_set_navi_focus_async(int32_t type, GMainContext *context,
                                      struct _GCancellable *cancellable, kiv_request_done_func done,
                                      void *user_data);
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
KIV_API void kiv_set_call_avail_async(uint8_t callAvailable, GMainContext *context,
                                      struct _GCancellable *cancellable, kiv_request_done_func done,
                                      void *user_data);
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
KIV_API void kiv_report_location_async(uint64_t timestamp, int32_t latitudeE7, int32_t longitudeE7,
                                       uint8_t hasAccuracy, int32_t accuracyE3, uint8_t hasAltitude,
                                       int32_t altitudeE2, uint8_t hasSpeed, int32_t speedE3,
                                       uint8_t hasBearing, int32_t bearingE6, GMainContext *context,
                                       struct _GCancellable *cancellable,
                                       kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_report_gps_satellite_async(int32_t numberInUse, uint8_t hasNumberInView,
                                            int32_t numberInView, const int32_t *prns,
                                            const int32_t *snrsE3, const uint8_t *usedInFix,
                                            const int32_t *azimuthsE3, const int32_t *elevationsE3,
                                            GMainContext *context,
                                            struct _GCancellable *cancellable,
                                            kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_report_speed_async(int32_t speedE3, uint8_t hasCruiseEngaged,
                                    uint8_t cruiseEngaged, uint8_t hasCruiseSetSpeed,
                                    int32_t cruiseSetSpeed, GMainContext *context,
                                    struct _GCancellable *cancellable, kiv_request_done_func done,
                                    void *user_data);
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
KIV_API void kiv_report_driving_status_async(int32_t drivingStatus, GMainContext *context,
                                             struct _GCancellable *cancellable,
                                             kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_report_night_mode_async(uint8_t night_mode, GMainContext *context,
                                         struct _GCancellable *cancellable,
                                         kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_report_sensor_err_async(int32_t sensor_type, int32_t errorType,
                                         GMainContext *context, struct _GCancellable *cancellable,
                                         kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_set_bt_Info_async(const char *BTAddress, const int32_t *pairingMethod,
                                   int32_t pairingMethodLen, GMainContext *context,
                                   struct _GCancellable *cancellable, kiv_request_done_func done,
                                   void *user_data);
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
KIV_API void kiv_req_bt_delayed_pair_async(GMainContext *context, struct _GCancellable *cancellable,
                                           kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_bt_on_ready_for_pair_async(uint8_t alreadyPaired, GMainContext *context,
                                            struct _GCancellable *cancellable,
                                            kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_send_bt_auth_data_async(const char *authData, int32_t pairingMethod,
                                         GMainContext *context, struct _GCancellable *cancellable,
                                         kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_report_phone_action_async(const char *caller_number, const char *caller_id,
                                           int32_t action, GMainContext *context,
                                           struct _GCancellable *cancellable,
                                           kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_report_media_pb_action_async(int32_t action, GMainContext *context,
                                              struct _GCancellable *cancellable,
                                              kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_set_navi_status_async(uint8_t start, GMainContext *context,
                                       struct _GCancellable *cancellable,
                                       kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_send_share_message_async(int32_t what, int32_t arg1, int32_t arg2,
                                          GMainContext *context, struct _GCancellable *cancellable,
                                          kiv_request_done_func done, void *user_data);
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
KIV_API void kiv_reserve_send_for_debug_async(int32_t arg0, int32_t arg1, int32_t arg2,
                                              const char *arg3, GMainContext *context,
                                              struct _GCancellable *cancellable,
                                              kiv_request_done_func done, void *user_data);

#ifdef __cplusplus
}
#endif

#endif /* QXCORE_KIV_H */
