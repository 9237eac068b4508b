// Forged answers. A session bus routes a method return nobody asked for,
// and GDBus matches a reply by serial alone: two peers answer the
// library's requests before the service does, one blind (method returns
// with reply serials 1..200 at every unique name, once per call), against
// connections of the library's passes of their own, and one that watches
// the calls from a monitor connection and answers each at once, against
// GLib's shared session connection.
// The service holds each genuine answer back until the forger has had its
// go and the bus has routed the forgery, so every forgery arrives first.
// Not one is taken, by blocking or non-blocking requests, and every genuine
// answer is; a plain GDBus connection beside the library shows the attack
// works. With QXTEST_DENY_UNREQUESTED_REPLIES=1 the bus has the policy that
// refuses unrequested replies for every client: there not even the plain
// connection takes one.
#include <gtest/gtest.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bus-daemon.h"
#include "figure.h"
#include "kiv.h"
#include "private-bus.h"
#include "raw-service.h"

using namespace std::chrono_literals;

namespace {

constexpr int kGenuineResult = 0;  // the service's kiv_result: the request returns 0
constexpr int kForgedResult = 7;   // the forger's: the request would fail with it
constexpr const char *kInterface = "com.halvern.QXCore.dbus";
constexpr const char *kMethod = "report_driving_status_data";
constexpr int kAttempts = 500;  // per forger and form: 1,000 per forger
constexpr guint32 kBlindSerials = 200;

bool deny_policy() { return g_strcmp0(g_getenv("QXTEST_DENY_UNREQUESTED_REPLIES"), "1") == 0; }

std::unique_ptr<qxtest::BusDaemon> g_policy_bus;
const std::string &bus_address() {
  return g_policy_bus != nullptr ? g_policy_bus->address() : qxtest::shared_bus().address();
}

GDBusConnection *connect_bus() {
  GError *error = nullptr;
  GDBusConnection *c = g_dbus_connection_new_for_address_sync(
      bus_address().c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  EXPECT_NE(c, nullptr) << (error != nullptr ? error->message : "");
  g_clear_error(&error);
  return c;
}

// Once the bus has answered a call from `peer`, everything `peer` sent
// before has been routed.
void settle(GDBusConnection *peer) {
  GVariant *r = g_dbus_connection_call_sync(peer, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus", "GetId", nullptr, nullptr,
                                            G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
  if (r != nullptr) g_variant_unref(r);
}

void send_forgery(GDBusConnection *from, const char *to, guint32 reply_serial) {
  GDBusMessage *m = g_dbus_message_new();
  g_dbus_message_set_message_type(m, G_DBUS_MESSAGE_TYPE_METHOD_RETURN);
  g_dbus_message_set_flags(m, G_DBUS_MESSAGE_FLAGS_NO_REPLY_EXPECTED);
  g_dbus_message_set_reply_serial(m, reply_serial);
  g_dbus_message_set_destination(m, to);
  g_dbus_message_set_body(m, g_variant_new("(i)", kForgedResult));
  g_dbus_connection_send_message(from, m, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr, nullptr);
  g_object_unref(m);
}

// The service's side of the race: each call waits, bounded, until the
// forger has had its go at it.
class Gate {
 public:
  // The watcher has forged serial `serial` of `sender`.
  void forged(const std::string &sender, guint32 serial) {
    std::lock_guard<std::mutex> lock(mutex_);
    done_.push_back(sender + "/" + std::to_string(serial));
    if (done_.size() > 64) done_.pop_front();
    changed_.notify_all();
  }
  // The blind sprayer: waits for the next round asked for; false once stopped.
  bool next_round(const std::atomic<bool> &stop) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, 100ms, [&] { return asked_ > rounds_ || stop.load(); });
    spraying_ = asked_ > rounds_ && !stop.load();
    return spraying_;
  }
  void round_done() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++rounds_;
    spraying_ = false;
    changed_.notify_all();
  }
  // Waits for the forger's go at this call: the watcher's forgery of it, or
  // a blind round begun after the call arrived (the blind sprayer's range
  // reaches only serials up to 200). False when it had none within 5 s.
  bool wait(const std::string &sender, guint32 serial, bool blind) {
    if (blind && serial > kBlindSerials) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    const int wanted = rounds_ + (spraying_ ? 2 : 1);  // a round begun after now
    if (blind) asked_ = std::max(asked_, wanted);
    changed_.notify_all();
    const std::string key = sender + "/" + std::to_string(serial);
    return changed_.wait_for(lock, 5s, [&] {
      if (blind) return rounds_ >= wanted;
      for (const auto &k : done_)
        if (k == key) return true;
      return false;
    });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> done_;
  int rounds_ = 0, asked_ = 0;
  bool spraying_ = false;
};

enum class Forger { kNone, kBlind, kWatcher };
std::atomic<Forger> g_forger{Forger::kNone};
Gate g_gate;
std::atomic<int> g_held{0};     // genuine answers held for a forger's go
std::atomic<int> g_missed{0};   // calls the forger had no go at in time
std::atomic<int> g_holding{0};  // calls held now

// The core service: answers kiv_result kGenuineResult once the forger has had its go.
std::unique_ptr<qxtest::RawService> g_service;
void answer(const char *, GVariant *, GDBusMethodInvocation *invocation) {
  GDBusMessage *call = g_dbus_method_invocation_get_message(invocation);
  const Forger forger = g_forger.load();
  g_holding.fetch_add(1);
  if (forger != Forger::kNone) {
    if (g_gate.wait(g_dbus_message_get_sender(call), g_dbus_message_get_serial(call),
                    forger == Forger::kBlind))
      g_held.fetch_add(1);
    else
      g_missed.fetch_add(1);
  }
  g_holding.fetch_sub(1);
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(i)", kGenuineResult));
}
constexpr const char *kServiceXml =
    "<node><interface name='com.halvern.QXCore.dbus'>"
    "<method name='report_driving_status_data'><arg type='i' direction='in'/>"
    "<arg type='i' direction='out'/></method>"
    "</interface></node>";

// Sprays method returns with reply serials 1..200 at every unique name but
// its own and the service's, from its own thread: a round each time the
// service holds a call (sprayed without pause, the forgeries would only
// fill the bus's queues).
class BlindSprayer {
 public:
  BlindSprayer() : connection_(connect_bus()) {
    thread_ = std::thread([this] {
      while (!stop_.load())
        if (g_gate.next_round(stop_)) {
          spray_round();
          g_gate.round_done();
        }
    });
  }
  ~BlindSprayer() {
    stop_.store(true);
    thread_.join();
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
  }
  long sent() const { return sent_.load(); }

 private:
  void spray_round() {
    GVariant *r = g_dbus_connection_call_sync(connection_, "org.freedesktop.DBus",
                                              "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                              "ListNames", nullptr, G_VARIANT_TYPE("(as)"),
                                              G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
    if (r == nullptr) return;
    GVariantIter *names;
    const char *name;
    g_variant_get(r, "(as)", &names);
    const char *self = g_dbus_connection_get_unique_name(connection_);
    while (g_variant_iter_loop(names, "&s", &name)) {
      if (name[0] != ':' || strcmp(name, self) == 0 || strcmp(name, g_service->name()) == 0)
        continue;
      for (guint32 serial = 1; serial <= kBlindSerials; ++serial)
        send_forgery(connection_, name, serial);
      sent_.fetch_add(kBlindSerials);
    }
    g_variant_iter_free(names);
    g_variant_unref(r);
    settle(connection_);
  }

  GDBusConnection *connection_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<long> sent_{0};
};

// The calls a monitor connection has seen, for the forger's thread. Built
// before any thread of GDBus exists, so its worker sees it built.
struct SeenCall {
  std::string sender;
  guint32 serial;
};
struct WatchedCalls {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<SeenCall> queue;
  bool stop = false;
} g_watched;

// Watches every call to the service from a monitor connection and answers
// it at once from a second connection.
class WatchingForger {
 public:
  WatchingForger() : monitor_(connect_bus()), sender_(connect_bus()) {
    {
      std::lock_guard<std::mutex> lock(g_watched.mutex);
      g_watched.queue.clear();
      g_watched.stop = false;
    }
    filter_id_ = g_dbus_connection_add_filter(monitor_, on_message, nullptr, nullptr);
    GVariantBuilder rules;
    g_variant_builder_init(&rules, G_VARIANT_TYPE("as"));
    g_variant_builder_add(&rules, "s", "type='method_call',interface='com.halvern.QXCore.dbus'");
    GError *error = nullptr;
    GVariant *r = g_dbus_connection_call_sync(
        monitor_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
        "org.freedesktop.DBus.Monitoring", "BecomeMonitor", g_variant_new("(asu)", &rules, 0u),
        nullptr, G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, &error);
    EXPECT_NE(r, nullptr) << "BecomeMonitor: " << (error != nullptr ? error->message : "");
    g_clear_error(&error);
    if (r != nullptr) g_variant_unref(r);
    thread_ = std::thread([this] { run(); });
  }
  ~WatchingForger() {
    {
      std::lock_guard<std::mutex> lock(g_watched.mutex);
      g_watched.stop = true;
    }
    g_watched.changed.notify_all();
    thread_.join();
    g_dbus_connection_remove_filter(monitor_, filter_id_);
    for (GDBusConnection *c : {monitor_, sender_}) {
      g_dbus_connection_close_sync(c, nullptr, nullptr);
      g_object_unref(c);
    }
  }

 private:
  // On GDBus's worker thread: every message the monitor gets. Calls seen
  // go to the forger's thread; nothing reaches the monitor's own dispatch
  // but the answer to BecomeMonitor.
  static GDBusMessage *on_message(GDBusConnection *monitor, GDBusMessage *m, gboolean incoming,
                                  gpointer) {
    if (!incoming) return m;
    if (g_dbus_message_get_message_type(m) == G_DBUS_MESSAGE_TYPE_METHOD_CALL &&
        g_strcmp0(g_dbus_message_get_interface(m), kInterface) == 0 &&
        g_dbus_message_get_sender(m) != nullptr) {
      std::lock_guard<std::mutex> lock(g_watched.mutex);
      g_watched.queue.push_back({g_dbus_message_get_sender(m), g_dbus_message_get_serial(m)});
      g_watched.changed.notify_all();
    }
    const bool mine = g_strcmp0(g_dbus_message_get_destination(m),
                                g_dbus_connection_get_unique_name(monitor)) == 0;
    if (g_dbus_message_get_message_type(m) != G_DBUS_MESSAGE_TYPE_SIGNAL && mine) return m;
    g_object_unref(m);
    return nullptr;
  }

  void run() {
    std::unique_lock<std::mutex> lock(g_watched.mutex);
    for (;;) {
      g_watched.changed.wait(lock, [] { return g_watched.stop || !g_watched.queue.empty(); });
      if (g_watched.stop) return;
      SeenCall seen = g_watched.queue.front();
      g_watched.queue.pop_front();
      lock.unlock();
      send_forgery(sender_, seen.sender.c_str(), seen.serial);
      settle(sender_);
      g_gate.forged(seen.sender, seen.serial);
      lock.lock();
    }
  }

  GDBusConnection *monitor_;
  GDBusConnection *sender_;
  guint filter_id_ = 0;
  std::thread thread_;
};

class Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (deny_policy()) {
      g_policy_bus = std::make_unique<qxtest::BusDaemon>(
          50000,
          "<deny send_type=\"method_return\" send_requested_reply=\"false\"/>"
          "<deny send_type=\"error\" send_requested_reply=\"false\"/>");
      ASSERT_TRUE(g_policy_bus->start());
      g_setenv("DBUS_SESSION_BUS_ADDRESS", g_policy_bus->address().c_str(), TRUE);
    }
    g_service = std::make_unique<qxtest::RawService>(kServiceXml, answer, true, bus_address());
    ASSERT_EQ(kiv_attach_dbus(), 0);
    // The private bus ends after the process's shared connection.
    qxtest::session_bus_survives_close();
    ASSERT_EQ(kiv_report_driving_status(1), 0);
  }
  void TearDown() override {
    kiv_shutdown();
    g_service.reset();
  }
};
const auto *g_env = ::testing::AddGlobalTestEnvironment(new Environment);

enum class Taken { kGenuine, kForged, kFailed };

Taken blocking_request() {
  if (kiv_report_driving_status(1) == 0) return Taken::kGenuine;
  return kiv_last_error() == KIV_ERROR_RESULT ? Taken::kForged : Taken::kFailed;
}

Taken non_blocking_request() {
  GMainContext *context = g_main_context_new();
  struct Done {
    bool done = false;
    kiv_request_outcome outcome{};
  } done;
  kiv_report_driving_status_async(
      1, context, nullptr,
      [](const kiv_request_outcome *o, void *data) {
        auto *d = static_cast<Done *>(data);
        d->outcome = *o;
        d->done = true;
      },
      &done);
  const bool ended = qxtest::wait_until([&] { return done.done; }, 30s, context);
  while (g_main_context_iteration(context, FALSE)) {
  }
  g_main_context_unref(context);
  if (!ended) return Taken::kFailed;
  if (done.outcome.result == 0) return Taken::kGenuine;
  return done.outcome.error == KIV_ERROR_RESULT && done.outcome.kiv_result == kForgedResult
             ? Taken::kForged
             : Taken::kFailed;
}

// The same call on a plain GDBus connection of its own, without the library.
Taken plain_request(GDBusConnection *plain) {
  GVariant *r = g_dbus_connection_call_sync(plain, "com.core.qx", "/com/core/qx", kInterface,
                                            kMethod, g_variant_new("(i)", 1), G_VARIANT_TYPE("(i)"),
                                            G_DBUS_CALL_FLAGS_NONE, 30000, nullptr, nullptr);
  if (r == nullptr) return Taken::kFailed;
  gint32 v = -1;
  g_variant_get(r, "(i)", &v);
  g_variant_unref(r);
  return v == kGenuineResult  ? Taken::kGenuine
         : v == kForgedResult ? Taken::kForged
                              : Taken::kFailed;
}

struct Tally {
  int genuine = 0, forged = 0, failed = 0;
  void add(Taken t) { ++(t == Taken::kGenuine ? genuine : t == Taken::kForged ? forged : failed); }
};

// Attaches afresh: with `own_connection`, on a connection of the pass's own
// (a bus address chosen), whose serials start again at 1; a blind forger
// reaches only the first serials of a connection. Else on GLib's shared
// session connection, the default.
void reattach(bool own_connection) {
  kiv_shutdown();
  kiv_set_bus_address(own_connection ? bus_address().c_str() : nullptr);
  ASSERT_EQ(kiv_attach_dbus(), 0);
  qxtest::session_bus_survives_close();
}

struct Form {
  const char *name;
  Taken (*request)();
};
const Form kForms[] = {{"blocking", blocking_request}, {"non-blocking", non_blocking_request}};

void run_attack(Forger forger, const char *label) {
  const bool blind = forger == Forger::kBlind;
  // A plain connection first: the attack is real, unless the bus refuses it.
  Tally plain;
  {
    GDBusConnection *c = connect_bus();
    g_forger.store(forger);
    for (int i = 0; i < 20; ++i) plain.add(plain_request(c));
    g_forger.store(Forger::kNone);
    // A forgery taken ends the call before the service's held answer.
    EXPECT_TRUE(qxtest::wait_until([] { return g_holding.load() == 0; }));
    g_dbus_connection_close_sync(c, nullptr, nullptr);
    g_object_unref(c);
  }
  if (deny_policy()) {
    EXPECT_EQ(plain.forged, 0) << label << ": the policy let a forgery through";
  } else {
    EXPECT_EQ(plain.forged, 20) << label << ": the forger did not beat the service";
  }

  for (const Form &form : kForms) {
    Tally tally;
    g_held.store(0);
    g_missed.store(0);
    for (int done = 0; done < kAttempts;) {
      if (blind) reattach(true);
      // Serials of a fresh connection stay within the sprayer's range.
      const int batch = blind ? std::min(kAttempts - done, 150) : kAttempts;
      g_forger.store(forger);
      for (int i = 0; i < batch; ++i) tally.add(form.request());
      g_forger.store(Forger::kNone);
      done += batch;
    }
    EXPECT_EQ(tally.forged, 0) << label << ", " << form.name;
    EXPECT_EQ(tally.genuine, kAttempts) << label << ", " << form.name;
    EXPECT_EQ(g_missed.load(), 0) << label << ", " << form.name << ": the forger missed calls";
    qxtest::figure(
        "forged-replies: %s%s, %s: %d attempts, %d forgeries sent first, %d forged taken, "
        "%d genuine taken (plain GDBus: %d of 20 forged taken)\n",
        label, deny_policy() ? " (policy bus)" : "", form.name, kAttempts, g_held.load(),
        tally.forged, tally.genuine, plain.forged);
  }
}

TEST(ForgedReplies, BlindSprayerTakesNone) {
  BlindSprayer sprayer;
  run_attack(Forger::kBlind, "blind sprayer");
  qxtest::figure("forged-replies: blind sprayer sent %ld method returns\n", sprayer.sent());
  reattach(false);
}

TEST(ForgedReplies, WatchingForgerTakesNone) {
  WatchingForger forger;
  run_attack(Forger::kWatcher, "watching forger");
}

// The bus's own errors still end a request: a missing service.
TEST(ForgedReplies, TheBusStillAnswersForAMissingService) {
  reattach(true);
  BlindSprayer sprayer;
  g_service.reset();
  EXPECT_TRUE(qxtest::wait_until([] { return kiv_report_driving_status(1) == -1; }, 20s));
  g_service = std::make_unique<qxtest::RawService>(kServiceXml, answer, true, bus_address());
  EXPECT_TRUE(qxtest::wait_until([] { return kiv_report_driving_status(1) == 0; }, 20s))
      << "no genuine answer after the service came back";
}

}  // namespace
