// Heap of a fresh host (a child process) across many requests and events:
// after a warm-up, the bytes in use on the malloc heap must not grow.
#include <unistd.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>
#include <sstream>

#include "benchmarks.h"
#include "harness/config.h"
#include "harness/host.h"
#include "harness/process.h"
#include "kiv.h"

namespace qxbench {

namespace {

constexpr Method kRotation[] = {Method::kNaviFocus, Method::kLocation, Method::kTouch};
constexpr uint32_t kMicChunk = 10000, kPhoneChunk = 1000;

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

bool events(Countdown &countdown, const char *what, uint32_t n, uint32_t chunk,
            uint32_t entries) {
  for (uint32_t done = 0; done < n;) {
    uint32_t c = std::min(chunk, n - done);
    if (run_burst(countdown, what, c, entries) == 0) return false;
    done += c;
  }
  return true;
}

bool wait_running() {
  for (int i = 0; i < 5000; ++i) {
    GMainLoop *l = __atomic_load_n(&loop, __ATOMIC_ACQUIRE);
    if (l != nullptr && g_main_loop_is_running(l)) return true;
    usleep(1000);
  }
  return false;
}

}  // namespace

int child_memory(const char *result_path) {
  const Config &c = config();
  register_kiv_callbacks();
  if (kiv_attach_dbus() != 0 || !wait_running() || !host_connect()) return 1;
  // Warm-up: GLib's and GDBus's caches reach their working size.
  if (!requests(3000) || !events(g_kiv_mic, "mic", 5000, kMicChunk, 0) ||
      !events(g_kiv_phone, "phone", 300, kPhoneChunk, c.phone_entries))
    return 1;
  uint64_t before = heap_in_use();
  if (!requests(c.memory_requests)) return 1;
  uint64_t after_requests = heap_in_use();
  if (!events(g_kiv_mic, "mic", c.memory_events, kMicChunk, 0)) return 1;
  uint64_t after_mic = heap_in_use();
  if (!events(g_kiv_phone, "phone", c.memory_phone, kPhoneChunk, c.phone_entries)) return 1;
  uint64_t after_phone = heap_in_use();
  FILE *f = fopen(result_path, "w");
  if (f == nullptr) return 1;
  fprintf(f, "before %llu\nafter_requests %llu\nafter_mic %llu\nafter_phone %llu\n",
          (unsigned long long)before, (unsigned long long)after_requests,
          (unsigned long long)after_mic, (unsigned long long)after_phone);
  fclose(f);
  fflush(stdout);
  _exit(0);
}

void measure_memory(Table &table) {
  const Config &c = config();
  const std::string sec = "Memory";
  std::string result = c.work_dir + "/memory-result";
  unlink(result.c_str());
  // G_SLICE=always-malloc: GLib 2.74's slice allocator keeps freed slices
  // (sized by the deepest message queue a burst reached) in its own
  // magazines, which malloc counts as in use; with it, the heap shows only
  // what is still allocated.
  pid_t pid = spawn({"env", "G_SLICE=always-malloc", c.exe, "--child=memory", result, std::to_string(c.memory_requests),
                     std::to_string(c.memory_events), std::to_string(c.memory_phone)},
                    c.work_dir + "/memory.log");
  int code = wait_child(pid, 600000);
  std::map<std::string, double> r;
  std::istringstream in(read_text(result));
  std::string key;
  double value;
  while (in >> key >> value) r[key] = value;
  struct Window {
    std::string label, from, to, unit;
    double operations;
  };
  const Window windows[] = {
      {"heap growth over " + std::to_string(c.memory_requests) + " requests (8 threads)",
       "before", "after_requests", "B/req", double(c.memory_requests)},
      {"heap growth over " + std::to_string(c.memory_events) + " mic_req_cb events",
       "after_requests", "after_mic", "B/ev", double(c.memory_events)},
      {"heap growth over " + std::to_string(c.memory_phone) + " phone_status_cb events",
       "after_mic", "after_phone", "B/ev", double(c.memory_phone)},
  };
  for (const Window &w : windows) {
    if (code != 0 || r.count(w.from) == 0 || r.count(w.to) == 0) {
      table.add_note(sec, w.label, "", "", "", "no data");
      continue;
    }
    // A leak of one allocation per operation is at least 16 bytes per
    // operation; GLib's bounded caches amount to far less than 1 byte.
    double growth = r[w.to] - r[w.from];
    table.add_value(sec, w.label, "heap " + format_bytes(r[w.from]),
                    (growth >= 0 ? "+" : "") + format_bytes(growth), growth / w.operations,
                    format_number(growth / w.operations, 3) + " " + w.unit, 1.0, true);
  }
}

}  // namespace qxbench
