// After kiv_shutdown the library holds nothing of its non-blocking requests
// once their context has run briefly, even though the service never
// answers: with the service stopped (SIGSTOP) and requests in flight in the
// default mode (GLib's shared session connection), the shutdown completes
// each with "not attached" and ends its call inside GDBus, so the request
// records are freed long before GLib's 25 s timeout. White-box: it counts
// the library's request records (async_requests_live), so it links the
// internal archive; ASan's leak check and valgrind see the rest at exit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "async-requests.h"
#include "attach-modes.h"
#include "figure.h"
#include "private-bus.h"
#include "reliability-support.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Below the 128 replies that the test bus (dbus-daemon's built-in limits)
// lets one connection await: beyond that it answers for the service.
constexpr int kRequests = 90;
// Every third request carries the host's cancellable, every ninth has it
// cancelled before the shutdown.
bool with_cancellable(int i) { return i % 3 == 0; }
bool cancelled_first(int i) { return i % 9 == 0; }

// `calls` last: in default mode the global default context's completions
// run on the bus thread.
struct Completion {
  int result = 0;
  kiv_error error = KIV_ERROR_NONE;
  std::string text;
  std::atomic<int> calls{0};
};
void on_done(const kiv_request_outcome *outcome, void *data) {
  auto *c = static_cast<Completion *>(data);
  c->result = outcome->result;
  c->error = outcome->error;
  c->text = outcome->error_text;
  c->calls.fetch_add(1);
}

class ShutdownRelease : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qxtest::keep_alive_when_bus_closes();
    service_ = new qxtest::ServiceProcess(qxtest::shared_bus().address());
    ASSERT_TRUE(service_->ready());
    kiv_reg_share_message_cb(qxtest::count_sync_probe);
  }
  static void TearDownTestSuite() {
    kill(service_->pid(), SIGCONT);
    delete service_;
  }
  static qxtest::ServiceProcess *service_;
};
qxtest::ServiceProcess *ShutdownRelease::service_ = nullptr;

TEST_F(ShutdownRelease, EndsEveryCallOfAStoppedServiceInDefaultMode) {
  ASSERT_EQ(kiv_attach_dbus(), 0);
  ASSERT_TRUE(qxtest::events_and_requests_work(*service_));
  ASSERT_TRUE(qxtest::stop_process(service_->pid())) << "the service did not stop";
  ASSERT_EQ(async_requests_live(), 0);

  // The request thread's context: requests made with NULL complete there.
  GMainContext *context = g_main_context_new();
  g_main_context_push_thread_default(context);
  std::vector<Completion> completions(kRequests);
  std::vector<GCancellable *> cancellables(kRequests, nullptr);
  for (int i = 0; i < kRequests; ++i) {
    if (with_cancellable(i)) cancellables[i] = g_cancellable_new();
    kiv_set_navi_focus_async(1, nullptr, cancellables[i], on_done, &completions[i]);
  }
  // The host's cancellations before the shutdown complete as cancelled.
  int cancelled = 0;
  for (int i = 0; i < kRequests; ++i)
    if (cancelled_first(i)) {
      g_cancellable_cancel(cancellables[i]);
      ++cancelled;
    }
  auto calls_total = [&] {
    int n = 0;
    for (const Completion &c : completions) n += c.calls;
    return n;
  };
  EXPECT_TRUE(qxtest::wait_until([&] { return calls_total() == cancelled; }, 10s, context));
  EXPECT_EQ(async_requests_live(), kRequests - cancelled);

  const auto start = Clock::now();
  EXPECT_EQ(kiv_shutdown(), 0);
  // Iterated briefly, far less than any timeout: every record is gone.
  EXPECT_TRUE(qxtest::wait_until(
      [&] { return calls_total() == kRequests && async_requests_live() == 0; }, 10s, context));
  const long long released_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  // Nothing more arrives, not even when the host cancels now: each
  // completion ran once.
  for (GCancellable *c : cancellables)
    if (c != nullptr) g_cancellable_cancel(c);
  while (g_main_context_iteration(context, FALSE)) {
  }
  int not_attached = 0;
  for (int i = 0; i < kRequests; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(completions[i].calls, 1);
    EXPECT_EQ(completions[i].result, -1);
    const kiv_error expected = cancelled_first(i) ? KIV_ERROR_CANCELLED : KIV_ERROR_NOT_ATTACHED;
    EXPECT_EQ(completions[i].error, expected) << completions[i].text;
    not_attached += completions[i].error == KIV_ERROR_NOT_ATTACHED;
  }
  EXPECT_EQ(async_requests_live(), 0);
  g_main_context_pop_thread_default(context);
  for (GCancellable *c : cancellables)
    if (c != nullptr) g_object_unref(c);
  g_main_context_unref(context);
  ASSERT_EQ(kill(service_->pid(), SIGCONT), 0);

  // The next attachment's calls are not cancelled by the last shutdown.
  ASSERT_EQ(kiv_attach_dbus(), 0);
  Completion after;
  kiv_set_navi_focus_async(1, g_main_context_default(), nullptr, on_done, &after);
  EXPECT_TRUE(qxtest::pump_until([&] { return after.calls == 1; }));
  EXPECT_EQ(after.result, 0);
  EXPECT_EQ(kiv_shutdown(), 0);
  EXPECT_TRUE(qxtest::pump_until([] { return async_requests_live() == 0; }));

  qxtest::figure(
      "shutdown-release: service stopped, %d non-blocking requests in flight (default mode): "
      "%d completed \"not attached\", %d cancelled by the host before; every record released "
      "%lld ms after kiv_shutdown\n",
      kRequests - cancelled, not_attached, cancelled, released_ms);
}

// A handler on the bus thread (no context) that, at the first probe, stops
// the service and makes requests that complete on the bus thread's private
// context: the library's own, which nothing runs after the shutdown.
struct BusThreadRequests {
  pid_t service = 0;
  std::atomic<bool> made{false};
  std::vector<Completion> completions = std::vector<Completion>(kRequests / 10);
};
void on_probe(int32_t what, int32_t, int32_t, void *data) {
  auto *r = static_cast<BusThreadRequests *>(data);
  if (what != qxtest::kSyncStream || r->made.load()) return;
  if (!qxtest::stop_process(r->service)) return;
  for (Completion &c : r->completions) kiv_set_navi_focus_async(1, nullptr, nullptr, on_done, &c);
  r->made.store(true);
}

TEST_F(ShutdownRelease, EndsTheRequestsOnTheBusThreadsPrivateContext) {
  kiv_use_private_context(1);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  ASSERT_TRUE(qxtest::events_and_requests_work(*service_));
  BusThreadRequests r;
  r.service = service_->pid();
  ASSERT_NE(kiv_add_core_share_message_handler(on_probe, &r, nullptr, nullptr), 0u);
  ASSERT_TRUE(qxtest::wait_until([&] {
    service_->probe();
    return r.made.load();
  }));
  EXPECT_EQ(async_requests_live(), int(r.completions.size()));
  EXPECT_EQ(kiv_shutdown(), 0);
  // The bus thread ran their completions before it ended: nothing is left
  // although nobody runs its context any more.
  EXPECT_EQ(async_requests_live(), 0);
  for (const Completion &c : r.completions) {
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(c.error, KIV_ERROR_NOT_ATTACHED);
  }
  kiv_use_private_context(0);
  ASSERT_EQ(kill(service_->pid(), SIGCONT), 0);
}

}  // namespace
