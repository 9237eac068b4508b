// kiv_shutdown never waits for the service. With the service stopped
// (SIGSTOP) and requests in flight, in every combination of the opt-in
// modes, kiv_shutdown returns long before any request timeout: the blocking
// requests on other threads return -1 with "not attached" at once, and the
// non-blocking ones complete so on their contexts (one on a worker's
// context, one on the global default context, which the thread that calls
// kiv_shutdown runs, as a Qt or GApplication host does).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "attach-modes.h"
#include "context-thread.h"
#include "figure.h"
#include "private-bus.h"
#include "reliability-support.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int32_t kTimeoutMsec = 20000;
constexpr int kBlockingThreads = 4;
// Far below every timeout of the test (20 s, or GLib's 25 s).
constexpr auto kLongBeforeTimeout = 10s;

struct Mode {
  const char *name;
  int private_context;
  int survive;
  bool bounded;  // kiv_set_request_timeout(kTimeoutMsec); else GLib's 25 s
};
// The rows without a timeout come first: the setting cannot be undone.
constexpr Mode kModes[] = {
    {"default", 0, 0, false},        {"private", 1, 0, false},
    {"survive", 0, 1, false},        {"survive+private", 1, 1, false},
    {"bounded", 0, 0, true},         {"bounded+private", 1, 0, true},
    {"bounded+survive", 0, 1, true}, {"bounded+survive+private", 1, 1, true},
};

long long ms_since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

struct AsyncOutcome {
  std::atomic<bool> done{false};
  int result = 0;
  kiv_error error = KIV_ERROR_NONE;
};
void on_done(const kiv_request_outcome *outcome, void *data) {
  auto *async = static_cast<AsyncOutcome *>(data);
  async->result = outcome->result;
  async->error = outcome->error;
  async->done.store(true);
}

class ShutdownInFlight : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    address_ = qxtest::shared_bus().address();
    qxtest::start_suite_service(address_, service_);
  }
  static void TearDownTestSuite() {
    kill(service_->pid(), SIGCONT);
    delete service_;
  }
  static std::string address_;
  static qxtest::ServiceProcess *service_;
};
std::string ShutdownInFlight::address_;
qxtest::ServiceProcess *ShutdownInFlight::service_ = nullptr;

TEST_F(ShutdownInFlight, CompletesEveryRequestAtOnceInEveryMode) {
  std::string figures;
  long long worst_ms = 0;
  for (const Mode &mode : kModes) {
    SCOPED_TRACE(mode.name);
    kiv_use_private_context(mode.private_context);
    kiv_set_survive_bus_loss(mode.survive);
    if (mode.bounded) {
      ASSERT_EQ(kiv_set_request_timeout(kTimeoutMsec), 0);
    }
    ASSERT_EQ(kiv_attach_dbus(), 0);
    ASSERT_TRUE(qxtest::events_and_requests_work(*service_));
    ASSERT_TRUE(qxtest::stop_process(service_->pid())) << "the service did not stop";

    qxtest::ContextThread worker(qxtest::ContextThread::Pending::dispatch);
    AsyncOutcome on_worker, on_default;
    kiv_set_navi_focus_async(1, worker.context(), nullptr, on_done, &on_worker);
    kiv_set_navi_focus_async(1, g_main_context_default(), nullptr, on_done, &on_default);
    struct Blocking {
      int result = 0;
      kiv_error error = KIV_ERROR_NONE;
      Clock::time_point returned;
    };
    std::vector<Blocking> blocking(kBlockingThreads);
    std::atomic<int> started{0};
    std::vector<std::thread> threads;
    for (Blocking &b : blocking)
      threads.emplace_back([&b, &started] {
        started.fetch_add(1);
        b.result = kiv_set_navi_focus(2);
        b.error = kiv_last_error();
        b.returned = Clock::now();
      });
    ASSERT_TRUE(qxtest::wait_until([&] { return started.load() == kBlockingThreads; }));
    std::this_thread::sleep_for(200ms);  // every call sent, none answered

    const auto start = Clock::now();
    EXPECT_EQ(kiv_shutdown(), 0);
    const long long shutdown_ms = ms_since(start);
    for (std::thread &t : threads) t.join();
    long long requests_ms = 0;
    for (const Blocking &b : blocking) {
      EXPECT_EQ(b.result, -1);
      EXPECT_EQ(b.error, KIV_ERROR_NOT_ATTACHED);
      requests_ms = std::max<long long>(
          requests_ms,
          std::chrono::duration_cast<std::chrono::milliseconds>(b.returned - start).count());
    }
    EXPECT_TRUE(qxtest::wait_until([&] { return on_worker.done.load(); }));
    EXPECT_TRUE(qxtest::pump_until([&] { return on_default.done.load(); }));
    requests_ms = std::max(requests_ms, ms_since(start));
    for (const AsyncOutcome *a : {&on_worker, &on_default}) {
      EXPECT_EQ(a->result, -1);
      EXPECT_EQ(a->error, KIV_ERROR_NOT_ATTACHED);
    }
    EXPECT_LT(shutdown_ms, std::chrono::milliseconds(kLongBeforeTimeout).count());
    EXPECT_LT(requests_ms, std::chrono::milliseconds(kLongBeforeTimeout).count());
    worst_ms = std::max(worst_ms, shutdown_ms);
    figures += std::string(figures.empty() ? "" : ", ") + mode.name + " " +
               std::to_string(shutdown_ms) + "/" + std::to_string(requests_ms);
    ASSERT_EQ(kill(service_->pid(), SIGCONT), 0);
  }
  kiv_use_private_context(0);
  kiv_set_survive_bus_loss(0);
  qxtest::figure(
      "shutdown-inflight: service stopped, %d blocking + 2 non-blocking requests in flight, "
      "timeout 20 s (GLib's 25 s unbounded): shutdown/all requests done in ms: %s; worst "
      "shutdown %lld ms\n",
      kBlockingThreads, figures.c_str(), worst_ms);
}

}  // namespace
