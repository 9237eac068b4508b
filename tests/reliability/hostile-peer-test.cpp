// Hostile and broken peers, as tables of cases. Only the owner of
// com.core.qx may speak for the service: a signal of our interface and path
// from any other connection, broadcast or sent straight to this process,
// reaches no callback, also while nobody owns the name. A declared signal
// with a wrong signature, or one on another path or interface, reaches no
// callback; malformed phone-status payloads are dropped without harm; a
// reply of the wrong type makes the request fail. After each case the
// library goes on working.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bus-name.h"
#include "fake-service.h"
#include "kiv.h"
#include "private-bus.h"
#include "raw-service.h"
#include "reliability-support.h"

using namespace std::chrono_literals;

namespace {

constexpr const char *kPath = "/com/core/qx";
constexpr const char *kInterface = "com.halvern.QXCore.dbus";
constexpr int kHostile = 666;  // `what` of every signal that must not arrive

std::atomic<int> g_hostile_seen{0};
std::atomic<int> g_control{-1};  // arg1 of the last control signal seen

void on_share_message(int32_t what, int32_t arg1, int32_t) {
  if (what == kHostile) g_hostile_seen.fetch_add(1);
  if (what == 1) g_control.store(arg1);
}

struct PhoneRecord {
  uint32_t entry_count;
  std::string text1;
};
std::mutex g_phone_mutex;
std::vector<PhoneRecord> g_phone;

void on_phone_status(kiv_phone_status_info *info) {
  PhoneRecord r{info->entry_count, {}};
  if (info->entry_count > 0 && info->entries != nullptr) r.text1 = info->entries[0].text1;
  std::lock_guard<std::mutex> lock(g_phone_mutex);
  g_phone.push_back(r);
}

std::unique_ptr<qxtest::FakeService> g_service;
int g_next_control = 0;

// The owner emits a control signal; true once the callback has seen it. As
// the owner's signals arrive in order, everything it emitted before has been
// handled by then.
bool control_round() {
  const int id = ++g_next_control;
  return qxtest::wait_until(
      [&] {
        qxcore_dbus_emit_core_share_message_cb(g_service->skeleton(), 1, id, 0);
        return qxtest::wait_until([&] { return g_control.load() == id; }, 200ms);
      },
      20s);
}

// Makes sure the bus has routed everything `peer` sent so far: the daemon
// handles one connection's messages in order, so once it has answered a
// call from `peer`, the earlier signals of `peer` are queued for us.
void settle(GDBusConnection *peer) {
  GVariant *r = g_dbus_connection_call_sync(peer, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus", "GetId", nullptr, nullptr,
                                            G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
  if (r != nullptr) g_variant_unref(r);
}

std::string my_unique_name() {
  GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  std::string name = g_dbus_connection_get_unique_name(bus);
  g_object_unref(bus);
  return name;
}

class Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    qxtest::shared_bus();
    g_service = std::make_unique<qxtest::FakeService>();
    kiv_reg_share_message_cb(on_share_message);
    kiv_reg_phone_status_cb(on_phone_status);
    ASSERT_EQ(kiv_attach_dbus(), 0);
    qxtest::keep_alive_when_bus_closes();
    ASSERT_TRUE(control_round());
  }
  void TearDown() override { g_service.reset(); }
};
const auto *g_env = ::testing::AddGlobalTestEnvironment(new Environment);

struct SignalCase {
  const char *name;
  bool from_owner;  // else from a connection that does not own the name
  bool unicast;     // sent to this process's connection only
  const char *path;
  const char *interface;
  const char *member;
  const char *signature;  // of the parameters, built from kHostile values
};

GVariant *hostile_parameters(const char *signature) {
  if (strcmp(signature, "(iii)") == 0) return g_variant_new("(iii)", kHostile, 0, 0);
  if (strcmp(signature, "(ii)") == 0) return g_variant_new("(ii)", kHostile, 0);
  if (strcmp(signature, "(iiii)") == 0) return g_variant_new("(iiii)", kHostile, 0, 0, 0);
  if (strcmp(signature, "(s)") == 0) return g_variant_new("(s)", "666");
  if (strcmp(signature, "(uii)") == 0) return g_variant_new("(uii)", 666u, 0, 0);
  return g_variant_new("()");
}

void emit_raw(GDBusConnection *from, const SignalCase &c) {
  std::string destination = my_unique_name();
  GError *error = nullptr;
  g_dbus_connection_emit_signal(from, c.unicast ? destination.c_str() : nullptr, c.path,
                                c.interface, c.member, hostile_parameters(c.signature), &error);
  EXPECT_EQ(error, nullptr) << c.name;
  g_clear_error(&error);
  g_dbus_connection_flush_sync(from, nullptr, nullptr);
}

void expect_none_delivered(const std::vector<SignalCase> &cases, GDBusConnection *stranger) {
  for (const auto &c : cases) {
    GDBusConnection *from = c.from_owner ? g_service->connection() : stranger;
    const int before = g_hostile_seen.load();
    emit_raw(from, c);
    settle(stranger);
    ASSERT_TRUE(control_round()) << c.name << ": the library stopped delivering";
    EXPECT_EQ(g_hostile_seen.load(), before) << c.name << ": reached a callback";
  }
}

TEST(HostilePeers, SignalsThatMustReachNoCallback) {
  GDBusConnection *stranger = qxtest::shared_bus().connect();
  ASSERT_NE(stranger, nullptr);
  const std::vector<SignalCase> cases = {
      {"stranger, broadcast", false, false, kPath, kInterface, "core_share_message_cb", "(iii)"},
      {"stranger, unicast to us", false, true, kPath, kInterface, "core_share_message_cb", "(iii)"},
      {"owner, wrong signature", true, false, kPath, kInterface, "core_share_message_cb", "(s)"},
      {"owner, too few arguments", true, false, kPath, kInterface, "core_share_message_cb", "(ii)"},
      {"owner, too many arguments", true, false, kPath, kInterface, "core_share_message_cb",
       "(iiii)"},
      {"owner, wrong argument type", true, false, kPath, kInterface, "core_share_message_cb",
       "(uii)"},
      {"owner, phone status not ay", true, false, kPath, kInterface, "phone_status_cb", "(s)"},
      {"owner, other path", true, false, "/com/core/other", kInterface, "core_share_message_cb",
       "(iii)"},
      {"owner, other interface", true, false, kPath, "com.halvern.Other", "core_share_message_cb",
       "(iii)"},
      {"owner, undeclared signal", true, false, kPath, kInterface, "newer_signal_cb", "(iii)"},
  };
  expect_none_delivered(cases, stranger);
  {
    std::lock_guard<std::mutex> lock(g_phone_mutex);
    EXPECT_TRUE(g_phone.empty()) << "a phone status of the wrong type was delivered";
  }

  // While nobody owns the name, a stranger still cannot speak for it.
  g_service.reset();
  const std::vector<SignalCase> unowned = {
      {"no owner: stranger, broadcast", false, false, kPath, kInterface, "core_share_message_cb",
       "(iii)"},
      {"no owner: stranger, unicast to us", false, true, kPath, kInterface, "core_share_message_cb",
       "(iii)"},
  };
  const int before = g_hostile_seen.load();
  for (const auto &c : unowned) emit_raw(stranger, c);
  settle(stranger);
  g_service = std::make_unique<qxtest::FakeService>();
  ASSERT_TRUE(control_round()) << "no delivery after the service came back";
  EXPECT_EQ(g_hostile_seen.load(), before) << "a stranger spoke while nobody owned the name";

  g_object_unref(stranger);
}

struct PayloadCase {
  const char *name;
  std::vector<uint8_t> bytes;
  bool delivered;
  uint32_t entry_count;
  std::string text1;
};

std::vector<uint8_t> be32(uint32_t v) {
  return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}
std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
std::vector<uint8_t> field(const std::string &text, size_t fill = 0) {
  std::vector<uint8_t> f(text.begin(), text.end());
  f.resize(257, uint8_t(fill));
  return f;
}
std::vector<uint8_t> entry(const std::string &text1, size_t fill = 0) {
  return cat({be32(1), field(text1, fill), field("b"), field("c"), be32(2), field("d")});
}

TEST(HostilePeers, MalformedPhoneStatusPayloads) {
  const std::string all_a(257, 'A');
  const std::vector<PayloadCase> cases = {
      {"empty", {}, false, 0, ""},
      {"three bytes", {0, 0, 4}, false, 0, ""},
      {"header cut short", cat({be32(12), be32(0)}), false, 0, ""},
      {"zero total_length", cat({be32(0), be32(1), be32(0), entry("x")}), false, 0, ""},
      {"total_length beyond the bytes", cat({be32(5000), be32(1), be32(0), entry("x")}), false, 0,
       ""},
      {"total_length 4 GiB", cat({be32(0xFFFFFFFF), be32(0), be32(0)}), false, 0, ""},
      {"entry_count beyond total_length", cat({be32(1048), be32(2), be32(0), entry("x")}), false, 0,
       ""},
      {"entry_count 2^32-1", cat({be32(12), be32(0xFFFFFFFF), be32(0)}), false, 0, ""},
      {"entry cut short", cat({be32(1000), be32(1), be32(0), entry("x")}), false, 0, ""},
      {"text without NUL", cat({be32(1048), be32(1), be32(0), entry("", 'A')}), true, 1, all_a},
      {"valid, as a control", cat({be32(1048), be32(1), be32(0), entry("Alice")}), true, 1,
       "Alice"},
  };
  for (const auto &c : cases) {
    {
      std::lock_guard<std::mutex> lock(g_phone_mutex);
      g_phone.clear();
    }
    GVariant *payload =
        g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, c.bytes.data(), c.bytes.size(), 1);
    qxcore_dbus_emit_phone_status_cb(g_service->skeleton(), payload);
    ASSERT_TRUE(control_round()) << c.name << ": the library stopped delivering";
    std::lock_guard<std::mutex> lock(g_phone_mutex);
    if (!c.delivered) {
      EXPECT_TRUE(g_phone.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(g_phone.size(), 1u) << c.name;
    EXPECT_EQ(g_phone[0].entry_count, c.entry_count) << c.name;
    EXPECT_EQ(g_phone[0].text1, c.text1) << c.name;
  }
}

TEST(HostilePeers, RepliesOfTheWrongTypeFail) {
  g_service.reset();
  {
    qxtest::WrongReplyService broken;
    struct {
      const char *name;
      int (*request)();
    } cases[] = {
        {"() expected, (i) received", [] { return kiv_set_navi_focus(1); }},
        {"(i) expected, (s) received", [] { return kiv_report_driving_status(1); }},
        {"(i) expected, (ii) received", [] { return kiv_send_key_event(1, 2, 1); }},
        {"an error reply", [] { return kiv_report_sensor_err(1, 2); }},
    };
    for (const auto &c : cases) {
      // Repeated (bounded) until the broken service has answered one: the
      // proxy may not have seen the new owner yet. Every answer is -1.
      const int before = broken.answered();
      EXPECT_TRUE(qxtest::wait_until(
          [&] {
            EXPECT_EQ(c.request(), -1) << c.name;
            return broken.answered() > before;
          },
          20s))
          << c.name << ": never reached the broken service";
    }
  }
  g_service = std::make_unique<qxtest::FakeService>();
  ASSERT_TRUE(qxtest::wait_until([] { return kiv_report_driving_status(1) == 0; }, 20s))
      << "requests do not work again after the broken service";
  ASSERT_TRUE(control_round());
}

}  // namespace
