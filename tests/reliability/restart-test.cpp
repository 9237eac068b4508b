// The core service is killed and started again 20 times while this process,
// attached once, keeps making requests and the service keeps emitting
// numbered signals (one instance ends while the bus thread is held back by a
// callback). Each instance is reported present and then absent;
// requests fail only while no service exists and succeed again once the
// library has reported the next one, with no action by the host; every
// instance's signals reach the callback, in order; descriptors and heap do
// not grow with the number of restarts.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "child-process.h"
#include "figure.h"
#include "kiv.h"
#include "private-bus.h"
#include "process-usage.h"
#include "reliability-support.h"

using namespace std::chrono_literals;

namespace {

constexpr int kRestarts = 20;
constexpr int kRequestThreads = 2;

struct Stream {
  std::atomic<int> count{0};
  std::atomic<int> last{-1};
  std::atomic<int> order_errors{0};
};
Stream g_streams[kRestarts + 1];

// One instance's end reaches a bus thread that is busy (as under load, in
// every run): a callback of that instance holds the bus thread until the
// next instance is ready, so the library hears of the end and of the new
// owner only then, in one burst.
constexpr int kHeldInstance = 3;
std::atomic<bool> g_hold{false}, g_holding{false}, g_release{false};

void on_share_message(int32_t what, int32_t seq, int32_t) {
  if (what < 1 || what > kRestarts) return;
  if (what == kHeldInstance && g_hold.load() && !g_release.load()) {
    g_holding.store(true);
    qxtest::wait_until([] { return g_release.load(); }, 60s);
  }
  Stream &s = g_streams[what];
  if (seq <= s.last.load()) s.order_errors.fetch_add(1);
  s.last.store(seq);
  s.count.fetch_add(1);
}

// The run is a sequence of windows, four per instance k: 4k spawned (not yet
// known to the library), 4k+1 up (the library has reported the service
// present), 4k+2 being killed, 4k+3 down (reaped, the next not yet
// spawned). A request is judged by the window it lies in wholly.
//
// "Up" starts at the library's presence report, not when the service says
// it is ready: requests go to the owner the bus thread last heard of, and a
// loaded bus thread may still be dispatching the old instance's signals and
// its departure when the new one is ready.
enum WindowKind { kSpawned = 0, kUp = 1, kKilling = 2, kDown = 3 };
constexpr int window(int k, WindowKind kind) { return 4 * k + kind; }

std::atomic<int> g_window{0};
std::atomic<int> g_present_instance{0};  // the last instance reported present
std::atomic<int> g_absent_instance{0};   // the last of those reported absent again
std::atomic<int> g_presence_errors{0};   // a report out of turn

struct Tally {
  std::atomic<long> ok{0}, failed{0};
};
Tally g_up[kRestarts + 1], g_down[kRestarts + 1];

// The bus thread's presence reports: "present" opens the up window of the
// instance just spawned; "absent" comes after the last signal of the
// instance that went (the bus sends the owner change after its messages).
void on_service_status(uint8_t present) {
  const int w = g_window.load();
  const int k = w / 4;
  if (present) {
    int expected = window(k, kSpawned);
    if (g_window.compare_exchange_strong(expected, window(k, kUp)))
      g_present_instance.store(k);
    else
      g_presence_errors.fetch_add(1);
  } else if (const int went = g_present_instance.load(); went != 0) {
    // Reported while or after it is killed; a busy bus thread may report it
    // only once the next instance has been spawned.
    if (w != window(went, kKilling) && w != window(went, kDown) && w != window(went + 1, kSpawned))
      g_presence_errors.fetch_add(1);
    g_absent_instance.store(went);
  }
}

// Host threads that request without pause and tally each request in the
// window it started and ended in.
class Requester {
 public:
  Requester() {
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
  long made() const { return made_.load(); }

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
      const int before = g_window.load();
      const int result = kiv_report_driving_status(3);
      const int after = g_window.load();
      busy_.fetch_sub(1);
      made_.fetch_add(1);
      if (before == after && (before % 4 == kUp || before % 4 == kDown)) {
        Tally &t = (before % 4 == kUp ? g_up : g_down)[before / 4];
        (result == 0 ? t.ok : t.failed).fetch_add(1);
      }
      std::this_thread::sleep_for(200us);
    }
  }

  std::atomic<bool> stop_{false}, paused_{false};
  std::atomic<int> busy_{0};
  std::atomic<long> made_{0};
  std::vector<std::thread> threads_;
};

TEST(ServiceRestarts, RequestsAndSignalsRecoverWithoutHostAction) {
  const std::string env = "DBUS_SESSION_BUS_ADDRESS=" + qxtest::shared_bus().address();
  kiv_reg_share_message_cb(on_share_message);
  kiv_reg_service_status_cb(on_service_status);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  qxtest::keep_alive_when_bus_closes();

  Requester requester;
  int fds_baseline = 0, fds_final = 0;
  size_t heap_baseline = 0, heap_final = 0;
  std::string line;

  for (int k = 1; k <= kRestarts; ++k) {
    g_window.store(window(k, kSpawned));
    {
      qxtest::ChildProcess service(qxtest::helper_command("qxrel-service", {std::to_string(k)}),
                                   {env});
      ASSERT_TRUE(service.wait_for_line("ready", line, 60s)) << "instance " << k;
      ASSERT_TRUE(service.send_line("emit-every 500"));
      if (k == kHeldInstance + 1) g_release.store(true);

      ASSERT_TRUE(qxtest::wait_until([&] { return g_window.load() == window(k, kUp); }, 30s))
          << "instance " << k << " was not reported present";
      EXPECT_TRUE(qxtest::wait_until([&] { return g_streams[k].count.load() >= 20; }, 30s))
          << "signals of instance " << k << " did not reach the callback";
      EXPECT_TRUE(qxtest::wait_until([&] { return g_up[k].ok.load() > 0; }, 30s))
          << "requests did not recover with instance " << k;

      if (k == kHeldInstance) {
        g_hold.store(true);
        ASSERT_TRUE(qxtest::wait_until([] { return g_holding.load(); }, 30s));
      }
      g_window.store(window(k, kKilling));
      service.kill_and_reap();
      g_window.store(window(k, kDown));
    }
    EXPECT_TRUE(qxtest::wait_until([&] { return g_down[k].failed.load() > 0; }, 30s))
        << "requests kept succeeding with no service (instance " << k << ")";

    if (k == 5 || k == kRestarts) {
      // The absent report comes after the killed instance's last signal: the
      // bus thread holds nothing of it any more.
      EXPECT_TRUE(qxtest::wait_until([&] { return g_absent_instance.load() == k; }, 30s))
          << "instance " << k << " was not reported absent";
      requester.pause(true);
      if (k == 5) {
        fds_baseline = qxtest::settled_open_fd_count();
        heap_baseline = qxtest::live_heap_bytes();
      } else {
        // GLib's worker thread may for a moment still hold the reaped child's
        // wait, and with it the main context (an eventfd) that ChildProcess
        // waited on: a leak stays, that one goes.
        qxtest::wait_until([&] { return qxtest::open_fd_count() <= fds_baseline; }, 30s);
        fds_final = qxtest::open_fd_count();
        heap_final = qxtest::live_heap_bytes();
      }
      requester.pause(false);
    }
  }
  requester.stop();
  EXPECT_TRUE(qxtest::wait_until([] { return g_absent_instance.load() == kRestarts; }, 30s));
  EXPECT_EQ(g_presence_errors.load(), 0) << "presence reported out of turn";

  // Every request made wholly while the library knew a service succeeded;
  // none made wholly while none existed (after one was reaped, before the
  // next was started) did.
  long up_ok = 0, up_failed = 0, down_ok = 0, down_failed = 0, signals = 0;
  for (int k = 1; k <= kRestarts; ++k) {
    EXPECT_EQ(g_up[k].failed.load(), 0) << "requests failed while instance " << k << " was up";
    EXPECT_EQ(g_down[k].ok.load(), 0) << "requests succeeded after instance " << k << " went";
    EXPECT_GT(g_streams[k].count.load(), 0) << "instance " << k;
    EXPECT_EQ(g_streams[k].order_errors.load(), 0) << "instance " << k;
    up_ok += g_up[k].ok.load();
    up_failed += g_up[k].failed.load();
    down_ok += g_down[k].ok.load();
    down_failed += g_down[k].failed.load();
    signals += g_streams[k].count.load();
  }
  EXPECT_GT(up_ok, 0);
  EXPECT_GT(down_failed, 0);

  EXPECT_LE(fds_final, fds_baseline) << "descriptors grow with restarts";
  // A leak of anything per restart (a proxy, a connection, a subscription)
  // would add up over 15 restarts; allow for allocator noise only.
  const long heap_growth = long(heap_final) - long(heap_baseline);
  EXPECT_LT(heap_growth, 64 * 1024) << "heap grows with restarts";

  qxtest::figure(
      "service-restarts: %d restarts survived, %ld requests (%ld ok with service, "
      "%ld failed without), %ld signals delivered, fds %d -> %d, heap %+ld bytes "
      "(restart 5 -> %d)\n",
      kRestarts, requester.made(), up_ok, down_failed, signals, fds_baseline, fds_final,
      heap_growth, kRestarts);
}

}  // namespace
