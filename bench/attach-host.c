/* A minimal head-unit host in C, for the attach measurements: built twice,
 * with the library (QXBENCH_KIV: kiv_attach_dbus with the mic and phone
 * callbacks registered) and without it (a raw GDBusProxy for the service's
 * name and object, its "g-signal" connected): what a host pays for the
 * attachment itself, C++ runtime and all.
 *
 *   qxbench-attach-kiv RESULT   /   qxbench-attach-raw RESULT
 *
 * Writes "rss <bytes>" and "heap <bytes>" after the attachment to RESULT.
 * Under callgrind the attachment alone is dumped as "attach/kiv" or
 * "attach/raw". */
#include <gio/gio.h>
#include <malloc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#ifdef QXBENCH_KIV
#include "kiv.h"
#define QXBENCH_PHASE "attach/kiv"

static void on_mic(uint8_t open, uint8_t anc, uint8_t ec, int32_t max_unacked) {
  (void)open, (void)anc, (void)ec, (void)max_unacked;
}
static void on_phone(kiv_phone_status_info *info) { (void)info; }

/* Attached once the bus thread has wired the signals and runs its loop. */
static int attach(void) {
  kiv_reg_mic_req_cb(on_mic);
  kiv_reg_phone_status_cb(on_phone);
  if (kiv_attach_dbus() != 0) return 0;
  for (int i = 0; i < 20000; ++i) {
    GMainLoop *l = __atomic_load_n(&loop, __ATOMIC_ACQUIRE);
    if (l != NULL && g_main_loop_is_running(l)) return 1;
    g_usleep(1000);
  }
  return 0;
}
#else
#define QXBENCH_PHASE "attach/raw"

static void on_signal(GDBusProxy *proxy, const gchar *sender, const gchar *name,
                      GVariant *parameters, gpointer data) {
  (void)proxy, (void)sender, (void)name, (void)parameters, (void)data;
}

static int attach(void) {
  GDBusProxy *proxy = g_dbus_proxy_new_for_bus_sync(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE,
                                                    NULL, "com.core.qx", "/com/core/qx",
                                                    "com.halvern.QXCore.dbus", NULL, NULL);
  if (proxy == NULL) return 0;
  g_signal_connect(proxy, "g-signal", G_CALLBACK(on_signal), NULL);
  return 1;
}
#endif

static unsigned long long resident_bytes(void) {
  FILE *f = fopen("/proc/self/status", "r");
  char line[256];
  unsigned long long kb = 0;
  while (f != NULL && fgets(line, sizeof line, f) != NULL)
    if (strncmp(line, "VmRSS:", 6) == 0) kb = strtoull(line + 6, NULL, 10);
  if (f != NULL) fclose(f);
  return kb * 1024u;
}

int main(int argc, char **argv) {
  if (argc < 2) return 2;
  CALLGRIND_ZERO_STATS;
  int ok = attach();
  CALLGRIND_DUMP_STATS_AT(QXBENCH_PHASE);
  struct mallinfo2 m = mallinfo2();
  FILE *f = fopen(argv[1], "w");
  if (f == NULL || !ok) return 1;
  fprintf(f, "rss %llu\nheap %llu\n", resident_bytes(),
          (unsigned long long)(m.uordblks + m.hblkhd));
  fclose(f);
  fflush(stdout);
  /* The library's bus thread is never joined: end without teardown. */
  _exit(0);
}
