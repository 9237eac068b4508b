#include "array-counts.h"

#include <cstring>

#include "qxcore-dbus.h"

namespace qxsim {

namespace {

int arg_index(const GDBusMethodInfo *method, const char *name) {
  for (int i = 0; method->in_args != nullptr && method->in_args[i] != nullptr; ++i)
    if (std::strcmp(method->in_args[i]->name, name) == 0) return i;
  return -1;
}

// kiv_report_gps_satellite with no satellites in use or in view still sends
// arrays of one zero element (the library passes its inputs' first element
// on): a count of 0 or less may come with that placeholder there.
bool allows_placeholder(const GDBusMethodInfo *method) {
  return std::strcmp(method->name, "report_gps_satellite_data") == 0;
}

}  // namespace

std::string array_count_mismatch(const GDBusMethodInfo *method, GVariant *parameters) {
  for (int i = 0; method->in_args != nullptr && method->in_args[i] != nullptr; ++i) {
    const char *array = method->in_args[i]->name;
    const char *count_name = qxcore_dbus_arg_get_count(method->name, array);
    if (count_name == nullptr) continue;
    g_autoptr(GVariant) count_value =
        g_variant_get_child_value(parameters, arg_index(method, count_name));
    int32_t count = g_variant_get_int32(count_value);
    g_autoptr(GVariant) a = g_variant_get_child_value(parameters, i);
    gsize n = g_variant_n_children(a);
    bool ok = count > 0 ? n == static_cast<gsize>(count)
                        : n == 0 || (n == 1 && allows_placeholder(method));
    if (!ok)
      return std::string(array) + " has " + std::to_string(n) + " elements but " + count_name +
             " is " + std::to_string(count);
  }
  return {};
}

}  // namespace qxsim
