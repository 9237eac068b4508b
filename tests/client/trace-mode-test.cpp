// QXCORE_TRACE: read once; "off" writes no line, "plain" leaves out the
// colour escapes, "glib" hands each message to GLib's structured logging,
// anything else writes the lines as always; unset or empty, a non-empty
// NO_COLOR means plain. CTest runs this binary once per setting,
// QXTEST_TRACE_EXPECT naming the outcome.
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "capture.h"
#include "log.h"
#include "trace-lines.h"

namespace {

// Eight threads race to write the process's first trace line, and a ninth call follows once the
// environment variable has changed; the outcome is compared with the mode named for this run. In
// the text modes the lines are read back from captured stdout, in the GLib mode from g_records,
// which record_writer fills under g_records_lock. A second test sends the same formats through LOG
// and qxlog::trace and expects equal results. The first test installs the GLib writer, and it
// stays in place for the second.
enum class Expect { kColour, kPlain, kOff, kGlib };

Expect expected_mode() {
  const char *e = getenv("QXTEST_TRACE_EXPECT");
  std::string name = e != nullptr ? e : "colour";
  if (name == "glib") return Expect::kGlib;
  return name == "off" ? Expect::kOff : name == "plain" ? Expect::kPlain : Expect::kColour;
}

// The structured records GLib is handed, each as its fields.
struct Record {
  GLogLevelFlags level;
  std::vector<std::pair<std::string, std::string>> fields;
  std::string field(const std::string &key) const {
    for (const auto &[k, v] : fields)
      if (k == key) return v;
    return "(none)";
  }
};
std::mutex g_records_lock;
std::vector<Record> g_records;

GLogWriterOutput record_writer(GLogLevelFlags level, const GLogField *fields, gsize n_fields,
                               gpointer) {
  Record r{level, {}};
  // A negative length marks a null-terminated string; otherwise the value is exactly that many
  // bytes and may lack a terminator.
  for (gsize i = 0; i < n_fields; ++i) {
    const auto *value = static_cast<const char *>(fields[i].value);
    r.fields.emplace_back(fields[i].key, fields[i].length < 0
                                             ? std::string(value)
                                             : std::string(value, size_t(fields[i].length)));
  }
  std::lock_guard<std::mutex> hold(g_records_lock);
  g_records.push_back(std::move(r));
  return G_LOG_WRITER_HANDLED;
}

// The raw escape byte sits in an argument, not in the format, and must come out as the four
// characters \x1b: trace(3) gives "value 3,a\x1b[2Jb " with a literal backslash.
int trace(int value) { return KIV_TRACE("value %d,%s ", value, "a\x1b[2Jb"); }

::testing::AssertionResult is_line(Expect mode, const std::string &line, int value) {
  const std::string message = "value " + std::to_string(value) + ",a\\x1b[2Jb ";
  if (mode == Expect::kColour) return qxtest::is_trace_line(line, "trace", message);
  const std::regex plain(R"(\[QXCore\]\[time:[0-9]+:00[0-9]{3}\]\[trace\]\[[0-9]{4}\])" +
                         qxtest::regex_escape(message) + "\n");
  if (std::regex_match(line, plain)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ::testing::PrintToString(line) << " is no plain line";
}

TEST(TraceMode, FirstLinesFromManyThreadsFollowTheVariableAndItIsReadOnce) {
  const Expect mode = expected_mode();
  // The writer has to be in place before the first thread logs, or early records would miss
  // g_records; GLib allows setting it once per process.
  if (mode == Expect::kGlib) g_log_set_writer_func(record_writer, nullptr, nullptr);
  qxtest::StdoutCapture out;
  std::vector<std::thread> threads;
  // Sized before the threads start, so each one writes its own element and nothing reallocates
  // under them.
  std::vector<int> results(8);
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { results[i] = trace(i); });
  for (auto &t : threads) t.join();
  // A change after the first line changes nothing.
  setenv("QXCORE_TRACE", mode == Expect::kOff ? "plain" : "off", 1);
  // The new value is the opposite of the current outcome, so reading it again would show: a silent
  // run would gain a line, the others would lose their ninth.
  const int last = trace(8);
  results.push_back(last);
  const std::string text = out.text();

  if (mode == Expect::kOff) {
    EXPECT_EQ(text, "");
    for (int r : results) EXPECT_EQ(r, 0);
    return;
  }
  if (mode == Expect::kGlib) {
    EXPECT_EQ(text, "");
    std::lock_guard<std::mutex> hold(g_records_lock);
    ASSERT_EQ(g_records.size(), 9u);
    std::vector<bool> seen(9);
    for (const Record &r : g_records) {
      const std::string message = r.field("MESSAGE");
      std::smatch m;
      ASSERT_TRUE(std::regex_match(
          message, m, std::regex(R"(\[trace\]\[[0-9]{4}\]value ([0-8]),a\\x1b\[2Jb )")))
          << message;
      const int value = std::stoi(m[1]);
      seen[value] = true;
      // In this mode the call returns the length of MESSAGE, prefix included and without a
      // newline.
      EXPECT_EQ(results[value], int(message.size()));
      EXPECT_EQ(r.level, G_LOG_LEVEL_DEBUG);
      EXPECT_EQ(r.field("GLIB_DOMAIN"), "qxcore");
      EXPECT_EQ(r.field("QXCORE_TAG"), "QXCore");
      EXPECT_EQ(r.field("PRIORITY"), "7");
    }
    EXPECT_EQ(std::vector<bool>(9, true), seen);
    return;
  }
  auto lines = qxtest::trace_lines(text);
  ASSERT_EQ(lines.size(), 9u) << text;
  std::vector<bool> seen(9);
  size_t total = 0;
  for (const auto &line : lines) {
    const size_t at = line.find("]value ");
    ASSERT_NE(at, std::string::npos) << line;
    // "]value " is seven characters long, so at + 7 is the digit; the values 0 to 8 keep it to one
    // character.
    const int value = line[at + 7] - '0';
    EXPECT_TRUE(is_line(mode, line, value));
    seen[value] = true;
    total += line.size();
  }
  // Nine lines with all nine values seen means that none was lost, doubled or torn.
  EXPECT_EQ(std::vector<bool>(9, true), seen);
  size_t returned = 0;
  for (int r : results) returned += size_t(r);
  // Which thread wrote which line doesn't matter here: the returned counts must add up to the
  // bytes written, newlines included.
  EXPECT_EQ(returned, total);
}

// A compiled format follows the mode as LOG does, escapes split by a
// conversion and lone escape bytes included.
template <qxlog::Format F, typename... Args>
void expect_compiled_like_log(Args... args) {
  auto written = [](auto write) {
    size_t records_before;
    {
      // The lock is dropped before write() runs, because record_writer takes the same
      // non-recursive mutex and would deadlock.
      std::lock_guard<std::mutex> hold(g_records_lock);
      records_before = g_records.size();
    }
    qxtest::StdoutCapture out;
    const int result = write();
    std::string text = out.text();
    std::lock_guard<std::mutex> hold(g_records_lock);
    // Appending the messages of new records to the captured text lets one comparison serve every
    // mode, since output arrives by one route or the other.
    for (size_t i = records_before; i < g_records.size(); ++i)
      text += g_records[i].field("MESSAGE");
    return std::pair{result, text};
  };
  const auto logged = written([&] { return LOG(kLogLevel, nullptr, F.text, args...); });
  const auto compiled = written([&] { return qxlog::trace<F>(nullptr, args...); });
  EXPECT_EQ(compiled, logged) << ::testing::PrintToString(std::string(F.text));
}

TEST(TraceMode, CompiledFormatsFollowTheModeAsLogDoes) {
  expect_compiled_like_log<"\033[0;34m[%s][%04d]m %d\n\033[0m">("f", 7, -3);
  // With the argument 2 the sequence becomes complete only after conversion, as ESC[1;32m.
  expect_compiled_like_log<"\033[1;3%dm|\033[0m">(2);
  expect_compiled_like_log<"a\033b\033[c\033[12%%m\033[m">();
  expect_compiled_like_log<"%s\033[0m%s">("\033[1m", "x");
}

}  // namespace
