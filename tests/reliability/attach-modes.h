// Shared pieces of the tests of the opt-in attach modes (survive mode,
// private context, bounded attach, shutdown): a qxrel-service process on a
// given bus, the presence reports and events as they arrive, and a bounded
// wait until events and requests get through.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "child-process.h"
#include "kiv.h"
#include "numbered.h"
#include "reliability-support.h"
#include "wait.h"

namespace qxtest {

inline constexpr std::chrono::seconds kModeWait{30};

// The presence reports, "1" present and "0" absent, in order.
class PresenceLog {
 public:
  // Never destroyed: a bus thread may still report while the process exits.
  static PresenceLog &get() {
    static PresenceLog *log = new PresenceLog;
    return *log;
  }
  static void on_report(uint8_t present) { get().add(present ? '1' : '0'); }
  std::string text() {
    std::lock_guard<std::mutex> lock(mutex_);
    return text_;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    text_.clear();
  }
  bool wait_for(const std::string &expected) {
    return wait_until([&] { return text() == expected; }, kModeWait);
  }

 private:
  void add(char c) {
    std::lock_guard<std::mutex> lock(mutex_);
    text_ += c;
  }
  std::mutex mutex_;
  std::string text_;
};

// Sync probes (the kSyncStream signal) that reached the callback.
inline std::atomic<int> g_sync_probes{0};
inline void count_sync_probe(int32_t what, int32_t, int32_t) {
  if (what == kSyncStream) g_sync_probes.fetch_add(1);
}

// A qxrel-service on the bus at `address`; ready() once it owns the name.
class ServiceProcess {
 public:
  explicit ServiceProcess(const std::string &address)
      : process_(helper_command("qxrel-service", {"1"}), {"DBUS_SESSION_BUS_ADDRESS=" + address}) {
    std::string line;
    ready_ = process_.wait_for_line("ready ", line, std::chrono::seconds(20));
  }
  bool ready() const { return ready_; }
  void probe() { process_.send_line("sync"); }
  // The method calls it has answered so far; -1 when it does not say.
  int calls() {
    std::string line;
    if (!process_.send_line("calls") ||
        !process_.wait_for_line("calls ", line, std::chrono::seconds(10)))
      return -1;
    return atoi(line.c_str() + 6);
  }
  pid_t pid() const { return process_.pid(); }

 private:
  ChildProcess process_;
  bool ready_ = false;
};

// A suite's service (for SetUpTestSuite): GLib's shared connection is kept
// alive first, then a qxrel-service starts on `address` and its sync probes
// reach count_sync_probe. Fails the suite when the service does not start.
inline void start_suite_service(const std::string &address, ServiceProcess *&service) {
  keep_alive_when_bus_closes();
  service = new ServiceProcess(address);
  ASSERT_TRUE(service->ready());
  kiv_reg_share_message_cb(count_sync_probe);
}

// Probes and requests until both get through (no attach call on the way).
inline bool events_and_requests_work(ServiceProcess &service) {
  bool event = false, request = false;
  const bool done = wait_until(
      [&] {
        const int before = g_sync_probes.load();
        if (!event) service.probe();
        request = request || kiv_set_navi_focus(1) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        event = event || g_sync_probes.load() > before;
        return event && request;
      },
      kModeWait);
  EXPECT_TRUE(done) << "event " << event << ", request " << request;
  return done;
}

// Whether every thread of `pid` is in the stopped state (T in its stat).
inline bool all_threads_stopped(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR *dir = opendir(tasks.c_str());
  if (dir == nullptr) return false;
  bool stopped = true, any = false;
  while (dirent *entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    char buffer[512] = "";
    FILE *file = fopen((tasks + "/" + entry->d_name + "/stat").c_str(), "r");
    if (file == nullptr) continue;  // a thread that has just ended
    const size_t n = fread(buffer, 1, sizeof buffer - 1, file);
    fclose(file);
    buffer[n] = '\0';
    // "tid (comm) S ...": the state follows the last parenthesis.
    const char *end = strrchr(buffer, ')');
    any = true;
    if (end == nullptr || end[1] != ' ' || end[2] != 'T') stopped = false;
  }
  closedir(dir);
  return any && stopped;
}

// SIGSTOP, then waits until every thread of the process has stopped: kill
// returns before a multi-threaded process has.
inline bool stop_process(pid_t pid) {
  return pid > 0 && kill(pid, SIGSTOP) == 0 &&
         wait_until([pid] { return all_threads_stopped(pid); }, kModeWait);
}

}  // namespace qxtest
