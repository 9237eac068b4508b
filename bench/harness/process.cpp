#include "process.h"

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qxbench {

PrivateBus::PrivateBus() : bus_(g_test_dbus_new(G_TEST_DBUS_NONE)) { g_test_dbus_up(bus_); }

PrivateBus::~PrivateBus() {
  // stop, not down: down (also run when the object is finalized) waits for
  // the shared session connection to be finalized, and the library holds it
  // for the life of the process. So the object is kept, not released.
  g_test_dbus_stop(bus_);
}

std::string self_exe() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  path[n] = '\0';
  return path;
}

pid_t spawn(const std::vector<std::string> &argv, const std::string &output_path) {
  // Everything the child needs is prepared before fork: between fork and
  // exec only async-signal-safe calls are made.
  std::vector<char *> args;
  for (const auto &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  int out = open(output_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (out < 0) return -1;
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(126);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(out);
  return pid;
}

int wait_child(pid_t pid, int timeout_ms) {
  if (pid <= 0) return -1;
  uint64_t deadline = now_ns() + uint64_t(timeout_ms) * 1000000u;
  int status = 0;
  for (;;) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0) return -1;
    if (now_ns() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    usleep(1000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void stop_child(pid_t pid, int timeout_ms) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  wait_child(pid, timeout_ms);
}

bool wait_for_name(GDBusConnection *connection, const char *name, int timeout_ms) {
  uint64_t deadline = now_ns() + uint64_t(timeout_ms) * 1000000u;
  for (;;) {
    GVariant *r = g_dbus_connection_call_sync(
        connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
    gboolean has = FALSE;
    if (r != nullptr) {
      g_variant_get(r, "(b)", &has);
      g_variant_unref(r);
    }
    if (has) return true;
    if (now_ns() >= deadline) return false;
    usleep(5000);
  }
}

std::string read_text(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

uint64_t resident_bytes() {
  std::istringstream in(read_text("/proc/self/status"));
  std::string line;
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
