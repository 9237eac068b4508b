/* The public headers compile as strict C99 (-std=c99 -pedantic -Werror),
 * and a C program links against the library. */
#include "qxcore-dbus.h"
#ifdef QXCORE_HAVE_KIV_H
#include "kiv.h"
#endif

#include <string.h>

int main(void) {
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  GType type = qxcore_dbus_get_type();
  if (info == NULL || strcmp(info->name, "com.halvern.QXCore.dbus") != 0) return 1;
  if (strcmp(g_type_name(type), "QXCoreDbus") != 0) return 1;
  return QXCORE_IS_DBUS_PROXY(NULL) ? 1 : 0;
}
