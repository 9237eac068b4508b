#include "array-counts.h"

#include <cstring>

namespace qxsim {

namespace {

struct CountedArrays {
  const char *method;
  const char *count;
  const char *arrays[4];
  bool placeholder;  // a count of 0 or less may come with one element
};

constexpr CountedArrays kCounted[] = {
    {"send_touch_event", "numPointers", {"pointerIds", "x", "y"}, false},
    {"report_gps_satellite_data", "numberInUse", {"prns"}, true},
    {"report_gps_satellite_data",
     "numberInView",
     {"snrsE3", "usedInFix", "azimuthsE3", "elevationsE3"},
     true},
    {"set_bt_info", "pairingMethodLen", {"pairingMethod"}, false},
};

int arg_index(const GDBusMethodInfo *method, const char *name) {
  for (int i = 0; method->in_args != nullptr && method->in_args[i] != nullptr; ++i)
    if (std::strcmp(method->in_args[i]->name, name) == 0) return i;
  return -1;
}

}  // namespace

std::string array_count_mismatch(const GDBusMethodInfo *method, GVariant *parameters) {
  for (const CountedArrays &c : kCounted) {
    if (std::strcmp(c.method, method->name) != 0) continue;
    int count_at = arg_index(method, c.count);
    g_autoptr(GVariant) count_value = g_variant_get_child_value(parameters, count_at);
    int32_t count = g_variant_get_int32(count_value);
    for (const char *array : c.arrays) {
      if (array == nullptr) break;
      g_autoptr(GVariant) a = g_variant_get_child_value(parameters, arg_index(method, array));
      gsize n = g_variant_n_children(a);
      bool ok = count > 0 ? n == static_cast<gsize>(count) : n == 0 || (c.placeholder && n == 1);
      if (!ok)
        return std::string(array) + " has " + std::to_string(n) + " elements but " + c.count +
               " is " + std::to_string(count);
    }
  }
  return {};
}

}  // namespace qxsim
