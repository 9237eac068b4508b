// Heap of a fresh host (a child process) across many requests and events:
// after a warm-up, the bytes in use on the malloc heap must not grow.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "benchmarks.h"
#include "harness/config.h"
#include "harness/host.h"
#include "harness/process.h"
#include "kiv.h"

namespace qxbench {

namespace {

constexpr Method kRotation[] = {Method::kNaviFocus, Method::kLocation, Method::kTouch};

// n requests in rotation over the three methods, spread over 8 threads.
bool requests(uint32_t n) {
  constexpr uint32_t kThreads = 8;
  std::atomic<bool> ok{true};
  std::vector<std::thread> threads;
  for (uint32_t t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (uint32_t i = t; i < n; i += kThreads)
        if (!request(kRotation[i % 3], Path::kKiv)) ok = false;
    });
  for (auto &t : threads) t.join();
  return ok;
}

// Waits until the bus thread has finished dispatching what it received: a
// callback that has counted the last event may still hold that event's
// message (10 KB for a phone status) until its dispatch returns.
bool settle() {
  static std::atomic<bool> done;  // static: outlives a late dispatch
  done = false;
  g_main_context_invoke(
      nullptr,
      [](gpointer) -> gboolean {
        done = true;
        return G_SOURCE_REMOVE;
      },
      nullptr);
  for (int i = 0; i < 5000 && !done; ++i) usleep(1000);
  return done;
}

}  // namespace

// Each kind of operation runs in kWindows windows; the heap is read after
// each. A leak grows the heap window after window; the allocator's own
// state only makes it wobble by a few KiB.
constexpr int kWindows = 10;

int child_memory(const char *result_path) {
  const Config &c = config();
  register_kiv_callbacks();
  if (kiv_attach_dbus() != 0 || !wait_loop_running(5000) || !host_connect()) return 1;
  // Warm-up: GLib's and GDBus's caches reach their working size.
  if (!requests(3000) || run_burst(g_kiv_mic, "mic", 5000, 0) == 0 ||
      run_burst(g_kiv_phone, "phone", 300, c.phone_entries) == 0 || !settle())
    return 1;
  FILE *f = fopen(result_path, "w");
  if (f == nullptr) return 1;
  fprintf(f, "start %llu\n", (unsigned long long)heap_in_use());
  for (int w = 0; w < kWindows; ++w) {
    if (!requests(c.memory_requests / kWindows)) return 1;
    fprintf(f, "requests %llu\n", (unsigned long long)heap_in_use());
  }
  for (int w = 0; w < kWindows; ++w) {
    if (run_burst(g_kiv_mic, "mic", c.memory_events / kWindows, 0) == 0 || !settle()) return 1;
    fprintf(f, "mic %llu\n", (unsigned long long)heap_in_use());
  }
  for (int w = 0; w < kWindows; ++w) {
    if (run_burst(g_kiv_phone, "phone", c.memory_phone / kWindows, c.phone_entries) == 0 ||
        !settle())
      return 1;
    fprintf(f, "phone %llu\n", (unsigned long long)heap_in_use());
  }
  fclose(f);
  fflush(stdout);
  _exit(0);
}

void measure_memory(Table &table) {
  const Config &c = config();
  const std::string sec = "Memory";
  std::string result = c.work_dir + "/memory-result";
  unlink(result.c_str());
  // The heap is to show only what is still allocated. G_SLICE=always-malloc:
  // GLib 2.74's slice allocator keeps freed slices (as many as the deepest
  // message queue a burst reached) in magazines of its own; tcache_count=0:
  // glibc's per-thread caches of freed chunks. malloc counts both as in use.
  int code =
      run_to_end({"env", "G_SLICE=always-malloc", "GLIBC_TUNABLES=glibc.malloc.tcache_count=0",
                  c.exe, "--child=memory", result, std::to_string(c.memory_requests),
                  std::to_string(c.memory_events), std::to_string(c.memory_phone)},
                 c.work_dir + "/memory.log", 600000);
  std::map<std::string, std::vector<double>> series;
  std::istringstream in(read_text(result));
  std::string key;
  double value;
  while (in >> key >> value) series[key].push_back(value);
  struct Kind {
    std::string key, label, unit;
    double operations;
  };
  const Kind kinds[] = {
      {"requests",
       "heap growth over " + std::to_string(c.memory_requests) + " requests (8 threads)", "B/req",
       double(c.memory_requests)},
      {"mic", "heap growth over " + std::to_string(c.memory_events) + " mic_req_cb events", "B/ev",
       double(c.memory_events)},
      {"phone", "heap growth over " + std::to_string(c.memory_phone) + " phone_status_cb events",
       "B/ev", double(c.memory_phone)},
  };
  for (const Kind &k : kinds) {
    const std::vector<double> &v = series[k.key];
    if (code != 0 || v.size() != size_t(kWindows)) {
      table.add_note(sec, k.label, "", "", "", "no data");
      continue;
    }
    // Growth from the first three windows to the last three (medians), per
    // operation between them. A leak of one allocation per operation is at
    // least 16 bytes per operation.
    auto median3 = [](double a, double b, double x) {
      return std::max(std::min(a, b), std::min(std::max(a, b), x));
    };
    double early = median3(v[0], v[1], v[2]), late = median3(v[7], v[8], v[9]);
    double growth = late - early, ops = k.operations * 7 / kWindows;
    auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    table.add_value(sec, k.label, "heap " + format_bytes(early),
                    (growth >= 0 ? "+" : "") + format_bytes(growth), growth / ops,
                    format_number(growth / ops, 3) + " " + k.unit, 1.0, true, true,
                    format_bytes(*lo) + ".." + format_bytes(*hi));
  }
}

}  // namespace qxbench
