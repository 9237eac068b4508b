// The host API against qxcore-sim on a bus of the test's own: non-blocking
// requests completing on a GApplication's loop, a timeout while the loop
// iterates, cancellation, and handlers across a bus restart (survive mode).
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "figure.h"
#include "integration-support.h"
#include "kiv.h"
#include "wait.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Drives the non-blocking requests and the added handlers against a simulated service, on a bus
// daemon the whole suite shares. Each request completion is copied into an Outcome, and the tests
// then iterate a main context, or run a GApplication, until the expected completions are counted.
// Attachment, survive mode and the request timeout belong to the process and carry over between
// tests, so their order matters: the first test needs an unattached library, and the last one
// shuts it down. Each later test starts its own simulator.
struct Outcome {
  int times = 0;
  // Starts at a value no test expects, 0 being success and -1 failure, so an outcome that was
  // never filled in cannot pass for a real one.
  int result = 1;
  kiv_error error = KIV_ERROR_NONE;
  std::string text;
  int32_t kiv_result = 0;
};

// The Outcome passed as data must outlive the request. The text is copied into it, so nothing
// points into o after the return, and times is incremented rather than set so that a second
// completion shows up as 2.
void record_outcome(const kiv_request_outcome *o, void *data) {
  auto *out = static_cast<Outcome *>(data);
  ++out->times;
  out->result = o->result;
  out->error = o->error;
  out->text = o->error_text;
  out->kiv_result = o->kiv_result;
}

// Iterates `context` until `done` or 30 s; counts the iterations.
template <typename Done>
int iterate_until(GMainContext *context, Done done) {
  int iterations = 0;
  const auto end = Clock::now() + 30s;
  while (!done() && Clock::now() < end) {
    // TRUE blocks until a source is ready, so the 30 s limit is checked between iterations and
    // some source has to wake the context.
    g_main_context_iteration(context, TRUE);
    ++iterations;
  }
  return iterations;
}

class HostApi : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    daemon_ = new qxtest::BusDaemon;
    ASSERT_TRUE(daemon_->start());
    // Must come before the first attach, so that the library finds this daemon and not the session
    // bus inherited from the environment.
    g_setenv("DBUS_SESSION_BUS_ADDRESS", daemon_->address().c_str(), TRUE);
  }
  static void TearDownTestSuite() { delete daemon_; }
  static qxtest::BusDaemon *daemon_;
};
qxtest::BusDaemon *HostApi::daemon_ = nullptr;

// With a null context the completion is queued for the caller's thread-default context, here the
// global default one, and runs when that is iterated.
TEST_F(HostApi, NotAttachedCompletesLaterOnTheCallersContext) {
  Outcome o;
  kiv_set_navi_focus_async(1, nullptr, nullptr, record_outcome, &o);
  EXPECT_EQ(o.times, 0);  // never inside the call
  iterate_until(g_main_context_default(), [&] { return o.times > 0; });
  EXPECT_EQ(o.times, 1);
  EXPECT_EQ(o.result, -1);
  EXPECT_EQ(o.error, KIV_ERROR_NOT_ATTACHED);
  EXPECT_EQ(o.text, "not attached");
  // The failure reached the completion through its outcome; the blocking calls' last error stays
  // untouched.
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_NONE);
}

// The host: a GApplication that sends 1,000 requests from its activate
// handler and quits when every completion has run on its loop.
struct App {
  static constexpr int kRequests = 1000;
  // An int does not convert to an Outcome, so the braces select the size constructor: 1,000
  // default outcomes, not a list of one.
  std::vector<Outcome> outcomes{kRequests};
  int completed = 0;
  // in_call is true just while a request call is on the stack; a completion that finds it true ran
  // inside the call.
  bool in_call = false, completed_in_call = false;
  std::thread::id thread;
  bool other_thread = false;
  GApplication *app = nullptr;
};

void on_app_done(const kiv_request_outcome *o, void *data) {
  auto *slot = static_cast<std::pair<App *, Outcome *> *>(data);
  App *app = slot->first;
  if (app->in_call) app->completed_in_call = true;
  if (std::this_thread::get_id() != app->thread) app->other_thread = true;
  record_outcome(o, slot->second);
  // This counts completions, not slots, so one request completing twice could end the run early;
  // the later check that each slot has times equal to 1 catches that. The release undoes the hold
  // taken on activation and lets the application's run return.
  if (++app->completed == App::kRequests) g_application_release(app->app);
}

TEST_F(HostApi, ThousandInFlightCompleteOnAGApplicationLoop) {
  qxtest::Sim sim(daemon_->address(), {"--result", "report_night_mode_data=3"});
  ASSERT_TRUE(sim.ready());
  kiv_use_private_context(1);
  kiv_set_survive_bus_loss(1);
  ASSERT_EQ(kiv_attach_dbus(), 0);

  App state;
  state.thread = std::this_thread::get_id();
  std::vector<std::pair<App *, Outcome *>> slots;
  for (auto &o : state.outcomes) slots.emplace_back(&state, &o);
  GApplication *app = g_application_new("com.halvern.QXCoreTest.HostApi", G_APPLICATION_NON_UNIQUE);
  state.app = app;
  struct Activation {
    App *state;
    std::vector<std::pair<App *, Outcome *>> *slots;
  } activation{&state, &slots};
  g_signal_connect(
      app, "activate", G_CALLBACK(+[](GApplication *a, gpointer data) {
        auto *act = static_cast<Activation *>(data);
        g_application_hold(a);
        for (int i = 0; i < App::kRequests; ++i) {
          act->state->in_call = true;
          if (i % 2 == 0)
            kiv_set_navi_focus_async(i, nullptr, nullptr, on_app_done, &(*act->slots)[i]);
          else
            kiv_report_night_mode_async(1, nullptr, nullptr, on_app_done, &(*act->slots)[i]);
          act->state->in_call = false;
        }
      }),
      &activation);
  const auto start = Clock::now();
  EXPECT_EQ(g_application_run(app, 0, nullptr), 0);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  g_object_unref(app);
  EXPECT_EQ(state.completed, App::kRequests);
  EXPECT_FALSE(state.completed_in_call);
  EXPECT_FALSE(state.other_thread);
  for (int i = 0; i < App::kRequests; ++i) {
    SCOPED_TRACE(i);
    const Outcome &o = state.outcomes[i];
    ASSERT_EQ(o.times, 1);
    if (i % 2 == 0) {
      ASSERT_EQ(o.result, 0);
    } else {
      ASSERT_EQ(o.result, -1);
      ASSERT_EQ(o.error, KIV_ERROR_RESULT);
      ASSERT_EQ(o.kiv_result, 3);
    }
  }
  qxtest::figure(
      "non-blocking: %d requests in flight on a GApplication loop, each completed once, in %lld "
      "ms\n",
      App::kRequests, (long long)ms.count());
}

TEST_F(HostApi, TimeoutCompletesWhileTheLoopIterates) {
  qxtest::Sim sim(daemon_->address(), {"--delay", "report_driving_status_data=20000"});
  ASSERT_TRUE(sim.ready());
  ASSERT_EQ(kiv_attach_dbus(), 0);
  ASSERT_EQ(kiv_set_request_timeout(200), 0);
  GMainContext *context = g_main_context_new();
  g_main_context_push_thread_default(context);
  int ticks = 0;
  GSource *tick = g_timeout_source_new(10);
  g_source_set_callback(
      tick,
      [](gpointer n) -> gboolean {
        ++*static_cast<int *>(n);
        return G_SOURCE_CONTINUE;
      },
      &ticks, nullptr);
  g_source_attach(tick, context);

  Outcome o;
  const auto start = Clock::now();
  kiv_report_driving_status_async(1, nullptr, nullptr, record_outcome, &o);
  iterate_until(context, [&] { return o.times > 0; });
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  EXPECT_EQ(o.times, 1);
  EXPECT_EQ(o.result, -1);
  EXPECT_EQ(o.error, KIV_ERROR_TIMEOUT);
  EXPECT_EQ(o.text, "timeout");
  EXPECT_GT(ticks, 0);  // the loop ran its other sources meanwhile

  // Cancelled in flight (no timeout now: only the cancel ends it).
  ASSERT_EQ(kiv_set_request_timeout(-1), 0);
  GCancellable *cancellable = g_cancellable_new();
  Outcome cancelled;
  kiv_report_driving_status_async(1, context, cancellable, record_outcome, &cancelled);
  GSource *cancel = g_timeout_source_new(50);
  g_source_set_callback(
      cancel,
      [](gpointer c) -> gboolean {
        g_cancellable_cancel(G_CANCELLABLE(c));
        return G_SOURCE_REMOVE;
      },
      cancellable, nullptr);
  g_source_attach(cancel, context);
  g_source_unref(cancel);
  iterate_until(context, [&] { return cancelled.times > 0; });
  EXPECT_EQ(cancelled.times, 1);
  EXPECT_EQ(cancelled.result, -1);
  EXPECT_EQ(cancelled.error, KIV_ERROR_CANCELLED);
  EXPECT_EQ(cancelled.text, "cancelled");
  g_object_unref(cancellable);

  g_source_destroy(tick);
  g_source_unref(tick);
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  qxtest::figure(
      "non-blocking: 200 ms timeout, service delaying 20 s: completed after %lld ms, %d loop "
      "ticks meanwhile\n",
      (long long)ms.count(), ticks);
}

// Guards the three records below, which are written from the library's thread and the runner
// thread and read by the test.
std::mutex g_mutex;
std::vector<int> g_handled, g_callbacks;
std::string g_presence;

TEST_F(HostApi, HandlersSurviveABusRestartWithNothingDoubled) {
  kiv_reg_share_message_cb([](int32_t what, int32_t, int32_t) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_callbacks.push_back(what);
  });
  // On a context of the host's own, run by a thread of its own.
  GMainContext *context = g_main_context_new();
  GMainLoop *loop = g_main_loop_new(context, FALSE);
  std::thread runner([&] {
    g_main_context_push_thread_default(context);
    g_main_loop_run(loop);
    g_main_context_pop_thread_default(context);
  });
  ASSERT_NE(kiv_add_core_share_message_handler(
                [](int32_t what, int32_t, int32_t, void *) {
                  std::lock_guard<std::mutex> lock(g_mutex);
                  g_handled.push_back(what);
                },
                nullptr, nullptr, context),
            0u);
  ASSERT_NE(kiv_add_service_status_handler(
                [](uint8_t present, void *) {
                  std::lock_guard<std::mutex> lock(g_mutex);
                  g_presence += present ? '1' : '0';
                },
                nullptr, nullptr, context),
            0u);
  auto presence = [] {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_presence;
  };
  auto handled_has = [](int what) {
    std::lock_guard<std::mutex> lock(g_mutex);
    return std::find(g_handled.begin(), g_handled.end(), what) != g_handled.end();
  };
  // Each round: distinct values, emitted until one arrives.
  int next = 0;
  auto until_delivered = [&](qxtest::Sim &sim) {
    const auto end = Clock::now() + qxtest::kLong;
    for (bool got = false; !got && Clock::now() < end;) {
      const int what = next++;
      sim.emit_share_message(what, 0);
      got = qxtest::wait_until([&] { return handled_has(what); }, 200ms);
    }
  };
  {
    auto sim = std::make_unique<qxtest::Sim>(daemon_->address());
    // The presence handler is heard from the next pass on.
    kiv_detach_dbus();
    ASSERT_TRUE(qxtest::wait_until([&] { return presence() == "1"; }, qxtest::kLong)) << presence();
    until_delivered(*sim);
    daemon_->kill();
    sim.reset();
    ASSERT_TRUE(qxtest::wait_until([&] { return presence() == "10"; }, qxtest::kLong))
        << presence();
    ASSERT_TRUE(daemon_->start());
    sim = std::make_unique<qxtest::Sim>(daemon_->address());
    ASSERT_TRUE(sim->ready());
    until_delivered(*sim);
    EXPECT_TRUE(qxtest::wait_until([&] { return presence() == "101" || presence() == "1001"; },
                                   qxtest::kLong))
        << presence();
    // Let any duplicate arrive before counting.
    sim->emit_share_message(1000, 0);
    ASSERT_TRUE(qxtest::wait_until([&] { return handled_has(1000); }, qxtest::kLong));
  }
  g_main_loop_quit(loop);
  runner.join();
  std::lock_guard<std::mutex> lock(g_mutex);
  // Every value at most once, and the handler heard exactly what the callback did.
  EXPECT_EQ(std::set<int>(g_handled.begin(), g_handled.end()).size(), g_handled.size());
  EXPECT_EQ(g_handled, g_callbacks);
  qxtest::figure("handlers: bus restarted in survive mode, presence %s, %zu events, none doubled\n",
                 g_presence.c_str(), g_handled.size());
  g_main_loop_unref(loop);
  g_main_context_unref(context);
}

TEST_F(HostApi, ShutdownDestroysHandlersAndCompletesPendingRequests) {
  auto sim = std::make_unique<qxtest::Sim>(
      daemon_->address(), std::vector<std::string>{"--delay", "report_driving_status_data=20000"});
  ASSERT_TRUE(sim->ready());
  ASSERT_EQ(kiv_attach_dbus(), 0);
  GMainContext *context = g_main_context_new();  // iterated by this test only
  std::atomic<int> destroyed{0}, invoked{0};
  // Two of the three handlers below use this with the same counter, hence the expected count of 2.
  auto count_destroy = [](void *d) { static_cast<std::atomic<int> *>(d)->fetch_add(1); };
  kiv_add_core_share_message_handler([](int32_t, int32_t, int32_t, void *) {}, &destroyed,
                                     count_destroy, nullptr);
  kiv_add_core_share_message_handler(
      [](int32_t, int32_t, int32_t, void *d) { static_cast<std::atomic<int> *>(d)->fetch_add(1); },
      &invoked, nullptr, context);
  kiv_add_navi_status_handler([](int32_t, void *) {}, &destroyed, count_destroy, context);
  Outcome pending;
  kiv_report_driving_status_async(1, context, nullptr, record_outcome, &pending);
  // Waits until the service has the call, so that the shutdown meets a request truly in flight.
  ASSERT_TRUE(sim->wait_for_call("report_driving_status_data", qxtest::kLong));

  ASSERT_EQ(kiv_shutdown(), 0);
  // One of the two counted handlers belongs to a context not iterated so far, so its destroy
  // function did not wait for that context to run.
  EXPECT_EQ(destroyed.load(), 2);  // the bus thread has ended: nothing runs any more
  // The shutdown ends the request, but its completion still arrives through the context it was
  // given.
  iterate_until(context, [&] { return pending.times > 0; });
  EXPECT_EQ(pending.times, 1);
  EXPECT_EQ(pending.error, KIV_ERROR_NOT_ATTACHED);
  // Drains whatever is left without blocking, to show that no second completion and no late
  // handler call was queued.
  while (g_main_context_iteration(context, FALSE)) {
  }
  EXPECT_EQ(pending.times, 1);
  EXPECT_EQ(invoked.load(), 0);

  // Attach again: new handlers hear the service.
  ASSERT_EQ(kiv_attach_dbus(), 0);
  // With a null context here the handler is reached although this thread iterates nothing, unlike
  // the request completions above.
  const guint id = kiv_add_core_share_message_handler(
      [](int32_t, int32_t, int32_t, void *d) { static_cast<std::atomic<int> *>(d)->fetch_add(1); },
      &invoked, nullptr, nullptr);
  const auto end = Clock::now() + qxtest::kLong;
  // Emits again every 200 ms in case an early event is missed; several may arrive, so the check
  // asks for more than zero.
  while (invoked.load() == 0 && Clock::now() < end) {
    sim->emit_share_message(1, 0);
    qxtest::wait_until([&] { return invoked.load() > 0; }, 200ms);
  }
  EXPECT_GT(invoked.load(), 0);
  // The handler points at a local counter and is removed before the function returns.
  kiv_remove_handler(id);
  EXPECT_EQ(kiv_shutdown(), 0);
  g_main_context_unref(context);
}

}  // namespace
