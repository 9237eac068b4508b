// The Qt adapter against qxcore-sim, with whichever event dispatcher the
// environment gives Qt (CTest runs it with Qt's GLib one and with
// QT_NO_GLIB=1): events and completions reach the receiver's thread with
// their arguments intact, and a receiver destroyed with requests in flight
// and events queued for it gets nothing afterwards and leaves nothing in
// flight.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <kiv-qt.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../client/phone-status-payload.h"
#include "figure.h"
#include "integration-support.h"
#include "private-bus.h"
#include "wait.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRequests = 100;
constexpr int kQueuedEvents = 20;

std::unique_ptr<qxtest::PrivateBus> g_bus;
std::unique_ptr<qxtest::Sim> g_sim;
std::unique_ptr<QCoreApplication> g_app;

class QtHost : public ::testing::Environment {
 public:
  void SetUp() override {
    g_bus = std::make_unique<qxtest::PrivateBus>();
    // The night-mode report is held a minute: those requests stay in flight.
    g_sim = std::make_unique<qxtest::Sim>(
        g_bus->address(), std::vector<std::string>{"--delay", "report_night_mode_data=60000"});
    ASSERT_TRUE(g_sim->ready());
    static int argc = 1;
    static char name[] = "qt-receiver-test";
    static char *argv[] = {name, nullptr};
    g_app = std::make_unique<QCoreApplication>(argc, argv);
    kiv_use_private_context(1);
    ASSERT_EQ(kiv_attach_dbus(), 0);
  }
  void TearDown() override {
    EXPECT_EQ(kiv_shutdown(), 0);
    g_app.reset();
    g_sim.reset();
    g_bus.reset();
  }
};
const auto *g_environment = ::testing::AddGlobalTestEnvironment(new QtHost);

// "qt5-glib (QEventDispatcherGlib)": the Qt and its dispatcher, for the
// figures.
std::string variant() {
  const std::string name = QAbstractEventDispatcher::instance()->metaObject()->className();
  return "qt" + std::to_string(QT_VERSION_MAJOR) +
         (name == "QEventDispatcherGlib" ? "-glib (" : "-no-glib (") + name + ")";
}

// Runs Qt's loop until `done` (bounded).
template <typename Done>
bool spin_until(Done done, std::chrono::milliseconds bound = qxtest::kLong) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

TEST(QtReceiver, DeliversEventsAndCompletionsOnItsThreadWithTheirArguments) {
  auto unit = std::make_unique<QObject>();
  auto &to = kiv::qt::receiver(unit.get());
  EXPECT_EQ(&to, &kiv::qt::receiver(unit.get()));  // one binder per object
  const QThread *qt = QThread::currentThread();
  std::vector<std::string> seen;
  int off_thread = 0;
  auto check = [&] { off_thread += QThread::currentThread() != qt; };
  kiv::on_reserve_for_debug(to, [&](int32_t a, int32_t, int32_t, std::string_view text) {
    check();
    seen.push_back("debug " + std::to_string(a) + " " + std::string(text));
  });
  kiv::on_media_pb_meta(to, [&](kiv::MediaPbMeta m) {
    check();
    seen.push_back("meta " + std::string(m.song) + "/" + std::string(m.playlist) + " " +
                   std::to_string(m.rating));
  });
  kiv::on_phone_status(to, [&](kiv::PhoneStatus status) {
    check();
    std::string s = "phone " + std::to_string(status.header_value());
    for (kiv::PhoneStatusEntry e : status)
      s += "|" + std::string(e.text1()) + "," + std::string(e.text4()) + "," +
           std::to_string(e.value2());
    seen.push_back(s);
  });
  std::string payload;
  for (uint8_t b : qxtest::phone_payload({qxtest::numbered_entry(1), qxtest::numbered_entry(2)}, 7))
    payload += (payload.empty() ? "" : ", ") + std::to_string(b);
  ASSERT_TRUE(
      g_sim->command("emit reserve_for_debug_cb (4, 0, 0, 'a text that outlives its signal')"));
  ASSERT_TRUE(
      g_sim->command("emit media_pb_meta_cb ('song', 'album', 'artist', 'art', 'list', 200, -1)"));
  ASSERT_TRUE(g_sim->command("emit phone_status_cb (@ay [" + payload + "],)"));
  std::vector<kiv::Outcome> outcomes;
  kiv::set_navi_focus_async(to, 2, [&](const kiv::Outcome &o) {
    check();
    outcomes.push_back(o);
  });
  kiv::send_touch_event_async(to, 1, -1, nullptr, nullptr, nullptr, 0, 0,
                              [&](const kiv::Outcome &o) {
                                check();
                                outcomes.push_back(o);
                              });
  ASSERT_TRUE(spin_until([&] { return seen.size() == 3 && outcomes.size() == 2; }))
      << seen.size() << " events, " << outcomes.size() << " outcomes";
  EXPECT_EQ(seen[0], "debug 4 a text that outlives its signal");
  EXPECT_EQ(seen[1], "meta song/list -1");
  EXPECT_EQ(seen[2], "phone 7|name1,extra1,2001|name2,extra2,2002");
  int ok = 0, refused = 0;
  for (const kiv::Outcome &o : outcomes) (o ? ok : refused) += 1;
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(refused, 1);  // the negative pointer count
  EXPECT_EQ(off_thread, 0);
  qxtest::figure("qt-receiver %s: events and completions on the receiver's thread\n",
                 variant().c_str());
}

// Counts the destructions of the callables that hold it.
struct Token {
  std::atomic<int> *destroyed;
  explicit Token(std::atomic<int> *d) : destroyed(d) {}
  Token(const Token &o) : destroyed(o.destroyed) {}
  ~Token() { destroyed->fetch_add(1); }
};

TEST(QtReceiver, DestroyedWithRequestsInFlightAndEventsQueuedGetsNothingMore) {
  auto unit = std::make_unique<QObject>();
  std::atomic<bool> gone{false};
  std::atomic<int> delivered{0}, after{0}, completed{0};
  std::atomic<int> destroyed{0};
  auto &to = kiv::qt::receiver(unit.get());
  const long guards_before = kiv::detail::live_guards().load();
  kiv::on_core_share_message(to, [&, token = Token(&destroyed)](int32_t, int32_t, int32_t) {
    (gone ? after : delivered).fetch_add(1);
  });
  for (int i = 0; i < kRequests; ++i) {
    kiv::report_night_mode_async(to, 1, [&, token = Token(&destroyed)](const kiv::Outcome &) {
      (gone ? after : completed).fetch_add(1);
    });
  }
  EXPECT_EQ(kiv::detail::live_guards().load() - guards_before, kRequests + 1);
  // On the bus thread, after the receiver's handler: the events it posted.
  std::atomic<int> heard{0};
  kiv::Subscription bus = kiv::on_core_share_message([&](int32_t, int32_t, int32_t) { ++heard; });

  ASSERT_TRUE(g_sim->emit_share_message(1, 0));
  ASSERT_TRUE(spin_until([&] { return delivered.load() == 1; }));
  for (int i = 1; i <= kQueuedEvents; ++i) ASSERT_TRUE(g_sim->emit_share_message(1, i));
  ASSERT_TRUE(qxtest::wait_until([&] { return heard.load() == kQueuedEvents + 1; }, qxtest::kLong));
  EXPECT_EQ(delivered.load(), 1);  // the rest wait in Qt's queue
  EXPECT_EQ(completed.load(), 0);  // the service holds the answers

  destroyed = 0;
  const auto start = std::chrono::steady_clock::now();
  unit.reset();
  gone = true;
  // The callables went with the receiver, not with the library's records.
  EXPECT_GE(destroyed.load(), kRequests + 1);
  // The library lets go of every record: the requests were cancelled.
  EXPECT_TRUE(spin_until([&] { return kiv::detail::live_guards().load() == guards_before; }))
      << kiv::detail::live_guards().load() - guards_before << " left";
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  ASSERT_TRUE(g_sim->emit_share_message(2, 0));
  ASSERT_TRUE(qxtest::wait_until([&] { return heard.load() == kQueuedEvents + 2; }, qxtest::kLong));
  spin_until([] { return false; }, 200ms);
  EXPECT_EQ(after.load(), 0);
  qxtest::figure(
      "qt-receiver %s: destroyed with %d requests in flight and %d events queued: %d calls "
      "after, %ld records left, all released in %lld ms\n",
      variant().c_str(), kRequests, kQueuedEvents, after.load(),
      kiv::detail::live_guards().load() - guards_before, static_cast<long long>(ms));
}

}  // namespace
