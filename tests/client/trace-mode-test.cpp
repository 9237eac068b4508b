// QXCORE_TRACE: read once; "off" writes no line, "plain" leaves out the
// colour escapes, anything else (or unset) writes the lines as always. CTest
// runs this binary once per value, QXTEST_TRACE_EXPECT naming the outcome.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "capture.h"
#include "log.h"
#include "trace-lines.h"

namespace {

enum class Expect { kColour, kPlain, kOff };

Expect expected_mode() {
  const char *e = getenv("QXTEST_TRACE_EXPECT");
  std::string name = e != nullptr ? e : "colour";
  return name == "off" ? Expect::kOff : name == "plain" ? Expect::kPlain : Expect::kColour;
}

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
  qxtest::StdoutCapture out;
  std::vector<std::thread> threads;
  std::vector<int> results(8);
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { results[i] = trace(i); });
  for (auto &t : threads) t.join();
  // A change after the first line changes nothing.
  setenv("QXCORE_TRACE", mode == Expect::kOff ? "plain" : "off", 1);
  const int last = trace(8);
  results.push_back(last);
  const std::string text = out.text();

  if (mode == Expect::kOff) {
    EXPECT_EQ(text, "");
    for (int r : results) EXPECT_EQ(r, 0);
    return;
  }
  auto lines = qxtest::trace_lines(text);
  ASSERT_EQ(lines.size(), 9u) << text;
  std::vector<bool> seen(9);
  size_t total = 0;
  for (const auto &line : lines) {
    const size_t at = line.find("]value ");
    ASSERT_NE(at, std::string::npos) << line;
    const int value = line[at + 7] - '0';
    EXPECT_TRUE(is_line(mode, line, value));
    seen[value] = true;
    total += line.size();
  }
  EXPECT_EQ(std::vector<bool>(9, true), seen);
  size_t returned = 0;
  for (int r : results) returned += size_t(r);
  EXPECT_EQ(returned, total);
}

}  // namespace
