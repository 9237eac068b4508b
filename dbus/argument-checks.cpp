// Run-time check of the string and array arguments of the call and emit
// functions.
#include "table-derived.h"

namespace qxcore::dbus {

namespace {

// GLib's precondition warning, and the same statement in `error`.
bool refused(const char *func, gchar *expression, GError **error) {
  precondition_failed(func, expression);
  g_set_error(error, G_IO_ERROR, G_IO_ERROR_INVALID_ARGUMENT, "%s: argument refused: '%s' failed",
              func, expression);
  g_free(expression);
  return false;
}

}  // namespace

bool argument_ok(const char *func, const Arg &a, const gchar *value, GError **error) noexcept {
  if (value != nullptr && g_utf8_validate(value, -1, nullptr)) return true;
  return refused(func, g_strdup_printf("arg_%s is a valid UTF-8 string", a.name), error);
}

bool argument_ok(const char *func, const Arg &a, GVariant *value, GError **error) noexcept {
  if (value != nullptr && g_variant_is_of_type(value, G_VARIANT_TYPE(a.type))) return true;
  return refused(func, g_strdup_printf("arg_%s is a GVariant of type %s", a.name, a.type), error);
}

}  // namespace qxcore::dbus
