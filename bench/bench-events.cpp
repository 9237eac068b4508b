// Signal bursts from the service to the host: the library's callbacks
// against a raw g_dbus_connection_signal_subscribe handler on a main-loop
// thread, for mic_req_cb and for 10 KB phone_status_cb payloads. Each
// iteration runs one burst of each, in alternating order.
#include "benchmarks.h"
#include "harness/alternate.h"
#include "harness/config.h"
#include "harness/host.h"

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

}  // namespace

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
}

}  // namespace qxbench
