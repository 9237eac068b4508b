// The interface description: every method with its arguments.
#include <qxcore-dbus.h>
#include <stdio.h>

int main(void) {
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  for (GDBusMethodInfo **m = info->methods; *m != NULL; m++) {
    printf("%s(", (*m)->name);
    // Both arrays end with NULL, and in_args may itself be NULL for a method without arguments,
    // which then prints as name().
    for (GDBusArgInfo **a = (*m)->in_args; a != NULL && *a != NULL; a++)
      printf("%s%s %s", a == (*m)->in_args ? "" : ", ", (*a)->signature, (*a)->name);
    printf(")\n");
  }
  return 0;
}
