// The 22 requests against the fake core service on a private bus.
#include "log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "bus-cycle.h"
#include "client-env.h"
#include "hostile-text.h"
#include "kiv.h"
#include "request-table.h"
#include "trace-lines.h"

namespace {

using qxtest::has_one_trace_line;
using qxtest::request_cases;
using qxtest::Trace;
using qxtest::trace_lines;

// Shared by the whole test program: the environment below creates it, the tests read what it
// received, and the last test destroys it and puts a new one in its place. Fetch it through this
// pointer each time instead of keeping a raw pointer across tests.
std::unique_ptr<qxtest::FakeService> g_service;

class AttachedToService : public ::testing::Environment {
 public:
  void SetUp() override {
    g_service = std::make_unique<qxtest::FakeService>();
    // The service exists before the client attaches. A fatal failure here makes GoogleTest skip
    // the tests, so none of them runs against a client that is not attached.
    ASSERT_EQ(kiv_attach_dbus(), 0);
  }
  void TearDown() override {
    // The client is made ready for exit while the service is still there; the service goes last.
    qxtest::prepare_for_exit();
    g_service.reset();
  }
};
// The variable exists so that registration happens during static initialisation, before main runs
// the tests. GoogleTest takes ownership of the environment and deletes it, so nothing here may do
// so.
const auto *g_environment = ::testing::AddGlobalTestEnvironment(new AttachedToService);

// Both counters belong to the library and keep counting from test to test. From zero, the next
// trace line of either request is due on its fiftieth call, so a test that expects silence or a
// certain call number has to start here.
void reset_throttles() {
  report_location_count = 0;
  report_gps_satellite_count = 0;
}

// The one call the service received since the last clear_calls().
std::string only_call() {
  auto calls = g_service->calls();
  // A wrong number of calls comes back as text such as "2 calls", which can never equal an
  // expected method with its arguments. The comparison in the test then fails and shows the count,
  // and calls[0] is not read from an empty list.
  if (calls.size() != 1) return std::to_string(calls.size()) + " calls";
  return calls[0].method + " " + calls[0].args;
}

// Makes the call: it returns 0, the service receives c's method with c's
// arguments and nothing else, and the call writes c's trace line, or none.
void expect_sends_and_traces(const qxtest::RequestCase &c, const std::function<int()> &call) {
  // Calls left over from an earlier request would otherwise be counted by only_call().
  g_service->clear_calls();
  qxtest::StdoutCapture out;
  EXPECT_EQ(call(), 0);
  EXPECT_EQ(only_call(), std::string(c.method) + " " + c.args);
  std::string text = out.text();
  // The other cases, the throttled ones among them, must leave standard output entirely empty.
  // That holds because the callers reset the counters first, which keeps a single call well below
  // the fiftieth.
  if (c.trace == Trace::every_call)
    EXPECT_TRUE(has_one_trace_line(text, c.function, c.message));
  else
    EXPECT_EQ(text, "");
}

TEST(Requests, EachSendsItsMethodWithExactlyItsArgumentsAndLogsItsLine) {
  reset_throttles();
  for (const auto &c : request_cases()) {
    SCOPED_TRACE(c.function);
    expect_sends_and_traces(c, c.call);
  }
}

// The non-blocking form's result, once it has completed on `context`.
int complete(const qxtest::AsyncForm &form, GMainContext *context) {
  struct Done {
    bool done = false;
    // Starts at 1, a value that is neither success (0) nor failure (-1), so a request that never
    // completes cannot pass for one that did.
    int result = 1;
  } d;
  // The callback writes into d on this stack frame. It runs on this same thread, inside the
  // iterations below, which is why a plain bool is enough.
  form(
      context,
      [](const kiv_request_outcome *o, void *data) {
        auto *finished = static_cast<Done *>(data);
        finished->done = true;
        finished->result = o->result;
      },
      &d);
  // Each iteration may block until a source is ready, so the limit counts wake-ups and not time.
  for (int i = 0; i < 10000 && !d.done; ++i) g_main_context_iteration(context, TRUE);
  return d.result;
}

// Blocking C, non-blocking C, blocking C++, non-blocking C++: each form of
// each request sends the same call with the same arguments and writes the
// same trace line.
TEST(Requests, EveryFormSendsTheSameCallAndWritesTheSameLine) {
  // A context of its own, so that the completions are dispatched by the iterations in complete()
  // and by nothing else.
  GMainContext *context = g_main_context_new();
  for (const auto &c : request_cases()) {
    const std::pair<const char *, std::function<int()>> forms[] = {
        {"C", c.call},
        {"C _async", [&] { return complete(c.call_async, context); }},
        {"C++", c.call_cxx},
        {"C++ _async", [&] { return complete(c.call_cxx_async, context); }},
    };
    for (const auto &[form, call] : forms) {
      SCOPED_TRACE(std::string(c.function) + ", " + form);
      // Done before each form and not once per request, so that all four start from the same
      // count.
      reset_throttles();
      expect_sends_and_traces(c, call);
    }
  }
  g_main_context_unref(context);
}

TEST(Requests, ResultOtherThanZeroFailsTheMethodsThatReplyOne) {
  for (const auto &c : request_cases()) {
    if (!c.replies_result) continue;
    SCOPED_TRACE(c.function);
    // The reply itself arrives without error here; the 7 inside it is what turns into -1.
    g_service->set_result(c.method, 7);
    EXPECT_EQ(c.call(), -1);
    // Puts success back, both to show that the failure does not stick and because later tests
    // expect 0 from the same service.
    g_service->set_result(c.method, 0);
    EXPECT_EQ(c.call(), 0);
  }
}

// Numbers of the calls (counted from 1) after which `text` had grown by a
// trace line of `function`.
template <typename Call>
std::vector<int> calls_that_log(int n, const char *function, const std::string &message,
                                Call call) {
  std::vector<int> logged;
  qxtest::StdoutCapture out;
  // The captured text is read again from its start after each call, and `seen` skips the lines
  // already judged. If the first line appears after call 50, the inner loop runs once and records
  // 50. A call that wrote two lines would be recorded twice.
  size_t seen = 0;
  for (int i = 1; i <= n; ++i) {
    EXPECT_EQ(call(), 0);
    auto lines = trace_lines(out.text());
    for (; seen < lines.size(); ++seen) {
      EXPECT_TRUE(qxtest::is_trace_line(lines[seen], function, message));
      logged.push_back(i);
    }
  }
  return logged;
}

TEST(Requests, ThrottledRequestsLogEveryFiftiethCallEachCountingOnItsOwn) {
  reset_throttles();
  auto location = [] { return kiv_report_location(1, 2, 3, 1, 4, 1, 5, 1, 6, 1, 7); };
  const int32_t one[] = {1};
  const uint8_t yes[] = {1};
  auto satellite = [&] { return kiv_report_gps_satellite(1, 1, 1, one, one, yes, one, one); };

  // These 30 silent calls stay in the location counter while the satellite counter runs on its own
  // to 120, giving lines at 50 and 100. The 90 location calls that follow continue from 30, so
  // their lines come at 30 + 20 = 50 and 30 + 70 = 100.
  EXPECT_TRUE(
      calls_that_log(30, "kiv_report_location", "kiv_report_location   ", location).empty());
  EXPECT_EQ(calls_that_log(120, "kiv_report_gps_satellite", "client kiv_report_gps_satellite   ",
                           satellite),
            (std::vector<int>{50, 100}));
  EXPECT_EQ(calls_that_log(90, "kiv_report_location", "kiv_report_location   ", location),
            (std::vector<int>{20, 70}));
}

TEST(Requests, SatellitesWithoutCountsSendOneElementArraysWithoutReadingAny) {
  // A negative count travels unchanged in the scalar fields, while the arrays get one zero or
  // false element. For -2 the service receives (-2, false, -2, [0], [0], [false], [0], [0]).
  for (int32_t none : {0, -2}) {
    g_service->clear_calls();
    EXPECT_EQ(kiv_report_gps_satellite(none, 0, none, nullptr, nullptr, nullptr, nullptr, nullptr),
              0);
    std::string n = std::to_string(none);
    EXPECT_EQ(only_call(), "report_gps_satellite_data (" + n + ", false, " + n +
                               ", [0], [0], [false], [0], [0])");
  }
}

TEST(Requests, SatellitesInUseAndInViewAreCountedSeparately) {
  const int32_t prns[] = {7, 8};
  g_service->clear_calls();
  // Two in use but none in view: the first array is read with the first count, and the four others
  // may be null because their count is 0.
  EXPECT_EQ(kiv_report_gps_satellite(2, 1, 0, prns, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(only_call(), "report_gps_satellite_data (2, true, 0, [7, 8], [0], [false], [0], [0])");
}

TEST(Requests, TouchWithoutPointersSendsThreeEmptyArrays) {
  // The 99 must not show up in the message: with no pointers the arrays are sent empty, not filled
  // with one element as for satellites. They still have to be non-null.
  const uint32_t none[] = {99};
  for (int32_t count : {0, -3}) {
    g_service->clear_calls();
    EXPECT_EQ(kiv_send_touch_event(5, count, none, none, none, 2, 1), 0);
    EXPECT_EQ(only_call(), "send_touch_event (uint64 5, " + std::to_string(count) +
                               ", @au [], @au [], @au [], 2, 1)");
  }
}

TEST(Requests, PairingMethodsWithoutElementsAreSentEmptyWithoutTrace) {
  // A value that would be visible in the sent array if the element were read in spite of the zero
  // count.
  const int32_t unused[] = {42};
  g_service->clear_calls();
  qxtest::StdoutCapture out;
  EXPECT_EQ(kiv_set_bt_Info("AA", unused, 0), 0);
  EXPECT_EQ(only_call(), "set_bt_info ('AA', @ai [], 0)");
  EXPECT_EQ(out.text(), "");
}

TEST(Requests, InvalidInputIsRefusedWithoutSendingAndTracedOnlyWhereReadable) {
  const int32_t methods[] = {3};
  const uint32_t u[] = {1};
  const int32_t i[] = {1};
  const uint8_t f[] = {1};
  // One refused call per row. The auth data rows expect a line even for null, because that line
  // holds the number and not the data; a null address or caller number gives no line at all.
  struct Case {
    const char *what;
    std::function<int()> call;
    const char *function;  // nullptr: no trace line
    std::string message;
  } cases[] = {
      {"NULL address", [&] { return kiv_set_bt_Info(nullptr, methods, 1); }, nullptr, ""},
      {"address not UTF-8", [&] { return kiv_set_bt_Info("\xff\xfe", methods, 1); },
       "kiv_set_bt_Info", "kiv_set_bt_Info   \\xff\\xfe,3 "},
      {"NULL pairing methods", [&] { return kiv_set_bt_Info("AA", nullptr, 1); }, nullptr, ""},
      {"NULL auth data", [&] { return kiv_send_bt_auth_data(nullptr, 1); }, "kiv_send_bt_auth_data",
       "kiv_send_bt_auth_data  1 "},
      {"auth data not UTF-8", [&] { return kiv_send_bt_auth_data("\xc3\x28", 1); },
       "kiv_send_bt_auth_data", "kiv_send_bt_auth_data  1 "},
      {"NULL caller number", [&] { return kiv_report_phone_action(nullptr, "id", 1); }, nullptr,
       ""},
      {"caller id not UTF-8", [&] { return kiv_report_phone_action("1", "\xe2\x82", 1); },
       "kiv_report_phone_action", "kiv_report_phone_action 1, \\xe2\\x82,1 "},
      {"NULL debug text", [&] { return kiv_reserve_send_for_debug(1, 2, 3, nullptr); },
       "kiv_reserve_send_for_debug", "kiv_reserve_send_for_debug "},
      {"NULL pointer ids", [&] { return kiv_send_touch_event(1, 1, nullptr, u, u, 0, 0); }, nullptr,
       ""},
      {"NULL y, no pointers", [&] { return kiv_send_touch_event(1, 0, u, u, nullptr, 0, 0); },
       nullptr, ""},
      {"NULL prns in use", [&] { return kiv_report_gps_satellite(2, 1, 1, nullptr, i, f, i, i); },
       nullptr, ""},
      {"NULL flags in view", [&] { return kiv_report_gps_satellite(1, 1, 1, i, i, nullptr, i, i); },
       nullptr, ""},
  };
  // Keeps the satellite rows far from the fiftieth call, so their expected silence cannot depend
  // on earlier tests.
  reset_throttles();
  g_service->clear_calls();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    qxtest::StdoutCapture out;
    EXPECT_EQ(c.call(), -1);
    std::string text = out.text();
    if (c.function != nullptr)
      EXPECT_TRUE(has_one_trace_line(text, c.function, c.message));
    else
      EXPECT_EQ(text, "");
  }
  EXPECT_TRUE(g_service->calls().empty());
}

TEST(Requests, HostileTextOfTheHostIsEscapedInTheTraceOnly) {
  const int32_t methods[] = {3};
  for (const auto &c : qxtest::hostile_texts()) {
    SCOPED_TRACE(c.what);
    const int expected = c.utf8 ? 0 : -1;  // invalid UTF-8 is refused after its line
    qxtest::StdoutCapture phone;
    // The same text goes in as number and as id, so both places in the line have to be escaped.
    EXPECT_EQ(kiv_report_phone_action(c.raw.c_str(), c.raw.c_str(), 1), expected);
    EXPECT_TRUE(
        qxtest::is_trace_line(phone.text(), "kiv_report_phone_action",
                              "kiv_report_phone_action " + c.written + ", " + c.written + ",1 "));
    qxtest::StdoutCapture bt;
    EXPECT_EQ(kiv_set_bt_Info(c.raw.c_str(), methods, 1), expected);
    EXPECT_TRUE(qxtest::is_trace_line(bt.text(), "kiv_set_bt_Info",
                                      "kiv_set_bt_Info   " + c.written + ",3 "));
  }
}

// A request's own check of its strings stands for the binding's only on
// the request's own call: after a request, the same buffer turned invalid
// is refused by a binding call of the host, with nothing sent.
TEST(Requests, TextARequestCheckedIsCheckedAgainByTheHostsBindingCall) {
  char number[] = "+4930";
  qxtest::StdoutCapture out;
  EXPECT_EQ(kiv_report_phone_action(number, number, 1), 0);
  // The address stays the same and the content changes, from "+4930" to a text whose second byte
  // is not valid UTF-8. A check remembered by address would miss it.
  number[1] = '\xff';
  QXCoreDbus *proxy = qxcore_dbus_proxy_new_for_bus_sync(
      G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_DO_NOT_CONNECT_SIGNALS, "com.core.qx", "/com/core/qx",
      nullptr, nullptr);
  ASSERT_NE(proxy, nullptr);
  g_service->clear_calls();
  GError *error = nullptr;
  // The id is valid, so the refusal can come from the number alone.
  EXPECT_FALSE(
      qxcore_dbus_call_report_phone_action_sync(proxy, number, "id", 1, nullptr, nullptr, &error));
  EXPECT_TRUE(g_error_matches(error, G_IO_ERROR, G_IO_ERROR_INVALID_ARGUMENT));
  g_clear_error(&error);
  EXPECT_TRUE(g_service->calls().empty());
  g_object_unref(proxy);
}

TEST(Requests, AuthenticationDataNeverAppearsInTheOutput) {
  qxtest::StdoutCapture out;
  EXPECT_EQ(kiv_send_bt_auth_data("s3cr3t-PIN", 4), 0);
  // The last byte makes this text invalid, so the call is refused, yet its line is written as
  // well. That is why two lines are expected, and the shared beginning lets one search cover both
  // texts.
  EXPECT_EQ(kiv_send_bt_auth_data("s3cr3t-\xff", 4), -1);
  std::string text = out.text();
  EXPECT_EQ(text.find("s3cr3t"), std::string::npos) << text;
  EXPECT_EQ(trace_lines(text).size(), 2u);
}

TEST(Requests, FailedCallsGiveMinusOneUntilTheServiceAnswersAgain) {
  // One method with an empty reply and one that replies a result, so an error reply is tried on
  // both kinds.
  g_service->set_error("set_navi_focus");
  g_service->set_error("report_media_pb_action");
  EXPECT_EQ(kiv_set_navi_focus(1), -1);
  EXPECT_EQ(kiv_report_media_pb_action(1), -1);

  g_service.reset();  // nobody owns the name any more
  for (const auto &c : request_cases()) EXPECT_EQ(c.call(), -1) << c.function;

  // The new instance does not carry the two errors set above. The wait repeats one request until
  // it succeeds; after that, the rest must succeed at the first try.
  g_service = std::make_unique<qxtest::FakeService>();
  EXPECT_TRUE(qxtest::wait_until([] { return kiv_set_navi_focus(1) == 0; }));
  for (const auto &c : request_cases()) EXPECT_EQ(c.call(), 0) << c.function;
}

}  // namespace
