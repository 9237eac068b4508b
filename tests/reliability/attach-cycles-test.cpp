// Attach/shutdown cycles with blocking requests in flight leave nothing
// behind. In each cycle four threads are blocked in a request to the
// stopped service when kiv_shutdown runs; the library must still drop the
// last reference on its proxy itself and dispatch what GLib queues for the
// bus thread's context. Leak checkers judge the run: ASan's at exit and the
// memcheck run under valgrind (once 4 blocks lost per cycle). QXREL_CYCLES
// changes the number of cycles, to compare what is left after few and many.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "attach-modes.h"
#include "figure.h"
#include "private-bus.h"
#include "reliability-support.h"

using namespace std::chrono_literals;

namespace {

constexpr int kRequestThreads = 4;
int cycles() {
  const char *n = g_getenv("QXREL_CYCLES");
  return n != nullptr && atoi(n) > 0 ? atoi(n) : 100;
}

struct Mode {
  const char *name;
  int private_context;
  int survive;
};
constexpr Mode kModes[] = {{"default", 0, 0}, {"private", 1, 0}, {"survive+private", 1, 1}};

// Threads making blocking requests until told to stop.
class RequestThreads {
 public:
  RequestThreads() {
    for (int i = 0; i < kRequestThreads; ++i)
      threads_.emplace_back([this] {
        while (!stop_.load()) {
          in_call_.fetch_add(1);
          const int result = kiv_set_navi_focus(1);
          in_call_.fetch_sub(1);
          if (result != 0) std::this_thread::sleep_for(1ms);
        }
      });
  }
  ~RequestThreads() {
    stop_.store(true);
    for (std::thread &t : threads_) t.join();
  }
  int in_call() const { return in_call_.load(); }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> in_call_{0};
  std::vector<std::thread> threads_;
};

TEST(AttachCycles, BlockingRequestsInFlightLeaveNothingBehind) {
  // Four threads spinning on requests would write a trace line each.
  g_setenv("QXCORE_TRACE", "off", TRUE);
  const std::string address = qxtest::shared_bus().address();
  qxtest::keep_alive_when_bus_closes();
  qxtest::ServiceProcess service(address);
  ASSERT_TRUE(service.ready());

  {
    RequestThreads requests;
    for (const Mode &mode : kModes) {
      SCOPED_TRACE(mode.name);
      kiv_use_private_context(mode.private_context);
      kiv_set_survive_bus_loss(mode.survive);
      for (int cycle = 0; cycle < cycles(); ++cycle) {
        ASSERT_EQ(kiv_attach_dbus(), 0) << "cycle " << cycle;
        ASSERT_TRUE(qxtest::stop_process(service.pid()));
        // Every thread blocked in a call the service will not answer.
        ASSERT_TRUE(qxtest::wait_until([&] { return requests.in_call() == kRequestThreads; }));
        std::this_thread::sleep_for(20ms);
        ASSERT_EQ(kiv_shutdown(), 0) << "cycle " << cycle;
        ASSERT_EQ(kill(service.pid(), SIGCONT), 0);
      }
    }
  }
  kiv_use_private_context(0);
  kiv_set_survive_bus_loss(0);
  qxtest::figure(
      "attach-cycles: %d cycles in each of %zu modes (default, private, survive+private), %d "
      "blocking requests in flight at each shutdown\n",
      cycles(), std::size(kModes), kRequestThreads);
}

}  // namespace
