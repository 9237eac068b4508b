// Signal bursts from the service to the host: the library's callbacks
// against a raw g_dbus_connection_signal_subscribe handler on a main-loop
// thread, for mic_req_cb and for 10 KB phone_status_cb payloads.
#include "benchmarks.h"
#include "harness/config.h"
#include "harness/host.h"

namespace qxbench {

namespace {

void bm_burst(benchmark::State &state, Countdown *countdown, const char *what, bool phone) {
  uint32_t count = phone ? config().phone_burst : config().mic_burst;
  uint32_t entries = phone ? config().phone_entries : 0;
  for (auto _ : state) {
    uint64_t ns = run_burst(*countdown, what, count, entries);
    if (ns == 0) {
      state.SkipWithError("not every event arrived in time");
      break;
    }
    state.SetIterationTime(double(ns) * 1e-9);
  }
  state.counters["units"] = count;
}

void add(const char *name, Countdown *countdown, const char *what, bool phone) {
  benchmark::RegisterBenchmark(name, bm_burst, countdown, what, phone)
      ->Iterations(1)
      ->UseManualTime();
}

}  // namespace

void register_event_benchmarks() {
  add("event/mic/kiv", &g_kiv_mic, "mic", false);
  add("event/mic/raw", &g_raw_mic, "mic-raw", false);
  add("event/phone/kiv", &g_kiv_phone, "phone", true);
  add("event/phone/raw", &g_raw_phone, "phone-raw", true);
}

void add_event_rows(Table &table, const Samples &samples) {
  const std::string sec = "Events: service burst to the host having seen all";
  table.compare(samples, {sec,
                          "mic_req_cb x" + std::to_string(config().mic_burst) +
                              ": kiv_ callback / raw subscription",
                          "event/mic/kiv", "event/mic/raw", Display::kRate, Relation::kRatio,
                          0.90, false, true, 1, "ev/s"});
  double payload_mb = (12.0 + 1036.0 * config().phone_entries) / 1e6;
  table.compare(samples, {sec,
                          "phone_status_cb 10 KB x" + std::to_string(config().phone_burst) +
                              ": kiv_ / raw",
                          "event/phone/kiv", "event/phone/raw", Display::kRate, Relation::kRatio,
                          0.90, false, true, payload_mb, "MB/s"});
}

}  // namespace qxbench
