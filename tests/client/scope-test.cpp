// kiv::Scope against the fake service: scopes destroyed on one thread while
// events arrive on the bus thread and on a host thread and completions on
// the host thread; once a destructor has returned none of its callables
// runs, and the library lets go of everything. Run under TSan and ASan too.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "context-thread.h"
#include "cxx-attached-env.h"
#include "figure.h"
#include "kiv.hpp"
#include "wait.h"

namespace {

using namespace std::chrono_literals;

constexpr int kScopes = 1000;

using qxtest::g_service;

// What one scope's callables touch; outlives the scope so that a late call
// is counted, not a use after free.
struct Probe {
  std::atomic<bool> gone{false};
  std::atomic<bool> inside{false};
  std::atomic<int> calls{0};
};
std::atomic<int> g_late{0};

void visit(Probe *p) {
  if (p->gone.load()) g_late.fetch_add(1);
  p->inside.store(true);
  std::this_thread::sleep_for(std::chrono::microseconds(20));  // long enough to be overlapped
  p->calls.fetch_add(1);
  if (p->gone.load()) g_late.fetch_add(1);
  p->inside.store(false);
}

TEST(Scope, DestroyedWhileEventsAndCompletionsArriveNothingRunsAfterwards) {
  qxtest::ContextThread host;  // as a host's main thread runs its context
  std::atomic<bool> stop{false};
  std::atomic<int> emitted{0};
  std::thread emitter([&] {
    while (!stop.load()) {
      qxtest::emit_from(*g_service, [&](QXCoreDbus *s) {
        for (int i = 0; i < 4; ++i) qxcore_dbus_emit_core_share_message_cb(s, 1, i, 0);
      });
      emitted.fetch_add(4);
    }
  });
  const long guards_before = kiv::detail::live_guards().load();
  std::vector<std::unique_ptr<Probe>> probes;
  int overlapped = 0, calls = 0;
  for (int i = 0; i < kScopes; ++i) {
    probes.push_back(std::make_unique<Probe>());
    Probe *p = probes.back().get();
    auto scope = std::make_unique<kiv::Scope>();
    kiv::on_core_share_message(*scope, [p](int32_t, int32_t, int32_t) { visit(p); });
    kiv::on_core_share_message(
        *scope, [p](int32_t, int32_t, int32_t) { visit(p); }, host.context());
    for (int r = 0; r < 2; ++r)
      kiv::set_navi_focus_async(
          *scope, 1, [p](const kiv::Outcome &) { visit(p); }, host.context());
    // Let some arrive, a different while each time.
    std::this_thread::sleep_for(std::chrono::microseconds(50 * (i % 8)));
    overlapped += p->inside.load();
    scope.reset();
    p->gone.store(true);
    calls += p->calls.load();
    if (i % 100 == 99) g_service->clear_calls();
  }
  stop = true;
  emitter.join();
  // Every handler removed, every request completed (cancelled or answered).
  EXPECT_TRUE(
      qxtest::wait_until([&] { return kiv::detail::live_guards().load() == guards_before; }, 20s))
      << kiv::detail::live_guards().load() - guards_before << " still held";
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(g_late.load(), 0);
  EXPECT_GT(calls, 0);
  qxtest::figure(
      "scope: %d scopes destroyed while %d events were sent: %d calls before, %d after, %d "
      "destructions overlapping a running callable\n",
      kScopes, emitted.load(), calls, g_late.load(), overlapped);
}

TEST(Scope, ACallableMayDestroyItsOwnScope) {
  qxtest::ContextThread host;
  auto *scope = new kiv::Scope();
  std::atomic<int> calls{0};
  std::atomic<bool> done{false};
  for (int r = 0; r < 2; ++r) {
    kiv::set_navi_focus_async(
        *scope, 1,
        [&, scope](const kiv::Outcome &) {
          calls.fetch_add(1);
          delete scope;  // the other completion is then never called
          done = true;
        },
        host.context());
  }
  ASSERT_TRUE(qxtest::wait_until([&] { return done.load(); }, 10s));
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(calls.load(), 1);
}

TEST(Scope, AClosedScopeTakesNothingMore) {
  qxtest::ContextThread host;
  kiv::Scope scope;
  scope.close();
  std::atomic<int> calls{0};
  // Counted before the handler: a closed scope must not keep one either.
  const long before = kiv::detail::live_guards().load();
  kiv::on_core_share_message(scope, [&](int32_t, int32_t, int32_t) { calls.fetch_add(1); });
  kiv::set_navi_focus_async(
      scope, 1, [&](const kiv::Outcome &) { calls.fetch_add(1); }, host.context());
  EXPECT_TRUE(g_cancellable_is_cancelled(scope.cancellable()));
  EXPECT_TRUE(qxtest::wait_until([&] { return kiv::detail::live_guards().load() == before; }, 10s));
  EXPECT_EQ(calls.load(), 0);
}

}  // namespace
