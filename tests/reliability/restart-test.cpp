// The core service is killed and started again 20 times while this process,
// attached once, keeps making requests and the service keeps emitting
// numbered signals. Requests fail only while no service exists and succeed
// again afterwards with no action by the host; every instance's signals
// reach the callback, in order; descriptors and heap do not grow with the
// number of restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "child-process.h"
#include "kiv.h"
#include "private-bus.h"
#include "process-usage.h"
#include "reliability-support.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRestarts = 20;
constexpr int kRequestThreads = 2;
constexpr size_t kMaxRequests = 400000;  // bound on the request loop

struct Stream {
  std::atomic<int> count{0};
  std::atomic<int> last{-1};
  std::atomic<int> order_errors{0};
};
Stream g_streams[kRestarts + 1];

void on_share_message(int32_t what, int32_t seq, int32_t) {
  if (what < 1 || what > kRestarts) return;
  Stream &s = g_streams[what];
  if (seq <= s.last.load()) s.order_errors.fetch_add(1);
  s.last.store(seq);
  s.count.fetch_add(1);
}

struct Request {
  Clock::time_point start, end;
  int result;
};

// Host threads that request without pause; records every request.
class Requester {
 public:
  Requester() {
    records_.reserve(kMaxRequests);
    for (int i = 0; i < kRequestThreads; ++i) threads_.emplace_back([this] { run(); });
  }
  ~Requester() { stop(); }
  void stop() {
    stop_.store(true);
    for (auto &t : threads_)
      if (t.joinable()) t.join();
  }
  // Holds the threads between two requests (for a quiet measurement).
  void pause(bool on) {
    paused_.store(on);
    if (on)
      while (busy_.load() != 0) std::this_thread::yield();
  }
  // True once a request that started at or after `t` ended with `result`.
  bool seen_since(Clock::time_point t, int result) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
      if (it->start < t) break;
      if (it->result == result) return true;
    }
    return false;
  }
  std::vector<Request> records() {
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
  }

 private:
  void run() {
    while (!stop_.load()) {
      if (paused_.load()) {
        std::this_thread::sleep_for(1ms);
        continue;
      }
      busy_.fetch_add(1);
      if (paused_.load()) {
        busy_.fetch_sub(1);
        continue;
      }
      Request r;
      r.start = Clock::now();
      r.result = kiv_report_driving_status(3);
      r.end = Clock::now();
      busy_.fetch_sub(1);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (records_.size() >= kMaxRequests) return;
        records_.push_back(r);
      }
      std::this_thread::sleep_for(200us);
    }
  }

  std::atomic<bool> stop_{false}, paused_{false};
  std::atomic<int> busy_{0};
  std::mutex mutex_;
  std::vector<Request> records_;
  std::vector<std::thread> threads_;
};

struct Phase {
  Clock::time_point spawned, ready, killed, gone;
};

TEST(ServiceRestarts, RequestsAndSignalsRecoverWithoutHostAction) {
  const std::string env = "DBUS_SESSION_BUS_ADDRESS=" + qxtest::shared_bus().address();
  kiv_reg_share_message_cb(on_share_message);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  qxtest::keep_alive_when_bus_closes();

  Requester requester;
  std::vector<Phase> phases(kRestarts + 1);
  int fds_baseline = 0, fds_final = 0;
  size_t heap_baseline = 0, heap_final = 0;
  std::string line;

  for (int k = 1; k <= kRestarts; ++k) {
    phases[k].spawned = Clock::now();
    {
      qxtest::ChildProcess service(qxtest::helper_command("qxrel-service", {std::to_string(k)}),
                                   {env});
      ASSERT_TRUE(service.wait_for_line("ready", line, 60s)) << "instance " << k;
      phases[k].ready = Clock::now();
      ASSERT_TRUE(service.send_line("emit-every 500"));

      EXPECT_TRUE(qxtest::wait_until([&] { return g_streams[k].count.load() >= 20; }, 30s))
          << "signals of instance " << k << " did not reach the callback";
      EXPECT_TRUE(qxtest::wait_until([&] { return requester.seen_since(phases[k].ready, 0); }, 30s))
          << "requests did not recover with instance " << k;

      phases[k].killed = Clock::now();
      service.kill_and_reap();
      phases[k].gone = Clock::now();
    }
    EXPECT_TRUE(qxtest::wait_until([&] { return requester.seen_since(phases[k].gone, -1); }, 30s))
        << "requests kept succeeding with no service (instance " << k << ")";

    if (k == 5 || k == kRestarts) {
      requester.pause(true);
      // Let the last signals of the killed instance drain first.
      std::this_thread::sleep_for(100ms);
      (k == 5 ? fds_baseline : fds_final) = qxtest::open_fd_count();
      (k == 5 ? heap_baseline : heap_final) = qxtest::live_heap_bytes();
      requester.pause(false);
    }
  }
  requester.stop();

  // Every request made wholly while a service existed succeeded; none made
  // wholly while none existed (after one was reaped, before the next was
  // started) did.
  long up_ok = 0, up_failed = 0, down_ok = 0, down_failed = 0;
  for (const Request &r : requester.records()) {
    for (int k = 1; k <= kRestarts; ++k) {
      if (r.start >= phases[k].ready && r.end <= phases[k].killed) {
        (r.result == 0 ? up_ok : up_failed)++;
      } else if (r.start >= phases[k].gone && (k == kRestarts || r.end <= phases[k + 1].spawned)) {
        (r.result == 0 ? down_ok : down_failed)++;
      }
    }
  }
  EXPECT_EQ(up_failed, 0) << "requests failed while a service existed";
  EXPECT_EQ(down_ok, 0) << "requests succeeded with no service";
  EXPECT_GT(up_ok, 0);
  EXPECT_GT(down_failed, 0);

  long signals = 0;
  for (int k = 1; k <= kRestarts; ++k) {
    EXPECT_GT(g_streams[k].count.load(), 0) << "instance " << k;
    EXPECT_EQ(g_streams[k].order_errors.load(), 0) << "instance " << k;
    signals += g_streams[k].count.load();
  }

  EXPECT_LE(fds_final, fds_baseline) << "descriptors grow with restarts";
  // A leak of anything per restart (a proxy, a connection, a subscription)
  // would add up over 15 restarts; allow for allocator noise only.
  const long heap_growth = long(heap_final) - long(heap_baseline);
  EXPECT_LT(heap_growth, 64 * 1024) << "heap grows with restarts";

  printf(
      "service-restarts: %d restarts survived, %zu requests (%ld ok with service, "
      "%ld failed without), %ld signals delivered, fds %d -> %d, heap %+ld bytes "
      "(restart 5 -> %d)\n",
      kRestarts, requester.records().size(), up_ok, down_failed, signals, fds_baseline, fds_final,
      heap_growth, kRestarts);
}

}  // namespace
