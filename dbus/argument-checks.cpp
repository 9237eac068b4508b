// Run-time check of the string and array arguments of the call and emit
// functions.
#include "table-derived.h"

namespace qxcore::dbus {

bool argument_ok(const char *func, const Arg &a, const gchar *value) noexcept {
  if (value != nullptr && g_utf8_validate(value, -1, nullptr)) return true;
  gchar *expression = g_strdup_printf("arg_%s is a valid UTF-8 string", a.name);
  precondition_failed(func, expression);
  g_free(expression);
  return false;
}

bool argument_ok(const char *func, const Arg &a, GVariant *value) noexcept {
  if (value != nullptr && g_variant_is_of_type(value, G_VARIANT_TYPE(a.type))) return true;
  gchar *expression = g_strdup_printf("arg_%s is a GVariant of type %s", a.name, a.type);
  precondition_failed(func, expression);
  g_free(expression);
  return false;
}

}  // namespace qxcore::dbus
