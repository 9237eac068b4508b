// Signal bursts from the service to the host: the library's callbacks
// against a raw g_dbus_connection_signal_subscribe handler on a main-loop
// thread, for mic_req_cb and for 10 KB phone_status_cb payloads. Each
// iteration runs one burst of each, in alternating order.
//
// And the cost of a steady stream: mic_req_cb at 10,000 per second to a
// fresh host process whose main-loop thread takes them, through a kiv_
// handler on its context or through a raw GDBusProxy subscribed on it: the
// CPU time of all the host's threads and their context switches, per event,
// and the median latency from the service's emit to the host's handler.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "benchmarks.h"
#include "harness/alternate.h"
#include "harness/config.h"
#include "harness/host.h"
#include "harness/process.h"
#include "kiv.h"

namespace qxbench {

namespace {

struct Road {
  Countdown *countdown;
  const char *what;  // the service's burst kind
};

void bm_burst(benchmark::State &state, bool phone) {
  const Road roads[2] = {{phone ? &g_kiv_phone : &g_kiv_mic, phone ? "phone" : "mic"},
                         {phone ? &g_raw_phone : &g_raw_mic, phone ? "phone-raw" : "mic-raw"}};
  const uint32_t count = phone ? config().phone_burst : config().mic_burst;
  const uint32_t entries = phone ? config().phone_entries : 0;
  uint64_t ns[2] = {}, bursts = 0;
  static size_t k = 0;  // carries the rotation on across repetitions
  for (auto _ : state) {
    for (size_t i : ordering<2>(k++)) {
      uint64_t t = run_burst(*roads[i].countdown, roads[i].what, count, entries);
      if (t == 0) {
        state.SkipWithError("not every event arrived in time");
        return;
      }
      ns[i] += t;
    }
    ++bursts;
  }
  double events = double(bursts) * count;
  state.counters["kiv"] = double(ns[0]) * 1e-9 / events;
  state.counters["raw"] = double(ns[1]) * 1e-9 / events;
}

constexpr uint32_t kRate = 10000;  // events per second

// The stream's hosts: a kiv_ handler with the trace off (the delivery
// alone), the same with the default trace lines, and the raw GDBusProxy.
constexpr const char *kRateHosts[] = {"kiv", "kiv-trace", "raw"};

std::map<std::string, double> read_values(const std::string &path) {
  std::map<std::string, double> values;
  std::istringstream in(read_text(path));
  std::string key;
  double value;
  while (in >> key >> value) values[key] = value;
  return values;
}

// Each iteration runs the three hosts in alternating order, one child each.
void bm_rate(benchmark::State &state) {
  const Config &c = config();
  const uint32_t events = c.smoke ? 500 : 20000;
  double cpu[3] = {}, switches[3] = {}, p50[3] = {}, n = 0;
  static size_t k = 0;
  for (auto _ : state) {
    ++n;
    for (size_t i : ordering<3>(k++)) {
      std::string result = c.work_dir + "/rate-result";
      unlink(result.c_str());
      std::vector<std::string> argv;
      if (i != 1) argv = {"env", "QXCORE_TRACE=off"};
      for (const std::string &a : {c.exe, std::string("--child=rate"), std::string(kRateHosts[i]),
                                   result, std::to_string(events)})
        argv.push_back(a);
      int code = run_to_end(argv, c.work_dir + "/rate.log", 120000);
      std::map<std::string, double> r = read_values(result);
      if (code != 0 || r.count("cpu_ns") == 0) {
        state.SkipWithError("rate child failed");
        return;
      }
      cpu[i] += r["cpu_ns"] * 1e-9 / events;
      switches[i] += r["switches"] / events;
      p50[i] += r["p50_us"] * 1e-6;
    }
  }
  for (size_t i = 0; i < 3; ++i) {
    state.counters[std::string(kRateHosts[i]) + "_cpu"] = cpu[i] / n;
    state.counters[std::string(kRateHosts[i]) + "_switches"] = switches[i] / n;
    state.counters[std::string(kRateHosts[i]) + "_p50"] = p50[i] / n;
  }
}

}  // namespace

namespace {

// Latencies of the measured stream, microseconds; written by the one thread
// that takes the events.
std::vector<int32_t> g_latencies;
std::atomic<bool> g_measuring{false};

void record_latency(int32_t sent) {
  if (g_measuring.load(std::memory_order_relaxed) && g_latencies.size() < g_latencies.capacity())
    g_latencies.push_back(since_sent_us(sent));
}

}  // namespace

int child_rate(const char *host_kind, const char *result_path, uint32_t events) {
  const bool kiv = strcmp(host_kind, "raw") != 0;
  if (!host_connect()) return 1;
  Countdown &countdown = kiv ? g_kiv_mic : g_proxy_mic;
  // The host's main-loop thread: the raw receiver's, or one of its own
  // whose context the kiv_ handler is added for.
  std::unique_ptr<RawReceiver> raw;
  GMainContext *context = nullptr;
  GMainLoop *loop = nullptr;
  std::thread thread;
  if (kiv) {
    if (kiv_attach_dbus() != 0 || !wait_loop_running(5000)) return 1;
    context = g_main_context_new();
    loop = g_main_loop_new(context, FALSE);
    thread = std::thread([&] {
      g_main_context_push_thread_default(context);
      g_main_loop_run(loop);
      g_main_context_pop_thread_default(context);
    });
    kiv_add_mic_req_handler(
        [](uint8_t, uint8_t, uint8_t, int32_t sent, void *) {
          record_latency(sent);
          g_kiv_mic.hit();
        },
        nullptr, nullptr, context);
  } else {
    g_raw_mic_hook = record_latency;
    raw = std::make_unique<RawReceiver>();
  }
  g_latencies.reserve(events);
  const char *what = kiv ? "mic-paced" : "mic-proxy-paced";
  // Warm-up, then the measured stream.
  if (run_burst(countdown, what, kRate / 10, kRate) == 0) return 1;
  rusage before, after;
  g_measuring = true;
  getrusage(RUSAGE_SELF, &before);
  if (run_burst(countdown, what, events, kRate) == 0) return 1;
  getrusage(RUSAGE_SELF, &after);
  g_measuring = false;
  std::vector<int32_t> latencies = g_latencies;
  if (latencies.empty()) return 1;
  std::nth_element(latencies.begin(), latencies.begin() + latencies.size() / 2, latencies.end());
  const int32_t p50 = latencies[latencies.size() / 2];
  auto ns = [](const timeval &t) {
    return uint64_t(t.tv_sec) * 1000000000ull + t.tv_usec * 1000ull;
  };
  const uint64_t cpu =
      ns(after.ru_utime) + ns(after.ru_stime) - ns(before.ru_utime) - ns(before.ru_stime);
  const long switches = (after.ru_nvcsw + after.ru_nivcsw) - (before.ru_nvcsw + before.ru_nivcsw);
  FILE *f = fopen(result_path, "w");
  if (f == nullptr) return 1;
  fprintf(f, "cpu_ns %llu\nswitches %ld\np50_us %d\n", (unsigned long long)cpu, switches, p50);
  fclose(f);
  fflush(stdout);
  // The bus thread is never joined: end the process without teardown.
  _exit(0);
}

void register_event_benchmarks() {
  // Two pairs of bursts per repetition (in alternating order); three of
  // the shorter phone bursts.
  bool smoke = config().smoke;
  benchmark::RegisterBenchmark("event/mic", bm_burst, false)
      ->Iterations(smoke ? 1 : 2)
      ->UseRealTime();
  benchmark::RegisterBenchmark("event/phone", bm_burst, true)
      ->Iterations(smoke ? 1 : 3)
      ->UseRealTime();
  benchmark::RegisterBenchmark("event/rate", bm_rate)->Iterations(1)->UseRealTime();
}

void add_event_rows(Table &table, const Samples &samples) {
  const std::string sec = "Events: service burst to the host having seen all";
  table.compare(samples, {sec,
                          "mic_req_cb x" + std::to_string(config().mic_burst) +
                              ": kiv_ callback / raw subscription",
                          "event/mic:kiv", "event/mic:raw", Display::kRate, Relation::kRatio, 0.90,
                          false, true, 1, "ev/s"});
  double payload_mb = (12.0 + 1036.0 * config().phone_entries) / 1e6;
  table.compare(
      samples,
      {sec, "phone_status_cb 10 KB x" + std::to_string(config().phone_burst) + ": kiv_ / raw",
       "event/phone:kiv", "event/phone:raw", Display::kRate, Relation::kRatio, 0.90, false, true,
       payload_mb, "MB/s"});

  const std::string stream =
      "Events: mic_req_cb at 10,000/s to the host's main-loop thread "
      "(all the host's threads)";
  table.compare(samples, {stream,
                          "CPU per event: kiv_ handler on the host's context, trace off / raw "
                          "GDBusProxy on the host's loop",
                          "event/rate:kiv_cpu", "event/rate:raw_cpu", Display::kTime,
                          Relation::kRatio, 1.05, true});
  table.compare(samples, {stream, "CPU per event: the same, default trace lines / raw GDBusProxy",
                          "event/rate:kiv-trace_cpu", "event/rate:raw_cpu", Display::kTime,
                          Relation::kRatio, 0, true, false});
  // Context switches per event, shown as events per switch (a rate): the
  // ratio is raw's switches per event over the kiv_ host's.
  table.compare(samples,
                {stream, "events per context switch: kiv_ handler, trace off / raw GDBusProxy",
                 "event/rate:kiv_switches", "event/rate:raw_switches", Display::kRate,
                 Relation::kRatio, 0.98, false, true, 1, "ev/switch"});
  table.compare(samples, {stream,
                          "p50 latency, service's emit to the handler: kiv_ handler, trace off / "
                          "raw GDBusProxy",
                          "event/rate:kiv_p50", "event/rate:raw_p50", Display::kTime,
                          Relation::kRatio, 0, true, false});
}

}  // namespace qxbench
