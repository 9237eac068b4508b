/*
 * Runs helper programs to their end, polls for start-up conditions, and reads memory and CPU use
 * from /proc and malloc. The pollers return false at their time-out, and the memory and CPU
 * readers return 0 when they find no data. The functions keep no state between calls, so a caller
 * measures growth by subtracting two readings.
 */
#include "process.h"

#include "child-process.h"
#include "kiv.h"
#include "wait.h"

#include <dirent.h>
#include <malloc.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qxbench {

std::string self_exe() {
  char path[4096];
  // readlink writes no terminator, so one byte is kept free for it.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  path[n] = '\0';
  return path;
}

int run_to_end(const std::vector<std::string> &argv, const std::string &output_path,
               int timeout_ms) {
  qxtest::ChildProcess child(argv, {}, output_path);
  int status = child.wait_exit(std::chrono::milliseconds(timeout_ms));
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool wait_for_name(GDBusConnection *connection, const char *name, int timeout_ms) {
  return qxtest::wait_until(
      [&] {
        // A failed call counts as no owner and is simply tried again until the time-out.
        GVariant *r = g_dbus_connection_call_sync(
            connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"),
            G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
        gboolean has = FALSE;
        if (r != nullptr) {
          g_variant_get(r, "(b)", &has);
          g_variant_unref(r);
        }
        return has != FALSE;
      },
      std::chrono::milliseconds(timeout_ms));
}

std::string read_text(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool wait_loop_running(int timeout_ms) {
  for (int i = 0; i < timeout_ms; ++i) {
    // Another thread publishes the library's loop pointer, hence the acquire load before the loop
    // is used.
    GMainLoop *l = __atomic_load_n(&loop, __ATOMIC_ACQUIRE);
    if (l != nullptr && g_main_loop_is_running(l)) return true;
    usleep(1000);
  }
  return false;
}

uint64_t resident_bytes() {
  std::istringstream in(read_text("/proc/self/status"));
  std::string line;
  // The line gives kB after the six-character label; stoull skips the blanks, and 1024 converts to
  // bytes.
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoull(line.substr(6)) * 1024u;
  return 0;
}

uint64_t mapped_resident_bytes(const char *needle) {
  std::istringstream in(read_text("/proc/self/smaps"));
  std::string line;
  bool inside = false;
  uint64_t total = 0;
  while (std::getline(in, line)) {
    // Mapping header lines start with an address range "start-end perms ...".
    unsigned long start = 0, end = 0;
    char perms[8];
    // A header line decides whether the lines after it count, until the next header. Only Rss
    // lines under a matching mapping are added.
    if (sscanf(line.c_str(), "%lx-%lx %7s", &start, &end, perms) == 3) {
      inside = line.find(needle) != std::string::npos;
    } else if (inside && line.rfind("Rss:", 0) == 0) {
      total += std::stoull(line.substr(4)) * 1024u;
    }
  }
  return total;
}

uint64_t process_cpu_ns(pid_t pid) {
  std::string dir = "/proc/" + std::to_string(pid) + "/task";
  DIR *d = opendir(dir.c_str());
  if (d == nullptr) return 0;
  uint64_t total = 0;
  while (dirent *e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::string s = read_text(dir + "/" + e->d_name + "/schedstat");
    // stoull stops at the first blank and so takes the first field, the run time. A thread that
    // ended since the listing reads as empty and is skipped.
    if (!s.empty()) total += std::stoull(s);
  }
  closedir(d);
  return total;
}

uint64_t heap_in_use() {
  struct mallinfo2 m = mallinfo2();
  return uint64_t(m.uordblks) + uint64_t(m.hblkhd);
}

uint64_t now_ns() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint64_t(ts.tv_sec) * 1000000000u + uint64_t(ts.tv_nsec);
}

}  // namespace qxbench
