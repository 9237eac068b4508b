// kiv_attach_dbus against creating the proxy alone, each measured in a
// fresh child process (an attachment lasts for the life of a process), and
// the resident memory each adds.
#include <unistd.h>

#include <map>
#include <sstream>

#include "benchmarks.h"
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

void bm_attach(benchmark::State &state, bool kiv) {
  const Config &c = config();
  std::string result = c.work_dir + "/attach-result";
  std::map<std::string, double> r;
  for (auto _ : state) {
    unlink(result.c_str());
    pid_t pid = spawn({c.exe, kiv ? "--child=attach" : "--child=proxy", result},
                      c.work_dir + "/attach.log");
    int code = wait_child(pid, 30000);
    r = read_result(result);
    if (code != 0 || r.count("ns") == 0) {
      state.SkipWithError("child failed");
      break;
    }
    state.SetIterationTime(r["ns"] * 1e-9);
  }
  state.counters["rss_added"] = r["rss_after"] - r["rss_before"];
  state.counters["lib_rss"] = r["lib_rss"];
}

}  // namespace

void register_attach_benchmarks() {
  benchmark::RegisterBenchmark("attach/kiv", bm_attach, true)->Iterations(1)->UseManualTime();
  benchmark::RegisterBenchmark("attach/proxy", bm_attach, false)->Iterations(1)->UseManualTime();
}

void add_attach_rows(Table &table, const Samples &samples) {
  const std::string sec = "Attach: in a fresh process";
  table.compare(samples, {sec, "kiv_attach_dbus - proxy creation alone", "attach/kiv",
                          "attach/proxy", Display::kTime, Relation::kDifference, 10, true});
  const std::string mem = "Memory";
  auto median = [&](const std::string &key) { return stats_of(samples.values(key)).median; };
  double kiv = median("attach/kiv:rss_added"), proxy = median("attach/proxy:rss_added");
  bool have = !samples.values("attach/kiv:rss_added").empty();
  const char *verdict = have ? "info" : "no data";
  table.add_note(mem, "resident memory added: attach / proxy alone", format_bytes(kiv),
                 format_bytes(proxy), have ? "+" + format_bytes(kiv - proxy) : "", verdict);
  table.add_note(mem, "libqxcore.so resident after attach",
                 format_bytes(median("attach/kiv:lib_rss")), "", "", verdict);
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
    for (int i = 0; i < 2000; ++i) {
      GMainLoop *l = __atomic_load_n(&loop, __ATOMIC_ACQUIRE);
      if (l != nullptr && g_main_loop_is_running(l)) break;
      usleep(1000);
    }
  }
  uint64_t rss_after = resident_bytes();
  FILE *f = fopen(result_path, "w");
  if (f == nullptr) return 1;
  fprintf(f, "ns %llu\nrss_before %llu\nrss_after %llu\nlib_rss %llu\n",
          (unsigned long long)ns, (unsigned long long)rss_before, (unsigned long long)rss_after,
          (unsigned long long)mapped_resident_bytes("libqxcore"));
  fclose(f);
  fflush(stdout);
  // The bus thread is never joined: end the process without teardown.
  _exit(ok ? 0 : 1);
}

}  // namespace qxbench
