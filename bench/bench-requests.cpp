// Round trips of three requests through kiv_, the binding and the raw
// connection; 8 host threads at once; and the service side, our skeleton
// against a raw register_object service.
#include <thread>
#include <vector>

#include "benchmarks.h"
#include "harness/config.h"
#include "harness/host.h"
#include "harness/names.h"
#include "harness/process.h"
#include "kiv.h"

namespace qxbench {

namespace {

constexpr Method kMethods[] = {Method::kNaviFocus, Method::kLocation, Method::kTouch};
constexpr int kThreads = 8;
constexpr unsigned kWindow = 32;  // service side: calls in flight

std::string request_key(Method m, Path p) {
  return std::string("req/") + method_name(m) + "/" + path_name(p);
}

benchmark::internal::Benchmark *tune(benchmark::internal::Benchmark *b) {
  b->UseRealTime();
  if (config().smoke)
    b->Iterations(config().smoke_iterations);
  else
    b->MinTime(config().min_time);
  return b;
}

void bm_request(benchmark::State &state, Method m, Path p) {
  for (auto _ : state) {
    if (!request(m, p)) {
      state.SkipWithError("request failed");
      break;
    }
  }
}

void bm_threads(benchmark::State &state, bool kiv) {
  for (auto _ : state) {
    bool ok = kiv ? kiv_set_navi_focus(2) == 0 : raw_navi_focus(kCoreName);
    if (!ok) {
      state.SkipWithError("request failed");
      break;
    }
  }
}

// Pipelined asynchronous set_navi_focus calls, kWindow in flight, so that
// the service's own cost per call shows in the rate.
struct Pipeline {
  const char *destination;
  unsigned total, sent = 0, done = 0, failed = 0;
};

void on_reply(GObject *source, GAsyncResult *res, gpointer data) {
  auto *p = static_cast<Pipeline *>(data);
  GVariant *reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), res, nullptr);
  if (reply != nullptr)
    g_variant_unref(reply);
  else
    ++p->failed;
  ++p->done;
}

bool run_pipeline(GMainContext *context, const char *destination, unsigned total) {
  Pipeline p{destination, total};
  while (p.done < total) {
    while (p.sent < total && p.sent - p.done < kWindow) {
      g_dbus_connection_call(host().connection, destination, kCorePath, kInterface,
                             "set_navi_focus", g_variant_new("(i)", 2), G_VARIANT_TYPE_UNIT,
                             G_DBUS_CALL_FLAGS_NONE, -1, nullptr, on_reply, &p);
      ++p.sent;
    }
    g_main_context_iteration(context, TRUE);
  }
  return p.failed == 0;
}

void bm_service(benchmark::State &state, bool skeleton) {
  const char *destination = skeleton ? kCoreName : kRawName;
  pid_t pid = skeleton ? config().skeleton_pid : config().raw_pid;
  unsigned batch = config().service_batch;
  GMainContext *context = g_main_context_new();
  g_main_context_push_thread_default(context);
  uint64_t cpu = 0, calls = 0;
  for (auto _ : state) {
    uint64_t cpu0 = process_cpu_ns(pid);
    uint64_t t0 = now_ns();
    bool ok = run_pipeline(context, destination, batch);
    state.SetIterationTime(double(now_ns() - t0) * 1e-9);
    cpu += process_cpu_ns(pid) - cpu0;
    calls += batch;
    if (!ok) {
      state.SkipWithError("a call failed");
      break;
    }
  }
  state.counters["units"] = batch;
  state.counters["service_cpu"] = calls > 0 ? double(cpu) * 1e-9 / double(calls) : 0;
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
}

}  // namespace

void register_request_benchmarks() {
  for (Method m : kMethods)
    for (Path p : {Path::kKiv, Path::kBinding, Path::kRaw})
      tune(benchmark::RegisterBenchmark(request_key(m, p).c_str(), bm_request, m, p));
  tune(benchmark::RegisterBenchmark("req8/kiv", bm_threads, true))->Threads(kThreads);
  tune(benchmark::RegisterBenchmark("req8/raw", bm_threads, false))->Threads(kThreads);
  for (bool skeleton : {true, false})
    benchmark::RegisterBenchmark(skeleton ? "service/skeleton" : "service/raw", bm_service,
                                 skeleton)
        ->Iterations(1)
        ->UseManualTime();
}

void add_request_rows(Table &table, const Samples &samples) {
  const std::string sec = "Requests: round trip, log line included (stdout to a file)";
  for (Method m : kMethods) {
    std::string name = method_name(m);
    table.compare(samples, {sec, name + ": kiv_ / binding _sync", request_key(m, Path::kKiv),
                            request_key(m, Path::kBinding), Display::kTime, Relation::kRatio,
                            1.03, true});
    table.compare(samples, {sec, name + ": binding _sync / raw call", request_key(m, Path::kBinding),
                            request_key(m, Path::kRaw), Display::kTime, Relation::kRatio, 1.03,
                            true});
  }
  const std::string thr = "Requests: 8 host threads at once (set_navi_focus)";
  table.compare(samples, {thr, "8 threads: kiv_ / raw, requests per second", "req8/kiv",
                          "req8/raw", Display::kRate, Relation::kRatio, 0.95, false, true, 1,
                          "req/s"});
  table.compare(samples, {thr, "kiv_: 8 threads / 1 thread (scaling)", "req8/kiv",
                          request_key(Method::kNaviFocus, Path::kKiv), Display::kRate,
                          Relation::kRatio, 0, false, false, 1, "req/s"});
  const std::string svc = "Service side: set_navi_focus answered, 32 calls in flight";
  table.compare(samples, {svc, "skeleton / raw register_object, calls per second",
                          "service/skeleton", "service/raw", Display::kRate, Relation::kRatio,
                          0.95, false, true, 1, "calls/s"});
  Compare cpu{svc, "service CPU per call: skeleton / raw", "service/skeleton:service_cpu",
              "service/raw:service_cpu"};
  cpu.judged = false;
  table.compare(samples, cpu);
}

}  // namespace qxbench
