// Bad input to every request and helper that takes strings, arrays or
// counts, as tables: NULL and invalid-UTF-8 strings and NULL arrays give -1
// and send nothing; zero and negative counts send empty arrays (or the
// one-element substitutes of the satellite report) and read nothing; the
// helpers meet NULL, wrong types and bad counts without writing a byte.
// Nothing crashes; leaks show in the ASan and valgrind runs.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fake-service.h"
#include "kiv.h"
#include "private-bus.h"
#include "reliability-support.h"

namespace {

const char *const kBadUtf8 = "caller\xff\xfe";
const char *const kTruncatedUtf8 = "\xc3";
const uint32_t kIds[2] = {1, 2};
const int32_t kInts[3] = {7, 8, 9};
const uint8_t kFlags[3] = {1, 0, 1};

struct RequestCase {
  const char *name;
  std::function<int()> request;
  int result;
  const char *sent;            // method the service receives, or nullptr for nothing
  const char *args = nullptr;  // a part of the recorded arguments, or nullptr
};

class BadInput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qxtest::shared_bus();
    service_ = new qxtest::FakeService();
    ASSERT_EQ(kiv_attach_dbus(), 0);
    qxtest::keep_alive_when_bus_closes();
  }
  static void TearDownTestSuite() {
    delete service_;
    service_ = nullptr;
  }
  static qxtest::FakeService *service_;
};
qxtest::FakeService *BadInput::service_ = nullptr;

TEST_F(BadInput, Requests) {
  const std::vector<RequestCase> cases = {
      {"bt info: NULL address", [] { return kiv_set_bt_Info(nullptr, kInts, 1); }, -1, nullptr},
      {"bt info: invalid UTF-8 address", [] { return kiv_set_bt_Info(kBadUtf8, kInts, 1); }, -1,
       nullptr},
      {"bt info: NULL methods", [] { return kiv_set_bt_Info("00:11", nullptr, 2); }, -1, nullptr},
      {"bt info: zero methods", [] { return kiv_set_bt_Info("00:11", kInts, 0); }, 0, "set_bt_info",
       "@ai [], 0)"},
      {"bt info: negative count", [] { return kiv_set_bt_Info("00:11", kInts, -3); }, 0,
       "set_bt_info", "@ai [], -3)"},
      {"auth data: NULL", [] { return kiv_send_bt_auth_data(nullptr, 1); }, -1, nullptr},
      {"auth data: invalid UTF-8", [] { return kiv_send_bt_auth_data(kTruncatedUtf8, 1); }, -1,
       nullptr},
      {"phone action: NULL number", [] { return kiv_report_phone_action(nullptr, "id", 1); }, -1,
       nullptr},
      {"phone action: NULL id", [] { return kiv_report_phone_action("+49", nullptr, 1); }, -1,
       nullptr},
      {"phone action: invalid UTF-8", [] { return kiv_report_phone_action("+49", kBadUtf8, 1); },
       -1, nullptr},
      {"debug: NULL text", [] { return kiv_reserve_send_for_debug(1, 2, 3, nullptr); }, -1,
       nullptr},
      {"debug: invalid UTF-8", [] { return kiv_reserve_send_for_debug(1, 2, 3, kBadUtf8); }, -1,
       nullptr},
      {"touch: NULL ids", [] { return kiv_send_touch_event(1, 2, nullptr, kIds, kIds, 0, 0); }, -1,
       nullptr},
      {"touch: NULL x", [] { return kiv_send_touch_event(1, 2, kIds, nullptr, kIds, 0, 0); }, -1,
       nullptr},
      {"touch: NULL y", [] { return kiv_send_touch_event(1, 2, kIds, kIds, nullptr, 0, 0); }, -1,
       nullptr},
      {"touch: zero pointers", [] { return kiv_send_touch_event(1, 0, kIds, kIds, kIds, 0, 0); }, 0,
       "send_touch_event", "@au [], @au [], @au []"},
      {"touch: negative pointers",
       [] { return kiv_send_touch_event(1, -5, kIds, kIds, kIds, 0, 0); }, 0, "send_touch_event",
       "@au [], @au [], @au []"},
      {"satellites: NULL prns in use",
       [] {
         return kiv_report_gps_satellite(2, 1, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
       },
       -1, nullptr},
      {"satellites: NULL snrs in view",
       [] { return kiv_report_gps_satellite(0, 1, 3, nullptr, nullptr, kFlags, kInts, kInts); }, -1,
       nullptr},
      {"satellites: NULL flags in view",
       [] { return kiv_report_gps_satellite(0, 1, 3, nullptr, kInts, nullptr, kInts, kInts); }, -1,
       nullptr},
      {"satellites: none, all NULL",
       [] {
         return kiv_report_gps_satellite(0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
       },
       0, "report_gps_satellite_data", "[0], [0], [false], [0], [0]"},
      {"satellites: negative counts, all NULL",
       [] {
         return kiv_report_gps_satellite(-4, 1, -9, nullptr, nullptr, nullptr, nullptr, nullptr);
       },
       0, "report_gps_satellite_data", "(-4, true, -9, [0], [0], [false], [0], [0])"},
  };
  for (const auto &c : cases) {
    service_->clear_calls();
    EXPECT_EQ(c.request(), c.result) << c.name;
    // A request is recorded before it is answered, so it is there by now.
    auto calls = service_->calls();
    if (c.sent == nullptr) {
      EXPECT_TRUE(calls.empty()) << c.name << ": sent " << (calls.empty() ? "" : calls[0].method);
      continue;
    }
    ASSERT_EQ(calls.size(), 1u) << c.name;
    EXPECT_EQ(calls[0].method, c.sent) << c.name;
    if (c.args != nullptr) {
      EXPECT_NE(calls[0].args.find(c.args), std::string::npos) << c.name << ": " << calls[0].args;
    }
  }
}

// Every get helper on a variant it must not read (NULL, the wrong array
// type, a non-array) or with a count of zero or less writes nothing.
TEST_F(BadInput, GetHelpers) {
  GVariant *ay = g_variant_ref_sink(set_ay_to_v(kFlags, 3));
  GVariant *ai = g_variant_ref_sink(set_ai_to_v(kInts, 3));
  GVariant *au = g_variant_ref_sink(set_au_to_v(kIds, 2));
  GVariant *ab = g_variant_ref_sink(set_ab_to_v(kFlags, 3));
  GVariant *scalar = g_variant_ref_sink(g_variant_new_int32(5));
  struct Getter {
    const char *name;
    GVariant *own_type;
    std::function<void(GVariant *, void *, int32_t)> get;
  };
  const std::vector<Getter> getters = {
      {"get_ay_from_v", ay,
       [](GVariant *v, void *o, int32_t n) { get_ay_from_v(v, static_cast<uint8_t *>(o), n); }},
      {"get_ai_from_v", ai,
       [](GVariant *v, void *o, int32_t n) { get_ai_from_v(v, static_cast<int32_t *>(o), n); }},
      {"get_au_from_v", au,
       [](GVariant *v, void *o, int32_t n) { get_au_from_v(v, static_cast<uint32_t *>(o), n); }},
      {"get_ab_from_v", ab,
       [](GVariant *v, void *o, int32_t n) { get_ab_from_v(v, static_cast<uint8_t *>(o), n); }},
  };
  for (const auto &g : getters) {
    std::vector<std::pair<std::string, GVariant *>> unreadable = {{"NULL", nullptr},
                                                                  {"scalar", scalar}};
    for (GVariant *other : {ay, ai, au, ab})
      if (other != g.own_type) unreadable.push_back({g_variant_get_type_string(other), other});
    for (const auto &[what, variant] : unreadable) {
      uint8_t out[64];
      memset(out, 0xA5, sizeof out);
      g.get(variant, out, 4);
      for (uint8_t b : out) ASSERT_EQ(b, 0xA5) << g.name << " wrote from " << what;
    }
    for (int32_t count : {0, -1, INT32_MIN}) {
      uint8_t out[64];
      memset(out, 0xA5, sizeof out);
      g.get(g.own_type, out, count);
      for (uint8_t b : out) ASSERT_EQ(b, 0xA5) << g.name << " wrote for count " << count;
    }
    // NULL out with nothing to write is fine; with a count it is refused.
    g.get(g.own_type, nullptr, 0);
    g.get(g.own_type, nullptr, 3);
  }
  for (GVariant *v : {ay, ai, au, ab, scalar}) g_variant_unref(v);
}

// Every set helper: NULL items give NULL whatever the count; a count of
// zero or less gives an empty array of the right type.
TEST_F(BadInput, SetHelpers) {
  struct Setter {
    const char *name, *type;
    std::function<GVariant *(bool, int32_t)> set;  // (with items, count)
  };
  const std::vector<Setter> setters = {
      {"set_ay_to_v", "ay",
       [](bool items, int32_t n) { return set_ay_to_v(items ? kFlags : nullptr, n); }},
      {"set_ai_to_v", "ai",
       [](bool items, int32_t n) { return set_ai_to_v(items ? kInts : nullptr, n); }},
      {"set_au_to_v", "au",
       [](bool items, int32_t n) { return set_au_to_v(items ? kIds : nullptr, n); }},
      {"set_ab_to_v", "ab",
       [](bool items, int32_t n) { return set_ab_to_v(items ? kFlags : nullptr, n); }},
  };
  for (const auto &s : setters) {
    for (int32_t count : {5, 1, 0, -1, INT32_MIN, INT32_MAX})
      EXPECT_EQ(s.set(false, count), nullptr) << s.name << " with NULL items, count " << count;
    for (int32_t count : {0, -1, INT32_MIN}) {
      GVariant *v = s.set(true, count);
      ASSERT_NE(v, nullptr) << s.name << " count " << count;
      g_variant_ref_sink(v);
      EXPECT_STREQ(g_variant_get_type_string(v), s.type) << s.name;
      EXPECT_EQ(g_variant_n_children(v), 0u) << s.name << " count " << count;
      g_variant_unref(v);
    }
  }
}

}  // namespace
