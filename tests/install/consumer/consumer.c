/* A consumer of the installed package: both include styles, and GObject and
 * GIO used directly, as a head-unit application does. */
#include <kiv.h>
#include <qxcore-dbus.h>
#include <qxcore/kiv.h>
#include <qxcore/qxcore-dbus.h>
#include <stdio.h>

int main(void) {
  GObject *object = g_object_new(G_TYPE_OBJECT, NULL);
  g_object_unref(object);
  kiv_reg_mic_req_cb(NULL);
  printf("%s\n", qxcore_dbus_interface_info()->name);
  return 0;
}
