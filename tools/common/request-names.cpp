/*
 * Resolves a request name through kRequestNames, then searches the interface for its D-Bus name,
 * giving -1 if either lookup fails.
 */
#include "request-names.h"

#include <cstring>

#include "qxcore-dbus.h"

namespace qxtools {

int find_method(std::string_view name) {
  const int r = find_request(name);
  if (r < 0) return -1;
  GDBusMethodInfo **methods = qxcore_dbus_interface_info()->methods;
  for (int i = 0; methods[i] != nullptr; ++i)
    if (std::strcmp(methods[i]->name, kRequestNames[r].method) == 0) return i;
  return -1;
}

}  // namespace qxtools
