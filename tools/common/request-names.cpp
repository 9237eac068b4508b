/*
 * Derives a method's kiv_ name from its D-Bus name, and finds a method's index by either one.
 */
#include "request-names.h"

#include "qxcore-dbus.h"

namespace qxtools {

int method_count() {
  int n = 0;
  for (GDBusMethodInfo **m = qxcore_dbus_interface_info()->methods; *m != nullptr; ++m) ++n;
  return n;
}

std::string kiv_name(int method) {
  std::string_view name = qxcore_dbus_interface_info()->methods[method]->name;
  for (const IrregularName &irregular : kIrregularNames)
    if (name == irregular.method) return irregular.kiv;
  // The table of exceptions was tried first; by this rule report_speed_data gives
  // kiv_report_speed.
  if (name.starts_with("report_") && name.ends_with("_data")) name.remove_suffix(5);
  return "kiv_" + std::string(name);
}

int find_method(std::string_view name) {
  GDBusMethodInfo **methods = qxcore_dbus_interface_info()->methods;
  for (int i = 0; methods[i] != nullptr; ++i) {
    const std::string kiv = kiv_name(i);
    // substr(4) drops "kiv_", so kiv_report_speed, report_speed and report_speed_data all find the
    // same method.
    if (name == methods[i]->name || name == kiv || name == std::string_view(kiv).substr(4))
      return i;
  }
  return -1;
}

}  // namespace qxtools
