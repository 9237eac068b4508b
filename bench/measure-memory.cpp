// Heap of a fresh host (a child process) across many requests and events:
// after a warm-up, the bytes in use on the malloc heap must not grow.
#include <unistd.h>

#include <string.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "benchmarks.h"
#include "harness/config.h"
#include "harness/host.h"
#include "harness/payload.h"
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

// A phone status as a careful host would copy it for a queue of its own:
// the header, an array of entries, each text at its length, and the
// queue's link.
struct HandEntry {
  uint32_t value1, value2;
  char *text1, *text2, *text3, *text4;
};
struct HandCopy {
  uint32_t header_value, entry_count;
  HandEntry *entries;
};

uint32_t be32(const uint8_t *p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
char *text_of(const uint8_t *field) {
  const char *text = reinterpret_cast<const char *>(field);
  return g_strndup(text, strnlen(text, 257));
}

void hand_copy(GQueue *queue, GVariant *payload) {
  gsize size = 0;
  const auto *b = static_cast<const uint8_t *>(g_variant_get_fixed_array(payload, &size, 1));
  auto *copy = g_new(HandCopy, 1);
  copy->entry_count = be32(b + 4);
  copy->header_value = be32(b + 8);
  copy->entries = g_new(HandEntry, copy->entry_count);
  for (uint32_t i = 0; i < copy->entry_count; ++i) {
    const uint8_t *e = b + 12 + size_t(1036) * i;
    copy->entries[i] = {be32(e),          be32(e + 775),    text_of(e + 4),
                        text_of(e + 261), text_of(e + 518), text_of(e + 779)};
  }
  g_queue_push_tail(queue, copy);
}

void hand_free(gpointer data) {
  auto *copy = static_cast<HandCopy *>(data);
  for (uint32_t i = 0; i < copy->entry_count; ++i) {
    HandEntry &e = copy->entries[i];
    g_free(e.text1);
    g_free(e.text2);
    g_free(e.text3);
    g_free(e.text4);
  }
  g_free(copy->entries);
  g_free(copy);
}

// Heap per phone status queued for a context that nobody runs: a kiv_
// handler's copy, and the hand-written copy of the same payload.
bool queued_phone(FILE *f, uint32_t n, uint32_t entries) {
  GMainContext *context = g_main_context_new();
  const uint64_t h0 = heap_in_use();
  const guint id = kiv_add_phone_status_handler([](const kiv_phone_status_info *, void *) {},
                                                nullptr, nullptr, context);
  if (run_burst(g_kiv_phone, "phone", n, entries) == 0 || !settle()) return false;
  const uint64_t h1 = heap_in_use();
  kiv_remove_handler(id);
  g_main_context_unref(context);
  GVariant *payload = phone_status_variant(entries);
  GQueue queue = G_QUEUE_INIT;
  const uint64_t h2 = heap_in_use();
  for (uint32_t i = 0; i < n; ++i) hand_copy(&queue, payload);
  const uint64_t h3 = heap_in_use();
  g_queue_clear_full(&queue, hand_free);
  g_variant_unref(payload);
  fprintf(f, "queued_kiv %f\nqueued_hand %f\n", double(h1 - h0) / n, double(h3 - h2) / n);
  return true;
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
  if (!queued_phone(f, c.memory_phone / kWindows, c.phone_entries)) return 1;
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
  // A queued phone status: bytes per event, the library's copy against the
  // hand-written one.
  {
    const std::string label = "phone_status_cb, " + std::to_string(c.phone_entries) +
                              " entries, queued for a context nobody runs: kiv_ copy / "
                              "hand-written copy";
    const std::vector<double> &kiv = series["queued_kiv"], &hand = series["queued_hand"];
    if (code != 0 || kiv.size() != 1 || hand.size() != 1 || hand[0] <= 0)
      table.add_note(sec, label, "", "", "", "no data");
    else
      table.add_value(sec, label, format_bytes(kiv[0]), format_bytes(hand[0]), kiv[0] / hand[0],
                      format_number(kiv[0] / hand[0], 3), 1.1, true);
  }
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
