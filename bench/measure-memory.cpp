// Heap of a fresh host (a child process) across many requests and events:
// after a warm-up, the bytes in use on the malloc heap must not grow.
#include <unistd.h>

#include <map>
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

bool requests(uint32_t n) {
  for (uint32_t i = 0; i < n; ++i)
    if (!request(kRotation[i % 3], Path::kKiv)) return false;
  return true;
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
  if (!events(g_kiv_mic, "mic", c.memory_events, kMicChunk, 0) ||
      !events(g_kiv_phone, "phone", c.memory_phone, kPhoneChunk, c.phone_entries))
    return 1;
  uint64_t after_events = heap_in_use();
  FILE *f = fopen(result_path, "w");
  if (f == nullptr) return 1;
  fprintf(f, "before %llu\nafter_requests %llu\nafter_events %llu\n", (unsigned long long)before,
          (unsigned long long)after_requests, (unsigned long long)after_events);
  fclose(f);
  fflush(stdout);
  _exit(0);
}

void measure_memory(Table &table) {
  const Config &c = config();
  const std::string sec = "Memory";
  std::string result = c.work_dir + "/memory-result";
  unlink(result.c_str());
  pid_t pid = spawn({c.exe, "--child=memory", result, std::to_string(c.memory_requests),
                     std::to_string(c.memory_events), std::to_string(c.memory_phone)},
                    c.work_dir + "/memory.log");
  int code = wait_child(pid, 600000);
  std::map<std::string, double> r;
  std::istringstream in(read_text(result));
  std::string key;
  double value;
  while (in >> key >> value) r[key] = value;
  std::string req_label = "heap growth over " + std::to_string(c.memory_requests) + " requests";
  std::string ev_label = "heap growth over " + std::to_string(c.memory_events) + " mic + " +
                         std::to_string(c.memory_phone) + " phone events";
  if (code != 0 || r.size() != 3) {
    table.add_note(sec, req_label, "", "", "", "no data");
    table.add_note(sec, ev_label, "", "", "", "no data");
    return;
  }
  // A leak of one allocation per operation is at least 16 bytes per
  // operation; bounded caches amount to far less than 1 byte per operation.
  double req_growth = r["after_requests"] - r["before"];
  double ev_growth = r["after_events"] - r["after_requests"];
  double events = double(c.memory_events + c.memory_phone);
  table.add_value(sec, req_label, "heap " + format_bytes(r["before"]),
                  (req_growth >= 0 ? "+" : "") + format_bytes(req_growth), req_growth / c.memory_requests,
                  format_number(req_growth / c.memory_requests, 3) + " B/req", 1.0, true);
  table.add_value(sec, ev_label, "heap " + format_bytes(r["after_requests"]),
                  (ev_growth >= 0 ? "+" : "") + format_bytes(ev_growth), ev_growth / events,
                  format_number(ev_growth / events, 3) + " B/ev", 1.0, true);
}

}  // namespace qxbench
