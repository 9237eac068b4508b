// kiv_attach_dbus against creating the proxy alone, each measured in a
// fresh child process (an attachment lasts for the life of a process), and
// the resident memory each adds.
#include <unistd.h>

#include <map>
#include <sstream>
#include <vector>

#include "benchmarks.h"
#include "harness/alternate.h"
#include "harness/config.h"
#include "harness/names.h"
#include "harness/process.h"
#include "kiv.h"
#include "qxcore-dbus.h"

namespace qxbench {

namespace {

std::map<std::string, double> read_result(const std::string &path) {
  std::map<std::string, double> values;
  std::istringstream in(read_text(path));
  std::string key;
  double value;
  while (in >> key >> value) values[key] = value;
  return values;
}

// The two C hosts (attach-host.c) in alternating order, once per iteration:
// resident and heap bytes in use after the attachment.
void host_rounds(benchmark::State &state) {
  const Config &c = config();
  const char *hosts[2] = {QXBENCH_ATTACH_KIV, QXBENCH_ATTACH_RAW};
  double rss[2] = {}, heap[2] = {}, n = 0;
  static size_t k = 0;
  for (int round = 0; round < (c.smoke ? 1 : 2); ++round, ++n) {
    for (size_t i : ordering<2>(k++)) {
      std::string result = c.work_dir + "/host-result";
      unlink(result.c_str());
      int code = run_to_end({hosts[i], result}, c.work_dir + "/attach-host.log", 30000);
      std::map<std::string, double> r = read_result(result);
      if (code != 0 || r.count("rss") == 0) {
        state.SkipWithError("attach host failed");
        return;
      }
      rss[i] += r["rss"];
      heap[i] += r["heap"];
    }
  }
  state.counters["kiv_host_rss"] = rss[0] / n;
  state.counters["raw_host_rss"] = rss[1] / n;
  state.counters["kiv_host_heap"] = heap[0] / n;
  state.counters["raw_host_heap"] = heap[1] / n;
}

// One child with kiv_attach_dbus and one creating the proxy alone, in
// alternating order. Counters: seconds and resident bytes added for each.
void bm_attach(benchmark::State &state) {
  const Config &c = config();
  const char *modes[2] = {"--child=attach", "--child=proxy"};
  double ns[2] = {}, rss[2] = {}, lib = 0;
  static size_t k = 0;  // carries the rotation on across repetitions
  double n = 0;
  for (auto _ : state) {
    ++n;
    for (size_t i : ordering<2>(k++)) {
      std::string result = c.work_dir + "/attach-result";
      unlink(result.c_str());
      int code = run_to_end({c.exe, modes[i], result}, c.work_dir + "/attach.log", 30000);
      std::map<std::string, double> r = read_result(result);
      if (code != 0 || r.count("ns") == 0) {
        state.SkipWithError("child failed");
        return;
      }
      ns[i] += r["ns"];
      rss[i] += r["rss_after"] - r["rss_before"];
      if (i == 0) lib = r["lib_rss"];
    }
  }
  host_rounds(state);
  state.counters["kiv"] = ns[0] * 1e-9 / n;
  state.counters["proxy"] = ns[1] * 1e-9 / n;
  state.counters["kiv_rss"] = rss[0] / n;
  state.counters["proxy_rss"] = rss[1] / n;
  state.counters["lib_rss"] = lib;
}

}  // namespace

void register_attach_benchmarks() {
  benchmark::RegisterBenchmark("attach", bm_attach)
      ->Iterations(config().smoke ? 1 : 2)
      ->UseRealTime();
}

void add_attach_rows(Table &table, const Samples &samples) {
  const std::string sec = "Attach: in a fresh process";
  table.compare(samples, {sec, "kiv_attach_dbus - proxy creation alone", "attach:kiv",
                          "attach:proxy", Display::kTime, Relation::kDifference, 10, true});
  const std::string mem = "Memory";
  auto median = [&](const std::string &key) { return stats_of(samples.values(key)).median; };
  double kiv = median("attach:kiv_rss"), proxy = median("attach:proxy_rss");
  bool have = !samples.values("attach:kiv_rss").empty();
  const char *verdict = have ? "info" : "no data";
  table.add_note(mem, "resident memory added: attach / proxy alone", format_bytes(kiv),
                 format_bytes(proxy),
                 have ? (kiv >= proxy ? "+" : "") + format_bytes(kiv - proxy) : "", verdict);
  // Against a C host with a raw GDBusProxy, which does not load the
  // library: the median of the per-repetition differences.
  auto difference = [&](const std::string &measure, const std::string &what, double target_kib) {
    const std::map<long, double> *kiv_host = samples.find("attach:kiv_host_" + what);
    const std::map<long, double> *raw = samples.find("attach:raw_host_" + what);
    std::vector<double> diffs, a, b;
    if (kiv_host == nullptr || raw == nullptr) kiv_host = raw = nullptr;
    for (auto [rep, v] : kiv_host != nullptr ? *kiv_host : std::map<long, double>{}) {
      auto it = raw->find(rep);
      if (it == raw->end()) continue;
      diffs.push_back(v - it->second);
      a.push_back(v);
      b.push_back(it->second);
    }
    if (diffs.empty()) {
      table.add_note(mem, measure, "", "", "", "no data");
      return;
    }
    Stats d = stats_of(diffs);
    table.add_value(mem, measure, format_bytes(stats_of(a).median),
                    format_bytes(stats_of(b).median), d.median / 1024,
                    (d.median >= 0 ? "+" : "") + format_bytes(d.median), target_kib, true, true,
                    format_bytes(d.min) + ".." + format_bytes(d.max));
  };
  difference("RSS after attach: kiv_ host - raw GDBusProxy host (KiB)", "rss", 300);
  difference("heap in use after attach: kiv_ host - raw GDBusProxy host (KiB)", "heap", 60);
  table.add_note(mem, "libqxcore.so resident after attach", format_bytes(median("attach:lib_rss")),
                 "", "", verdict);
}

int child_attach(bool kiv, const char *result_path) {
  uint64_t rss_before = resident_bytes();
  uint64_t t0 = now_ns();
  bool ok;
  QXCoreDbus *proxy = nullptr;
  if (kiv) {
    ok = kiv_attach_dbus() == 0;
  } else {
    proxy = qxcore_dbus_proxy_new_for_bus_sync(G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE,
                                               kCoreName, kCorePath, nullptr, nullptr);
    ok = proxy != nullptr;
  }
  uint64_t ns = now_ns() - t0;
  if (kiv && ok) {
    // Memory is read once the bus thread has wired the signals and runs its
    // loop (attach returns as soon as the proxy exists).
    wait_loop_running(2000);
  }
  uint64_t rss_after = resident_bytes();
  FILE *f = fopen(result_path, "w");
  if (f == nullptr) return 1;
  fprintf(f, "ns %llu\nrss_before %llu\nrss_after %llu\nlib_rss %llu\n", (unsigned long long)ns,
          (unsigned long long)rss_before, (unsigned long long)rss_after,
          (unsigned long long)mapped_resident_bytes("libqxcore"));
  fclose(f);
  fflush(stdout);
  // The bus thread is never joined: end the process without teardown.
  _exit(ok ? 0 : 1);
}

}  // namespace qxbench
