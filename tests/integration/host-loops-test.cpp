// Hosts that own the global default main context, with the library on a
// private context: GApplication's g_application_run, a GMainLoop with the
// host's own idle and timeout sources, and a bare loop of
// g_main_context_iteration(NULL, TRUE). The events reach the callbacks on
// the bus thread only, and the host's sources run on the host's thread.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include "integration-support.h"
#include "kiv.h"
#include "private-bus.h"

namespace {

qxtest::ShareEvents g_events;
pthread_t g_host_thread;

void on_share_message(int32_t what, int32_t, int32_t) { g_events.record(what); }

class HostLoops : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    g_host_thread = pthread_self();
    const std::string &address = qxtest::shared_bus().address();
    sim_ = new qxtest::Sim(address);
    kiv_reg_share_message_cb(on_share_message);
    ASSERT_EQ(kiv_use_private_context(1), 0);
    ASSERT_EQ(kiv_attach_dbus(), 0);
  }
  static void TearDownTestSuite() {
    delete sim_;
    sim_ = nullptr;
  }
  void TearDown() override {
    EXPECT_FALSE(g_events.off_bus_thread.load()) << "an event ran on two threads";
    EXPECT_FALSE(pthread_equal(g_events.first_thread.load(), g_host_thread))
        << "events ran on the host's thread";
  }
  static qxtest::Sim *sim_;
};
qxtest::Sim *HostLoops::sim_ = nullptr;

// The application quits from its main loop once an event has been handed
// to it with g_main_context_invoke, as the example host does.
struct AppRun {
  GApplication *app;
  int events_before;
  bool request_ok = false;
};

gboolean quit_app_on_host(gpointer data) {
  auto *run = static_cast<AppRun *>(data);
  EXPECT_TRUE(pthread_equal(pthread_self(), g_host_thread));
  g_application_release(run->app);
  return G_SOURCE_REMOVE;
}

gboolean poll_events(gpointer data) {
  auto *run = static_cast<AppRun *>(data);
  if (g_events.count.load() <= run->events_before) return G_SOURCE_CONTINUE;
  g_main_context_invoke(nullptr, quit_app_on_host, run);
  return G_SOURCE_REMOVE;
}

TEST_F(HostLoops, GApplicationRunsReceivesEventsAndExitsZero) {
  AppRun run{g_application_new("com.example.QxHost", G_APPLICATION_NON_UNIQUE),
             g_events.count.load()};
  g_signal_connect(run.app, "activate", G_CALLBACK(+[](GApplication *app, gpointer data) {
                     auto *app_run = static_cast<AppRun *>(data);
                     g_application_hold(app);
                     app_run->request_ok = kiv_set_navi_focus(2) == 0;
                     sim_->emit_share_message(1, 0);
                     g_timeout_add(5, poll_events, app_run);
                   }),
                   &run);
  char arg0[] = "qxhost";
  char *argv[] = {arg0, nullptr};
  // Bounded: a run that never sees the event ends the test binary's timeout.
  EXPECT_EQ(g_application_run(run.app, 1, argv), 0);
  EXPECT_TRUE(run.request_ok);
  EXPECT_GT(g_events.count.load(), run.events_before);
  g_object_unref(run.app);
}

struct SourceRecord {
  std::atomic<int> idles{0}, timeouts{0}, off_thread{0};
};

void count_on_host(SourceRecord &r, std::atomic<int> &n) {
  if (!pthread_equal(pthread_self(), g_host_thread)) r.off_thread.fetch_add(1);
  n.fetch_add(1);
}

// Adds the host's own sources to the default context: 20 idles and a
// repeating timeout.
void add_host_sources(SourceRecord &record) {
  for (int i = 0; i < 20; ++i)
    g_idle_add(
        +[](gpointer d) -> gboolean {
          auto *r = static_cast<SourceRecord *>(d);
          count_on_host(*r, r->idles);
          return G_SOURCE_REMOVE;
        },
        &record);
  g_timeout_add(
      2,
      +[](gpointer d) -> gboolean {
        auto *r = static_cast<SourceRecord *>(d);
        count_on_host(*r, r->timeouts);
        return r->timeouts.load() < 20 ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
      },
      &record);
}

TEST_F(HostLoops, OwnSourcesOnTheDefaultContextRunOnTheHostThread) {
  SourceRecord record;
  const int before = g_events.count.load();
  add_host_sources(record);
  GMainLoop *main_loop = g_main_loop_new(nullptr, FALSE);
  // Events keep arriving while the host's loop runs its sources.
  struct Ctx {
    GMainLoop *loop;
    SourceRecord *record;
    int before;
    int emitted;
  } ctx{main_loop, &record, before, 0};
  g_timeout_add(
      5,
      +[](gpointer d) -> gboolean {
        auto *c = static_cast<Ctx *>(d);
        if (c->emitted < 10) sim_->emit_share_message(2, c->emitted++);
        bool done = c->record->idles.load() == 20 && c->record->timeouts.load() == 20 &&
                    g_events.count.load() >= c->before + 10;
        if (done) g_main_loop_quit(c->loop);
        return done ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
      },
      &ctx);
  g_main_loop_run(main_loop);
  g_main_loop_unref(main_loop);
  EXPECT_EQ(record.off_thread.load(), 0) << "host sources ran on another thread";
  EXPECT_EQ(record.idles.load(), 20);
  EXPECT_EQ(g_events.count.load(), before + 10);
}

TEST_F(HostLoops, BlockingIterationOfTheDefaultContextDoesNotHang) {
  SourceRecord record;
  const int before = g_events.count.load();
  add_host_sources(record);
  for (int i = 0; i < 5; ++i) sim_->emit_share_message(3, i);
  // The events do not wake the host's context (they go to the bus thread's):
  // a tick does, until they have all arrived.
  guint tick = g_timeout_add(
      5, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  // Each blocking iteration returns once a host source is due; ctest bounds
  // the loop.
  while (record.idles.load() < 20 || record.timeouts.load() < 20 ||
         g_events.count.load() < before + 5)
    g_main_context_iteration(nullptr, TRUE);
  g_source_remove(tick);
  EXPECT_EQ(record.off_thread.load(), 0);
}

}  // namespace
