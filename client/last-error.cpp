// Per-thread record of the last failed request: a code, a short text and,
// for a refusing answer, the kiv_result.
#include "last-error.h"

#include <gio/gio.h>

namespace {

using LastError = SavedError;

// One record per thread that has had a failure, freed when the thread
// ends. A GPrivate rather than thread_local: the library needs nothing from
// the dynamic loader's TLS support.
GPrivate last_error_key = G_PRIVATE_INIT(g_free);
const LastError kNoError = {KIV_ERROR_NONE, 0, "none"};

const LastError &current() {
  auto *record = static_cast<const LastError *>(g_private_get(&last_error_key));
  return record != nullptr ? *record : kNoError;
}

LastError &writable() {
  auto *record = static_cast<LastError *>(g_private_get(&last_error_key));
  if (record == nullptr) {
    record = g_new(LastError, 1);
    g_private_set(&last_error_key, record);
  }
  return *record;
}

const char *fixed_text(kiv_error code) {
  switch (code) {
    case KIV_ERROR_NONE: return "none";
    case KIV_ERROR_NOT_ATTACHED: return "not attached";
    case KIV_ERROR_NO_SERVICE: return "no service owns com.core.qx";
    case KIV_ERROR_TIMEOUT: return "timeout";
    case KIV_ERROR_INVALID_INPUT: return "invalid input";
    case KIV_ERROR_FORKED: return "forked child";
    case KIV_ERROR_BUS_THREAD: return "called on the bus thread";
    case KIV_ERROR_CANCELLED: return "cancelled";
    case KIV_ERROR_DBUS:
    case KIV_ERROR_RESULT: break;
  }
  return nullptr;
}

bool is_timeout(const GError *error) {
  return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT) ||
         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_TIMEOUT) ||
         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_TIMED_OUT);
}

bool is_no_service(const GError *error) {
  return g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
         g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
}

}  // namespace

int fail_request(kiv_error code, int32_t result, const GError *error) {
  LastError &last_error = writable();
  last_error.code = code;
  last_error.result = code == KIV_ERROR_RESULT ? result : 0;
  if (const char *text = fixed_text(code)) {
    g_strlcpy(last_error.text, text, sizeof last_error.text);
  } else if (code == KIV_ERROR_RESULT) {
    g_snprintf(last_error.text, sizeof last_error.text, "kiv_result %d", result);
  } else {
    // The D-Bus error name: the remote one as sent, a local error as GDBus
    // names it on the wire.
    gchar *name = error != nullptr ? g_dbus_error_get_remote_error(error) : nullptr;
    if (name == nullptr && error != nullptr) name = g_dbus_error_encode_gerror(error);
    g_strlcpy(last_error.text, name != nullptr ? name : "org.freedesktop.DBus.Error.Failed",
              sizeof last_error.text);
    g_free(name);
  }
  return -1;
}

int fail_with_text(kiv_error code, const char *text) {
  fail_request(code);
  g_strlcpy(writable().text, text, sizeof(LastError::text));
  return -1;
}

int fail_from_error(const GError *error) {
  if (is_timeout(error)) return fail_request(KIV_ERROR_TIMEOUT);
  if (is_no_service(error)) return fail_request(KIV_ERROR_NO_SERVICE);
  // A connection that has closed (the bus went away) is no attachment.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CLOSED))
    return fail_request(KIV_ERROR_NOT_ATTACHED);
  return fail_request(KIV_ERROR_DBUS, 0, error);
}

void save_last_error(SavedError *out) { *out = current(); }

void restore_last_error(const SavedError &saved) {
  // A thread that had no failure gets no record.
  if (saved.code == KIV_ERROR_NONE && g_private_get(&last_error_key) == nullptr) return;
  writable() = saved;
}

extern "C" {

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
kiv_error kiv_last_error(void) { return current().code; }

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
const char *kiv_last_error_text(void) { return current().text; }

/**
 * kiv_last_error_result:
 *
 * The kiv_result the service answered when the calling thread's last
 * failed request failed with %KIV_ERROR_RESULT.
 *
 * Returns: that non-zero kiv_result, or 0 when the last failure had
 *   another reason.
 */
int32_t kiv_last_error_result(void) { return current().result; }

}  // extern "C"
