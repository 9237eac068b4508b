// Event handlers on the bus thread and on other contexts, non-blocking
// requests against the fake service, and the host API's shutdown.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bus-cycle.h"
#include "client-env.h"
#include "context-thread.h"
#include "figure.h"
#include "host-api.h"
#include "kiv.h"
#include "phone-status-payload.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' runtime replaces malloc and counts for itself.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using qxtest::emit_from;

// Never destroyed: the bus thread is never joined.
qxtest::Recorder &g_events = *new qxtest::Recorder;
std::unique_ptr<qxtest::FakeService> g_service;

class Attached : public ::testing::Environment {
 public:
  void SetUp() override {
    g_service = std::make_unique<qxtest::FakeService>();
    kiv_reg_share_message_cb(
        [](int32_t what, int32_t, int32_t) { g_events.add("cb " + std::to_string(what)); });
    ASSERT_EQ(kiv_attach_dbus(), 0);
  }
  void TearDown() override {
    qxtest::prepare_for_exit();
    g_service.reset();
  }
};
const auto *g_environment = ::testing::AddGlobalTestEnvironment(new Attached);

void emit_share(int what) {
  emit_from(*g_service,
            [&](QXCoreDbus *s) { qxcore_dbus_emit_core_share_message_cb(s, what, 0, 0); });
}

using qxtest::ContextThread;

// Iterates `context` from this thread until nothing is pending.
void drain(GMainContext *context) {
  while (g_main_context_iteration(context, FALSE)) {
  }
}

// What a handler saw, with the thread it ran on.
struct Seen {
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  std::atomic<int> count{0};
  std::atomic<int> destroyed{0};
  void add(std::string event) {
    std::lock_guard<std::mutex> lock(mutex);
    events.push_back(std::move(event));
    threads.push_back(std::this_thread::get_id());
    count.fetch_add(1);
  }
  std::vector<std::string> snapshot() {
    std::lock_guard<std::mutex> lock(mutex);
    return events;
  }
};

void on_share(int32_t what, int32_t, int32_t, void *data) {
  static_cast<Seen *>(data)->add(std::to_string(what));
}
void count_destroy(void *data) { static_cast<Seen *>(data)->destroyed.fetch_add(1); }

TEST(Handlers, RunAfterTheCallbackInTheOrderAdded) {
  g_events.clear();
  struct Tagged {
    const char *tag;
    std::atomic<int> destroyed{0};
  } first{"h1"}, second{"h2"};
  auto handler = [](int32_t what, int32_t, int32_t, void *data) {
    g_events.add(std::string(static_cast<Tagged *>(data)->tag) + " " + std::to_string(what));
  };
  auto destroy = [](void *data) { ++static_cast<Tagged *>(data)->destroyed; };
  const guint id1 = kiv_add_core_share_message_handler(handler, &first, destroy, nullptr);
  const guint id2 = kiv_add_core_share_message_handler(handler, &second, destroy, nullptr);
  ASSERT_NE(id1, 0u);
  ASSERT_NE(id2, id1);
  emit_share(1);
  ASSERT_TRUE(g_events.wait_for(3));
  EXPECT_EQ(g_events.events(), (std::vector<std::string>{"cb 1", "h1 1", "h2 1"}));

  // h2 may still be returning on the bus thread: its destroy then follows
  // there, after the return.
  EXPECT_EQ(kiv_remove_handler(id1), 0);
  EXPECT_EQ(kiv_remove_handler(id1), -1);  // once only
  EXPECT_EQ(kiv_remove_handler(id2), 0);
  EXPECT_TRUE(qxtest::wait_until([&] { return first.destroyed == 1 && second.destroyed == 1; }));
  EXPECT_EQ(kiv_remove_handler(0), -1);
  EXPECT_EQ(kiv_add_core_share_message_handler(nullptr, nullptr, destroy, nullptr), 0u);

  g_events.clear();
  emit_share(2);
  emit_share(3);
  ASSERT_TRUE(g_events.wait_for(2));
  EXPECT_EQ(g_events.events(), (std::vector<std::string>{"cb 2", "cb 3"}));
  EXPECT_EQ(first.destroyed + second.destroyed, 2);
}

TEST(Handlers, OtherContextGetsABurstInOrderOnItsThread) {
  ContextThread thread;
  Seen seen;
  // Two events on one context: their order across both is the service's.
  const guint share =
      kiv_add_core_share_message_handler(on_share, &seen, count_destroy, thread.context());
  const guint navi = kiv_add_navi_status_handler(
      [](int32_t status, void *data) {
        static_cast<Seen *>(data)->add("n" + std::to_string(status));
      },
      &seen, count_destroy, thread.context());
  constexpr int kBurst = 1000;
  emit_from(*g_service, [](QXCoreDbus *s) {
    for (int i = 0; i < kBurst; ++i) {
      qxcore_dbus_emit_core_share_message_cb(s, i, 0, 0);
      if (i % 100 == 0) qxcore_dbus_emit_navi_status_cb(s, i);
    }
  });
  ASSERT_TRUE(qxtest::wait_until([&] { return seen.count.load() == kBurst + kBurst / 100; },
                                 std::chrono::seconds(30)));
  std::vector<std::string> expected;
  for (int i = 0; i < kBurst; ++i) {
    expected.push_back(std::to_string(i));
    if (i % 100 == 0) expected.push_back("n" + std::to_string(i));
  }
  EXPECT_EQ(seen.snapshot(), expected);
  {
    std::lock_guard<std::mutex> lock(seen.mutex);
    for (auto id : seen.threads) ASSERT_EQ(id, thread.id());
  }
  EXPECT_EQ(kiv_remove_handler(share), 0);
  EXPECT_EQ(kiv_remove_handler(navi), 0);
  // The last invocation may still be returning: destroy follows it.
  EXPECT_TRUE(qxtest::wait_until([&] { return seen.destroyed.load() == 2; }));
  qxtest::figure("handlers: %d events delivered in order on another thread's context\n",
                 seen.count.load());
}

TEST(Handlers, RemovalStopsQueuedInvocations) {
  GMainContext *context = g_main_context_new();
  Seen queued, on_bus;
  const guint id = kiv_add_core_share_message_handler(on_share, &queued, count_destroy, context);
  const guint bus = kiv_add_core_share_message_handler(on_share, &on_bus, nullptr, nullptr);
  for (int i = 0; i < 5; ++i) emit_share(i);
  // The bus thread has queued all five for `context` once it has run these.
  ASSERT_TRUE(qxtest::wait_until([&] { return on_bus.count.load() == 5; }));
  EXPECT_EQ(kiv_remove_handler(id), 0);
  EXPECT_EQ(queued.destroyed.load(), 1);  // nothing was running
  drain(context);
  EXPECT_EQ(queued.count.load(), 0);
  EXPECT_EQ(queued.destroyed.load(), 1);

  // A handler that removes itself: its first invocation is its last, and
  // destroy follows its return.
  struct SelfRemoving {
    guint id = 0;
    std::vector<std::string> log;
  } self;
  self.id = kiv_add_core_share_message_handler(
      [](int32_t, int32_t, int32_t, void *data) {
        auto *s = static_cast<SelfRemoving *>(data);
        s->log.push_back("handler");
        EXPECT_EQ(kiv_remove_handler(s->id), 0);
        s->log.push_back("removed");
      },
      &self, [](void *data) { static_cast<SelfRemoving *>(data)->log.push_back("destroy"); },
      context);
  for (int i = 0; i < 3; ++i) emit_share(i);
  ASSERT_TRUE(qxtest::wait_until([&] { return on_bus.count.load() == 8; }));
  drain(context);
  EXPECT_EQ(self.log, (std::vector<std::string>{"handler", "removed", "destroy"}));
  EXPECT_EQ(kiv_remove_handler(bus), 0);
  EXPECT_FALSE(g_main_context_pending(context));
  g_main_context_unref(context);
}

// Bytes in use on the heap: the sanitizers' allocator, else glibc's.
size_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

TEST(Handlers, RemovalFreesWhatIsQueuedForAContextNobodyRuns) {
  GMainContext *context = g_main_context_new();
  Seen first, second;
  // An event without a callback here, and a count that allocates nothing:
  // the heap is to show the queue alone.
  static std::atomic<int> on_bus{0};
  on_bus = 0;
  const guint bus = kiv_add_navi_status_handler([](int32_t, void *) { on_bus.fetch_add(1); },
                                                nullptr, nullptr, nullptr);
  // Warm-up: GLib's and GDBus's caches reach their working size.
  constexpr int kEvents = 2000;
  auto burst = [&](int from) {
    emit_from(*g_service, [&](QXCoreDbus *s) {
      for (int i = from; i < from + kEvents; ++i) qxcore_dbus_emit_navi_status_cb(s, i);
    });
    // Queued for `context` by the time the bus thread has run them.
    return qxtest::wait_until([&] { return on_bus.load() == from + kEvents; },
                              std::chrono::seconds(30));
  };
  ASSERT_TRUE(burst(0));
  const size_t before = heap_in_use();
  auto on_navi = [](int32_t, void *data) { static_cast<Seen *>(data)->add("n"); };
  const guint id1 = kiv_add_navi_status_handler(on_navi, &first, count_destroy, context);
  const guint id2 = kiv_add_navi_status_handler(on_navi, &second, count_destroy, context);
  ASSERT_TRUE(burst(kEvents));
  const size_t queued = heap_in_use();
  ASSERT_GT(queued, before + kEvents * 2 * sizeof(void *));  // something per event and handler

  // The first handler's deliveries go at once; the second's stay queued.
  EXPECT_EQ(kiv_remove_handler(id1), 0);
  EXPECT_EQ(first.destroyed.load(), 1);
  const size_t one_left = heap_in_use();
  EXPECT_LT(one_left, queued);
  EXPECT_GT(one_left, before);
  // With the context's last handler its source goes too: nothing is left
  // for the context to run, and nothing is delivered when it runs.
  EXPECT_EQ(kiv_remove_handler(id2), 0);
  EXPECT_EQ(second.destroyed.load(), 1);
  const size_t removed = heap_in_use();
  EXPECT_FALSE(g_main_context_pending(context));
  drain(context);
  EXPECT_EQ(first.count.load() + second.count.load(), 0);
  // Most of the growth was the queue: GLib's own tables grow too while the
  // bus thread lags behind a burst (by a tenth on a loaded machine), and
  // keep their size. A queue left behind frees nothing.
  const double per_event = double(queued - before) / kEvents;
  EXPECT_GE(queued - std::min(queued, removed), (queued - before) * 3 / 4)
      << "before " << before << ", queued " << queued << ", after removal " << removed;
  EXPECT_EQ(kiv_remove_handler(bus), 0);
  g_main_context_unref(context);
  qxtest::figure(
      "handlers: %d events queued for a context nobody runs, 2 handlers: %.0f B per event; "
      "%.1f%% freed by removal\n",
      kEvents, per_event,
      100.0 * double(queued - std::min(queued, removed)) / double(queued - before));
}

// The owner the current proxy follows.
bool proxy_follows(GDBusConnection *service) {
  QXCoreDbus *proxy = proxy_acquire();
  if (proxy == nullptr) return false;
  gchar *owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(proxy));
  const bool same =
      owner != nullptr && g_strcmp0(owner, g_dbus_connection_get_unique_name(service)) == 0;
  g_free(owner);
  g_object_unref(proxy);
  return same;
}

// A connection that does not own the service's name sends the service's
// signal, broadcast and straight to the library's connection: a handler on
// a context hears neither, and then the owner's next one.
TEST(Handlers, OnAContextHearOnlyTheOwner) {
  GMainContext *context = g_main_context_new();
  Seen seen, on_bus;
  const guint id = kiv_add_core_share_message_handler(on_share, &seen, nullptr, context);
  const guint bus = kiv_add_core_share_message_handler(on_share, &on_bus, nullptr, nullptr);
  QXCoreDbus *proxy = proxy_acquire();
  ASSERT_NE(proxy, nullptr);
  const std::string library =
      g_dbus_connection_get_unique_name(g_dbus_proxy_get_connection(G_DBUS_PROXY(proxy)));
  g_object_unref(proxy);
  GDBusConnection *impostor = qxtest::shared_bus().connect();
  ASSERT_NE(impostor, nullptr);
  for (const char *destination : {static_cast<const char *>(nullptr), library.c_str()})
    ASSERT_TRUE(g_dbus_connection_emit_signal(impostor, destination, QXCORE_DBUS_OBJECT_PATH,
                                              "com.halvern.QXCore.dbus", "core_share_message_cb",
                                              g_variant_new("(iii)", 666, 0, 0), nullptr));
  // Answered after the bus has routed both: the owner's signal comes later.
  GVariant *reply = g_dbus_connection_call_sync(
      impostor, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId",
      nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
  ASSERT_NE(reply, nullptr);
  g_variant_unref(reply);
  emit_share(1);
  ASSERT_TRUE(qxtest::wait_until([&] { return on_bus.count.load() == 1; }));
  drain(context);
  EXPECT_EQ(seen.snapshot(), std::vector<std::string>{"1"});
  EXPECT_EQ(on_bus.snapshot(), std::vector<std::string>{"1"});
  EXPECT_EQ(kiv_remove_handler(id), 0);
  EXPECT_EQ(kiv_remove_handler(bus), 0);
  g_object_unref(impostor);
  g_main_context_unref(context);
}

TEST(Handlers, SurviveServiceRestartsAndReconnectsWithNothingDoubled) {
  ContextThread thread;
  Seen on_bus, on_context;
  const guint bus = kiv_add_core_share_message_handler(on_share, &on_bus, count_destroy, nullptr);
  const guint other =
      kiv_add_core_share_message_handler(on_share, &on_context, count_destroy, thread.context());
  constexpr int kRestarts = 5;
  for (int round = 0; round < kRestarts; ++round) {
    SCOPED_TRACE(round);
    g_service.reset();
    g_service = std::make_unique<qxtest::FakeService>();
    ASSERT_TRUE(qxtest::wait_until([] { return proxy_follows(g_service->connection()); }));
    if (round == 2) {
      ASSERT_TRUE(qxtest::reconnect());  // a new connection pass as well
    }
    ASSERT_TRUE(qxtest::wait_until([] { return proxy_follows(g_service->connection()); }));
    emit_share(round);
    ASSERT_TRUE(qxtest::wait_until([&] { return on_context.count.load() == round + 1; }));
  }
  // One more event flushes anything doubled behind the last one.
  emit_share(99);
  ASSERT_TRUE(qxtest::wait_until([&] { return on_context.count.load() == kRestarts + 1; }));
  const std::vector<std::string> expected{"0", "1", "2", "3", "4", "99"};
  EXPECT_EQ(on_bus.snapshot(), expected);
  EXPECT_EQ(on_context.snapshot(), expected);
  EXPECT_EQ(on_bus.destroyed.load() + on_context.destroyed.load(), 0);
  kiv_remove_handler(bus);
  kiv_remove_handler(other);
  qxtest::figure("handlers: %d service restarts and a reconnect, %d events each, none doubled\n",
                 kRestarts, on_bus.count.load());
}

TEST(Handlers, CopiesStayValidAfterTheBusThreadMovesOn) {
  GMainContext *context = g_main_context_new();
  Seen seen, on_bus;
  const guint turn = kiv_add_navi_next_turn_handler(
      [](const char *road, int32_t side, int32_t, const char *image, int32_t, int32_t number,
         void *data) {
        static_cast<Seen *>(data)->add(std::string(road) + "|" + image + "|" +
                                       std::to_string(side + number));
      },
      &seen, nullptr, context);
  const guint phone = kiv_add_phone_status_handler(
      [](const kiv_phone_status_info *info, void *data) {
        std::string s =
            std::to_string(info->entry_count) + "," + std::to_string(info->header_value);
        for (uint32_t i = 0; i < info->entry_count; ++i)
          s += "|" + std::string(info->entries[i].text1) + "," + info->entries[i].text4;
        static_cast<Seen *>(data)->add(s);
      },
      &seen, nullptr, context);
  const guint meta = kiv_add_media_pb_meta_handler(
      [](const kiv_media_pb_meta_info *info, void *data) {
        static_cast<Seen *>(data)->add(std::string(info->song) + "/" + info->artist + "/" +
                                       std::to_string(info->rating));
      },
      &seen, nullptr, context);
  const guint sentinel = kiv_add_core_share_message_handler(on_share, &on_bus, nullptr, nullptr);
  const std::vector<qxtest::PhoneEntry> entries{qxtest::numbered_entry(1),
                                                qxtest::numbered_entry(2)};
  const std::vector<uint8_t> payload = qxtest::phone_payload(entries, 7);
  for (int i = 0; i < 3; ++i) {
    const std::string road = "Road " + std::to_string(i) + std::string(300, 'r');
    emit_from(*g_service, [&](QXCoreDbus *s) {
      qxcore_dbus_emit_navi_next_turn_cb(s, road.c_str(), i, 0, "img", 0, 10);
      qxcore_dbus_emit_phone_status_cb(s, set_ay_to_v(payload.data(), int32_t(payload.size())));
      qxcore_dbus_emit_media_pb_meta_cb(s, "song", "album", "artist", "", "", 1, i);
      qxcore_dbus_emit_core_share_message_cb(s, i, 0, 0);
    });
  }
  ASSERT_TRUE(qxtest::wait_until([&] { return on_bus.count.load() == 3; }));
  EXPECT_EQ(seen.count.load(), 0);  // all queued, none run yet
  drain(context);
  std::string phone_event = "2,7";
  for (const auto &e : entries) phone_event += "|" + e.text1 + "," + e.text4;
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) {
    expected.push_back("Road " + std::to_string(i) + std::string(300, 'r') + "|img|" +
                       std::to_string(i + 10));
    expected.push_back(phone_event);
    expected.push_back("song/artist/" + std::to_string(i));
  }
  EXPECT_EQ(seen.snapshot(), expected);
  for (guint id : {turn, phone, meta, sentinel}) EXPECT_EQ(kiv_remove_handler(id), 0);
  g_main_context_unref(context);
}

// Completions of non-blocking requests, by request number.
struct Completions {
  std::vector<int> times;  // completions per request
  std::vector<kiv_request_outcome> outcomes;
  std::vector<std::string> texts;
  bool in_call = false;  // set while a request function runs
  bool completed_in_call = false;
  explicit Completions(size_t n) : times(n), outcomes(n), texts(n) {}
};
struct Slot {
  Completions *all;
  size_t index;
};

void on_done(const kiv_request_outcome *outcome, void *data) {
  auto *slot = static_cast<Slot *>(data);
  Completions *c = slot->all;
  if (c->in_call) c->completed_in_call = true;
  ++c->times[slot->index];
  c->outcomes[slot->index] = *outcome;
  c->texts[slot->index] = outcome->error_text;
}

// 100 in flight: the test bus allows 128 pending replies per connection
// (the integration test sends 1,000 through a bus with the session limit).
TEST(NonBlockingRequests, ManyInFlightFromOneThreadEachCompleteOnceInOrder) {
  g_service->set_result("report_night_mode_data", 3);
  g_service->clear_calls();
  GMainContext *context = g_main_context_new();
  g_main_context_push_thread_default(context);  // the NULL context below is this
  constexpr size_t kRequests = 100;
  Completions c(kRequests);
  std::vector<Slot> slots(kRequests);
  for (size_t i = 0; i < kRequests; ++i) {
    slots[i] = {&c, i};
    c.in_call = true;
    if (i % 2 == 0)
      kiv_report_driving_status_async(int32_t(i), nullptr, nullptr, on_done, &slots[i]);
    else
      kiv_report_night_mode_async(1, nullptr, nullptr, on_done, &slots[i]);
    c.in_call = false;
  }
  // The calling thread's reason is left alone.
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_NONE);
  auto all_done = [&] {
    for (int t : c.times)
      if (t == 0) return false;
    return true;
  };
  for (int i = 0; i < 30000 && !all_done(); ++i) g_main_context_iteration(context, TRUE);
  ASSERT_TRUE(all_done());
  EXPECT_FALSE(c.completed_in_call);
  for (size_t i = 0; i < kRequests; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(c.times[i], 1);
    if (i % 2 == 0) {
      ASSERT_EQ(c.outcomes[i].result, 0);
      ASSERT_EQ(c.outcomes[i].error, KIV_ERROR_NONE);
      ASSERT_EQ(c.texts[i], "none");
    } else {
      ASSERT_EQ(c.outcomes[i].result, -1);
      ASSERT_EQ(c.outcomes[i].error, KIV_ERROR_RESULT);
      ASSERT_EQ(c.outcomes[i].kiv_result, 3);
      ASSERT_EQ(c.texts[i], "kiv_result 3");
    }
  }
  // Sent in the order of the calls.
  ASSERT_TRUE(g_service->wait_for_calls(kRequests));
  const auto calls = g_service->calls();
  for (size_t i = 0; i < kRequests; i += 2)
    ASSERT_EQ(calls[i].args, "(" + std::to_string(i) + ",)") << i;
  g_service->clear_calls();
  g_service->set_result("report_night_mode_data", 0);

  // Refused input: nothing sent, completed later with the blocking reason.
  Completions refused(2);
  Slot r0{&refused, 0}, r1{&refused, 1};
  refused.in_call = true;
  kiv_reserve_send_for_debug_async(0, 0, 0, nullptr, nullptr, nullptr, on_done, &r0);
  kiv_send_touch_event_async(0, 1, nullptr, nullptr, nullptr, 0, 0, context, nullptr, on_done, &r1);
  refused.in_call = false;
  EXPECT_EQ(refused.times, (std::vector<int>{0, 0}));
  drain(context);
  EXPECT_FALSE(refused.completed_in_call);
  EXPECT_EQ(refused.times, (std::vector<int>{1, 1}));
  for (const auto &o : refused.outcomes) {
    EXPECT_EQ(o.result, -1);
    EXPECT_EQ(o.error, KIV_ERROR_INVALID_INPUT);
  }
  EXPECT_EQ(kiv_last_error(), KIV_ERROR_NONE);
  // Fire and forget.
  kiv_set_navi_focus_async(5, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(g_service->wait_for_calls(1));
  drain(context);
  g_main_context_pop_thread_default(context);
  EXPECT_FALSE(g_main_context_pending(context));
  g_main_context_unref(context);
  qxtest::figure("non-blocking: %zu requests in flight from one thread, each completed once\n",
                 kRequests);
}

// Completions that may run on any thread, with the thread each ran on.
struct Recorded {
  std::mutex mutex;
  std::vector<kiv_request_outcome> outcomes;
  std::vector<std::string> texts;
  std::vector<std::thread::id> threads;
  std::atomic<int> count{0};
};

void on_done_anywhere(const kiv_request_outcome *outcome, void *data) {
  auto *r = static_cast<Recorded *>(data);
  std::lock_guard<std::mutex> lock(r->mutex);
  r->outcomes.push_back(*outcome);
  r->texts.push_back(outcome->error_text);
  r->threads.push_back(std::this_thread::get_id());
  r->count.fetch_add(1);
}

// Runs `send` on a worker thread whose own thread-default context exists
// but is never iterated.
void from_worker(const std::function<void()> &send) {
  std::thread worker([&] {
    GMainContext *own = g_main_context_new();
    g_main_context_push_thread_default(own);
    send();
    g_main_context_pop_thread_default(own);
    g_main_context_unref(own);
  });
  worker.join();
}

// Waits until `r` has one completion, then a little longer for a second.
void expect_completed_once_on(Recorded &r, std::thread::id thread, kiv_error error,
                              const std::string &text, GMainContext *iterate = nullptr) {
  ASSERT_TRUE(
      qxtest::wait_until([&] { return r.count.load() >= 1; }, std::chrono::seconds(5), iterate))
      << "the completion did not arrive";
  EXPECT_FALSE(qxtest::wait_until([&] { return r.count.load() > 1; },
                                  std::chrono::milliseconds(100), iterate));
  std::lock_guard<std::mutex> lock(r.mutex);
  ASSERT_EQ(r.outcomes.size(), 1u);
  EXPECT_EQ(r.threads[0], thread);
  EXPECT_EQ(r.outcomes[0].result, error == KIV_ERROR_NONE ? 0 : -1);
  EXPECT_EQ(r.outcomes[0].error, error);
  EXPECT_EQ(r.texts[0], text);
}

// Returns once `context`'s thread has run everything attached to it before.
// The count is static: the thread checker sees no order through GLib's own
// locks, so the idle carries no data of this thread's stack.
std::atomic<int> g_barriers_passed{0};
void barrier(GMainContext *context) {
  const int before = g_barriers_passed.load();
  g_main_context_invoke(
      context,
      [](gpointer) {
        g_barriers_passed.fetch_add(1);
        return G_SOURCE_REMOVE;
      },
      nullptr);
  ASSERT_TRUE(qxtest::wait_until([&] { return g_barriers_passed.load() > before; }));
}

// A worker thread sends; the host's main thread (here: a thread of the
// test's) runs the context the completion is for.

// Holds the service's thread busy, so that a call made meanwhile stays
// unanswered until release() (or the end of the scope).
class ServiceHold {
 public:
  ServiceHold()
      : thread_([this] {
          g_service->invoke([this] {
            busy_.store(true);
            qxtest::wait_until([this] { return released_.load(); });
          });
        }) {}
  ~ServiceHold() { release(); }
  bool holding() {
    return qxtest::wait_until([this] { return busy_.load(); });
  }
  void release() {
    released_.store(true);
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::atomic<bool> busy_{false}, released_{false};
  std::thread thread_;
};

TEST(NonBlockingRequests, FromAWorkerCompleteOnceOnTheThreadRunningTheContext) {
  ContextThread ui;
  g_service->clear_calls();
  g_service->set_result("report_night_mode_data", 3);
  GCancellable *cancelled = g_cancellable_new();
  g_cancellable_cancel(cancelled);
  struct Case {
    const char *name;
    std::function<void(GMainContext *, Recorded *)> send;
    kiv_error error;
    std::string text;
  };
  const Case cases[] = {
      {"answered",
       [](GMainContext *c, Recorded *r) {
         kiv_report_driving_status_async(7, c, nullptr, on_done_anywhere, r);
       },
       KIV_ERROR_NONE, "none"},
      {"kiv_result",
       [](GMainContext *c, Recorded *r) {
         kiv_report_night_mode_async(1, c, nullptr, on_done_anywhere, r);
       },
       KIV_ERROR_RESULT, "kiv_result 3"},
      {"refused input",
       [](GMainContext *c, Recorded *r) {
         kiv_reserve_send_for_debug_async(0, 0, 0, nullptr, c, nullptr, on_done_anywhere, r);
       },
       KIV_ERROR_INVALID_INPUT, "invalid input"},
      {"cancelled before the call",
       [&](GMainContext *c, Recorded *r) {
         kiv_report_driving_status_async(8, c, cancelled, on_done_anywhere, r);
       },
       KIV_ERROR_CANCELLED, "cancelled"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Recorded r;
    from_worker([&] { k.send(ui.context(), &r); });
    expect_completed_once_on(r, ui.id(), k.error, k.text);
  }
  // Only the two accepted and not cancelled went out, in order.
  ASSERT_TRUE(g_service->wait_for_calls(2));
  EXPECT_FALSE(g_service->wait_for_calls(3, 100));
  const auto calls = g_service->calls();
  EXPECT_EQ(calls[0].method, "report_driving_status_data");
  EXPECT_EQ(calls[0].args, "(7,)");
  EXPECT_EQ(calls[1].method, "report_night_mode_data");
  g_service->clear_calls();
  g_service->set_result("report_night_mode_data", 0);

  // Cancelled in flight: the service holds the call unanswered.
  ServiceHold hold;
  ASSERT_TRUE(hold.holding());
  GCancellable *cancellable = g_cancellable_new();
  Recorded r;
  from_worker(
      [&] { kiv_report_driving_status_async(9, ui.context(), cancellable, on_done_anywhere, &r); });
  barrier(ui.context());  // whatever the request left there has run: it is sent
  EXPECT_EQ(r.count.load(), 0);
  g_cancellable_cancel(cancellable);
  expect_completed_once_on(r, ui.id(), KIV_ERROR_CANCELLED, "cancelled");
  hold.release();
  ASSERT_TRUE(g_service->wait_for_calls(1));
  EXPECT_FALSE(
      qxtest::wait_until([&] { return r.count.load() > 1; }, std::chrono::milliseconds(100)));
  g_service->clear_calls();
  g_object_unref(cancellable);
  g_object_unref(cancelled);
  qxtest::figure(
      "non-blocking: from a worker thread, each completed once on the context's thread\n");
}

TEST(Shutdown, DestroysEveryHandlerDropsQueuedEventsCompletesPendingRequests) {
  GMainContext *context = g_main_context_new();
  Seen a, b, on_bus;
  kiv_add_core_share_message_handler(on_share, &a, count_destroy, context);
  kiv_add_core_share_message_handler(on_share, &on_bus, count_destroy, nullptr);
  kiv_add_service_status_handler([](uint8_t, void *) {}, &b, count_destroy, context);
  emit_share(1);
  ASSERT_TRUE(qxtest::wait_until([&] { return on_bus.count.load() == 1; }));  // one queued

  // A request the service holds unanswered: its thread is busy.
  ServiceHold hold;
  ASSERT_TRUE(hold.holding());
  Completions c(1);
  Slot slot{&c, 0};
  kiv_report_driving_status_async(1, context, nullptr, on_done, &slot);
  // From a worker thread: one sent, for a context another thread runs; one
  // for a context this thread owns but runs only after the shutdown, so
  // that its call is still to be sent then.
  ContextThread ui;
  Recorded sent, unsent;
  from_worker(
      [&] { kiv_report_driving_status_async(2, ui.context(), nullptr, on_done_anywhere, &sent); });
  barrier(ui.context());
  GMainContext *held = g_main_context_new();
  ASSERT_TRUE(g_main_context_acquire(held));
  from_worker(
      [&] { kiv_report_driving_status_async(3, held, nullptr, on_done_anywhere, &unsent); });

  host_api_shutdown();
  EXPECT_TRUE(qxtest::wait_until(
      [&] { return a.destroyed.load() + b.destroyed.load() + on_bus.destroyed.load() == 3; }));
  drain(context);
  EXPECT_EQ(a.count.load(), 0);
  ASSERT_EQ(c.times[0], 1);
  EXPECT_EQ(c.outcomes[0].result, -1);
  EXPECT_EQ(c.outcomes[0].error, KIV_ERROR_NOT_ATTACHED);
  EXPECT_EQ(c.texts[0], "not attached");
  expect_completed_once_on(sent, ui.id(), KIV_ERROR_NOT_ATTACHED, "not attached");
  expect_completed_once_on(unsent, std::this_thread::get_id(), KIV_ERROR_NOT_ATTACHED,
                           "not attached", held);
  // The service's late answers complete nothing more; the call left to send
  // never went out.
  hold.release();
  ASSERT_TRUE(g_service->wait_for_calls(2));
  EXPECT_FALSE(g_service->wait_for_calls(3, 300));
  for (const auto &call : g_service->calls()) EXPECT_NE(call.args, "(3,)");
  EXPECT_FALSE(
      qxtest::wait_until([&] { return c.times[0] != 1; }, std::chrono::milliseconds(100), context));
  EXPECT_FALSE(qxtest::wait_until([&] { return sent.count.load() + unsent.count.load() != 2; },
                                  std::chrono::milliseconds(100), held));
  g_main_context_release(held);
  g_main_context_unref(held);
  // Handlers can be added again.
  Seen later;
  const guint id = kiv_add_core_share_message_handler(on_share, &later, nullptr, nullptr);
  emit_share(2);
  ASSERT_TRUE(qxtest::wait_until([&] { return later.count.load() == 1; }));
  kiv_remove_handler(id);
  g_main_context_unref(context);
}

}  // namespace
