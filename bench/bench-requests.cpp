// Round trips of three requests through kiv_, the binding and the raw
// connection; 8 host threads at once; and the service side, our skeleton
// against a raw register_object service. Variants alternate call by call
// (or slice by slice) inside each repetition, so they share its conditions.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "benchmarks.h"
#include "harness/alternate.h"
#include "harness/config.h"
#include "harness/host.h"
#include "harness/names.h"
#include "harness/process.h"
#include "kiv.h"

namespace qxbench {

namespace {

constexpr Method kMethods[] = {Method::kNaviFocus, Method::kLocation, Method::kTouch};
constexpr Path kPaths[] = {Path::kKiv, Path::kBinding, Path::kRaw};
constexpr int kThreads = 8;
constexpr unsigned kWindow = 32;  // service side: calls in flight

std::string request_key(Method m) { return std::string("req/") + method_name(m); }

// One iteration: the three paths once each, in a rotating order; each
// call is timed on its own. Counters: seconds per call of each path.
void bm_request(benchmark::State &state, Method m) {
  uint64_t ns[3] = {}, n = 0;
  static size_t k = 0;  // carries the rotation on across repetitions
  for (auto _ : state) {
    ++n;
    for (size_t i : ordering<3>(k++)) {
      uint64_t t0 = now_ns();
      bool ok = request(m, kPaths[i]);
      ns[i] += now_ns() - t0;
      if (!ok) {
        state.SkipWithError("request failed");
        return;
      }
    }
  }
  for (size_t i = 0; i < 3; ++i)
    state.counters[path_name(kPaths[i])] = double(ns[i]) * 1e-9 / double(n);
}

// 8 threads call without pause; a coordinator switches them between the
// kiv_, binding and raw paths in slices. Calls are counted from a settling
// time after each switch (calls begun on the previous path have finished
// by then) to the end of the slice. Counters: seconds per request of each
// path at the 8-thread throughput.
void bm_threads(benchmark::State &state) {
  const bool smoke = config().smoke;
  const int slices = smoke ? 3 : 24;
  const useconds_t settle_us = 3000, slice_us = smoke ? 10000 : 30000;
  uint64_t ns[3] = {}, calls[3] = {};
  static size_t k = 0;  // carries the rotation on across repetitions
  for (auto _ : state) {
    std::atomic<int> path{0};  // index into kPaths; -1 stops the threads
    std::atomic<uint64_t> completed{0};
    std::atomic<bool> failed{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&] {
        for (int p; (p = path.load(std::memory_order_acquire)) >= 0;) {
          bool ok = kPaths[p] == Path::kKiv ? kiv_set_navi_focus(2) == 0
                    : kPaths[p] == Path::kBinding
                        ? qxcore_dbus_call_set_navi_focus_sync(host().proxy, 2, nullptr, nullptr)
                        : raw_navi_focus(kCoreName, kCorePath);
          if (!ok) failed = true;
          completed.fetch_add(1, std::memory_order_relaxed);
        }
      });
    for (int s = 0; s < slices; s += 3) {
      for (size_t p : ordering<3>(k++)) {
        path.store(int(p), std::memory_order_release);
        usleep(settle_us);
        uint64_t c0 = completed.load(), t0 = now_ns();
        usleep(slice_us);
        // A loaded machine can let a short (smoke) slice pass without one
        // completed call: the slice then runs on until one completes (at
        // most 10 s), so that every path has a sample.
        for (int w = 0; completed.load() == c0 && w < 10000; ++w) usleep(1000);
        calls[p] += completed.load() - c0;
        ns[p] += now_ns() - t0;
      }
    }
    path.store(-1);
    for (auto &t : threads) t.join();
    if (failed) {
      state.SkipWithError("request failed");
      return;
    }
  }
  for (size_t i = 0; i < 3; ++i)
    state.counters[path_name(kPaths[i])] =
        calls[i] > 0 ? double(ns[i]) * 1e-9 / double(calls[i]) : 0;
}

// Pipelined asynchronous set_navi_focus calls, kWindow in flight, so that
// the service's own cost per call shows in the rate.
struct Pipeline {
  unsigned done = 0, failed = 0;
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

bool run_pipeline(GMainContext *context, const char *path, unsigned total) {
  Pipeline p;
  unsigned sent = 0;
  while (p.done < total) {
    while (sent < total && sent - p.done < kWindow) {
      g_dbus_connection_call(host().connection, kCoreName, path, kInterface, "set_navi_focus",
                             g_variant_new("(i)", 2), G_VARIANT_TYPE_UNIT, G_DBUS_CALL_FLAGS_NONE,
                             -1, nullptr, on_reply, &p);
      ++sent;
    }
    g_main_context_iteration(context, TRUE);
  }
  return p.failed == 0;
}

// One iteration: a batch to the skeleton and one to the raw vtable of the
// service, in alternating order. Counters: seconds per call answered and
// the service process's CPU seconds per call, for each.
void bm_service(benchmark::State &state) {
  const char *paths[2] = {kCorePath, kRawObjectPath};
  const pid_t pid = config().service_pid;
  const unsigned batch = config().service_batch;
  GMainContext *context = g_main_context_new();
  g_main_context_push_thread_default(context);
  uint64_t ns[2] = {}, cpu[2] = {}, calls = 0;
  static size_t k = 0;  // carries the rotation on across repetitions
  for (auto _ : state) {
    for (size_t i : ordering<2>(k++)) {
      uint64_t cpu0 = process_cpu_ns(pid), t0 = now_ns();
      bool ok = run_pipeline(context, paths[i], batch);
      ns[i] += now_ns() - t0;
      cpu[i] += process_cpu_ns(pid) - cpu0;
      if (!ok) {
        state.SkipWithError("a call failed");
        break;
      }
    }
    calls += batch;
  }
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  if (calls == 0) return;
  state.counters["skeleton"] = double(ns[0]) * 1e-9 / double(calls);
  state.counters["raw"] = double(ns[1]) * 1e-9 / double(calls);
  state.counters["skeleton_cpu"] = double(cpu[0]) * 1e-9 / double(calls);
  state.counters["raw_cpu"] = double(cpu[1]) * 1e-9 / double(calls);
}

// Many non-blocking requests at once that the service never answers (it
// is stopped meanwhile): `in_flight` set_navi_focus calls made back to
// back on this thread's own context with a 1 s timeout, then the context
// iterated until every one has timed out and completed; through
// kiv_set_navi_focus_async and through g_dbus_proxy_call on the binding's
// proxy, in alternating order. All time out together, so completing them
// is one burst on the host's loop. Counters: this process's CPU time (all
// threads) per request, and the wall time from the timeout to the last
// completion, of each.
constexpr int kInFlightTimeoutMs = 1000;

struct Batch {
  unsigned done = 0, failed = 0;  // failed: ended otherwise than by the timeout
};

void on_kiv_done(const kiv_request_outcome *o, void *data) {
  auto *b = static_cast<Batch *>(data);
  ++b->done;
  if (o->error != KIV_ERROR_TIMEOUT) ++b->failed;
}

void on_proxy_done(GObject *proxy, GAsyncResult *res, gpointer data) {
  auto *b = static_cast<Batch *>(data);
  GError *error = nullptr;
  GVariant *r = g_dbus_proxy_call_finish(G_DBUS_PROXY(proxy), res, &error);
  ++b->done;
  if (r != nullptr) g_variant_unref(r);
  if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) ++b->failed;
  g_clear_error(&error);
}

bool run_batch(GMainContext *context, bool kiv, unsigned n) {
  Batch b;
  for (unsigned i = 0; i < n; ++i) {
    if (kiv)
      kiv_set_navi_focus_async(2, nullptr, nullptr, on_kiv_done, &b);
    else
      g_dbus_proxy_call(G_DBUS_PROXY(host().proxy), "set_navi_focus", g_variant_new("(i)", 2),
                        G_DBUS_CALL_FLAGS_NONE, kInFlightTimeoutMs, nullptr, on_proxy_done, &b);
  }
  while (b.done < n) g_main_context_iteration(context, TRUE);
  return b.failed == 0;
}

void bm_in_flight(benchmark::State &state) {
  const auto in_flight = unsigned(state.range(0));
  const pid_t service = config().service_pid;
  GMainContext *context = g_main_context_new();
  g_main_context_push_thread_default(context);
  kiv_set_request_timeout(kInFlightTimeoutMs);
  uint64_t ns[2] = {}, cpu[2] = {}, requests = 0, batches = 0;
  static size_t k = 0;  // carries the rotation on across repetitions
  bool ok = true;
  for (auto _ : state) {
    for (size_t i : ordering<2>(k++)) {
      kill(service, SIGSTOP);
      const uint64_t cpu0 = process_cpu_ns(getpid()), t0 = now_ns();
      ok = run_batch(context, i == 0, in_flight) && ok;
      ns[i] += now_ns() - t0;
      cpu[i] += process_cpu_ns(getpid()) - cpu0;
      kill(service, SIGCONT);
      // The service answers the calls queued for it in order: once this
      // one returns, it has worked through the batch.
      ok = raw_navi_focus(kCoreName, kCorePath) && ok;
    }
    requests += in_flight;
    ++batches;
  }
  kiv_set_request_timeout(-1);
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  if (!ok) {
    state.SkipWithError("a request ended otherwise than by its timeout");
    return;
  }
  if (requests == 0) return;
  const char *names[2] = {"kiv", "proxy"};
  for (size_t i = 0; i < 2; ++i) {
    const std::string n = names[i];
    state.counters[n + "_cpu"] = double(cpu[i]) * 1e-9 / double(requests);
    state.counters[n + "_late"] =
        (double(ns[i]) * 1e-9 / double(batches)) - kInFlightTimeoutMs * 1e-3;
  }
}

constexpr unsigned kInFlight[] = {1, 1000, 5000, 50000};
std::string in_flight_key(unsigned n) { return "inflight/" + std::to_string(n); }

}  // namespace

void register_request_benchmarks() {
  const bool smoke = config().smoke;
  for (Method m : kMethods) {
    auto *b = benchmark::RegisterBenchmark(request_key(m).c_str(), bm_request, m)->UseRealTime();
    if (smoke)
      b->Iterations(config().smoke_iterations);
    else
      b->MinTime(config().min_time);
  }
  benchmark::RegisterBenchmark("req8", bm_threads)->Iterations(1)->UseRealTime();
  benchmark::RegisterBenchmark("service", bm_service)->Iterations(smoke ? 1 : 6)->UseRealTime();
  // Each batch waits out the timeout: one batch per repetition; a
  // repetition of three for the single request, whose cost is small.
  for (unsigned n : kInFlight)
    benchmark::RegisterBenchmark(in_flight_key(n).c_str(), bm_in_flight)
        ->Arg(n)
        ->Iterations(n == 1 && !smoke ? 3 : 1)
        ->UseRealTime();
}

void add_request_rows(Table &table, const Samples &samples) {
  const std::string sec = "Requests: round trip, log line included (stdout to a file)";
  for (Method m : kMethods) {
    std::string name = method_name(m), key = request_key(m);
    table.compare(samples, {sec, name + ": kiv_ / binding _sync", key + ":kiv", key + ":binding",
                            Display::kTime, Relation::kRatio, 1.03, true});
    table.compare(samples, {sec, name + ": binding _sync / raw call", key + ":binding",
                            key + ":raw", Display::kTime, Relation::kRatio, 1.03, true});
  }
  const std::string thr = "Requests: 8 host threads at once (set_navi_focus)";
  table.compare(samples, {thr, "8 threads: kiv_ / raw, requests per second", "req8:kiv", "req8:raw",
                          Display::kRate, Relation::kRatio, 0.95, false, true, 1, "req/s"});
  table.compare(samples, {thr, "8 threads: binding _sync / raw", "req8:binding", "req8:raw",
                          Display::kRate, Relation::kRatio, 0, false, false, 1, "req/s"});
  table.compare(samples, {thr, "kiv_: 8 threads / 1 thread (scaling)", "req8:kiv",
                          request_key(Method::kNaviFocus) + ":kiv", Display::kRate,
                          Relation::kRatio, 0, false, false, 1, "req/s"});
  const std::string svc =
      "Service side: set_navi_focus answered, 32 calls in flight, one service process";
  table.compare(samples,
                {svc, "skeleton / register_object vtable, calls per second", "service:skeleton",
                 "service:raw", Display::kRate, Relation::kRatio, 0.95, false, true, 1, "calls/s"});
  Compare cpu{svc, "service CPU per call: skeleton / register_object", "service:skeleton_cpu",
              "service:raw_cpu"};
  cpu.judged = false;
  table.compare(samples, cpu);
  const std::string fl =
      "Non-blocking set_navi_focus: N in flight on one context, unanswered, all timing out after "
      "1 s; host CPU (all threads) per request";
  const std::string one = in_flight_key(1), thousand = in_flight_key(1000);
  for (unsigned n : kInFlight) {
    const std::string key = in_flight_key(n), count = std::to_string(n);
    if (n != 1)
      table.compare(samples,
                    {fl, "kiv_: " + count + " in flight / 1", key + ":kiv_cpu", one + ":kiv_cpu",
                     Display::kTime, Relation::kRatio, 1.02, true, n == 5000});
    // A single request pays the loop's wake-ups alone; from 1,000 on the
    // cost per request is the growth with the number in flight.
    if (n > 1000)
      table.compare(samples,
                    {fl, "kiv_: " + count + " in flight / 1000", key + ":kiv_cpu",
                     thousand + ":kiv_cpu", Display::kTime, Relation::kRatio, 0, true, false});
    table.compare(samples,
                  {fl, "kiv_ / g_dbus_proxy_call, " + count + " in flight", key + ":kiv_cpu",
                   key + ":proxy_cpu", Display::kTime, Relation::kRatio, 0, true, false});
  }
  // From the timeout to the last completion: how long the host's loop is
  // busy completing them (time per batch, not per request).
  const std::string last = in_flight_key(50000);
  Compare late{fl,
               "50000 in flight, from the timeout to the last completion: kiv_ / g_dbus_proxy_call",
               last + ":kiv_late", last + ":proxy_late"};
  late.judged = false;
  table.compare(samples, late);
}

}  // namespace qxbench
