// qxrel-early-service: a core service whose start-up keeps its main loop
// waiting. It exports the skeleton, takes com.core.qx, prints "owned", and
// at once emits COUNT numbered core_share_message_cb signals (what =
// INSTANCE, arg1 = 0..COUNT-1), SPACING_MS apart, before its main loop runs:
// until then nothing answers a method call, GetAll included. Then it prints
// "emitted" and serves until its stdin closes.
//
//   qxrel-early-service INSTANCE COUNT SPACING_MS
#include <gio/gio.h>
#include <glib-unix.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bus-name.h"
#include "qxcore-dbus.h"

namespace {

constexpr const char *kName = "com.core.qx";

void say(const char *line) {
  printf("%s\n", line);
  fflush(stdout);
}

// The previous owner's disconnection may not have reached the bus yet:
// try again for a while.
bool take_name(GDBusConnection *c) {
  for (int attempt = 0; attempt < 500; ++attempt) {
    if (qxtest::request_bus_name(c, kName)) return true;
    g_usleep(10000);
  }
  return false;
}

gboolean on_stdin(gint fd, GIOCondition, gpointer loop) {
  char buffer[64];
  if (read(fd, buffer, sizeof buffer) > 0) return G_SOURCE_CONTINUE;
  g_main_loop_quit(static_cast<GMainLoop *>(loop));
  return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 4) return 2;
  const int instance = atoi(argv[1]), count = atoi(argv[2]), spacing_ms = atoi(argv[3]);
  GError *error = nullptr;
  GDBusConnection *c = g_dbus_connection_new_for_address_sync(
      g_getenv("DBUS_SESSION_BUS_ADDRESS"),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (c == nullptr) {
    fprintf(stderr, "early-service: %s\n", error->message);
    return 2;
  }
  QXCoreDbus *skeleton = qxcore_dbus_skeleton_new();
  if (!g_dbus_interface_skeleton_export(G_DBUS_INTERFACE_SKELETON(skeleton), c, "/com/core/qx",
                                        &error) ||
      !take_name(c))
    return 2;
  say("owned");
  for (int i = 0; i < count; ++i) {
    if (i > 0) g_usleep(gulong(spacing_ms) * 1000);
    qxcore_dbus_emit_core_share_message_cb(skeleton, instance, i, 0);
  }
  g_dbus_connection_flush_sync(c, nullptr, nullptr);
  say("emitted");
  GMainLoop *loop = g_main_loop_new(nullptr, FALSE);
  g_unix_fd_add(STDIN_FILENO, GIOCondition(G_IO_IN | G_IO_HUP | G_IO_ERR), on_stdin, loop);
  g_main_loop_run(loop);
  g_main_loop_unref(loop);
  g_dbus_interface_skeleton_unexport(G_DBUS_INTERFACE_SKELETON(skeleton));
  g_object_unref(skeleton);
  g_dbus_connection_close_sync(c, nullptr, nullptr);
  g_object_unref(c);
  return 0;
}
