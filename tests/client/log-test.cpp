// LOG: level threshold, buffer limit, time-stamp prefix, line convention.
#include "log.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>

#include "capture.h"
#include "trace-lines.h"

namespace {

TEST(Log, LevelsBelowTheThresholdWriteNothing) {
  qxtest::StdoutCapture out;
  EXPECT_EQ(LOG(0x0FFFFFFFu, "QXCore", "hidden %d", 1), 0);
  EXPECT_EQ(LOG(0u, nullptr, "hidden"), 0);
  EXPECT_EQ(out.text(), "");
}

TEST(Log, ThresholdAndAboveWriteTheMessage) {
  for (uint32_t level : {0x10000000u, 0x80000000u, 0xFFFFFFFFu}) {
    qxtest::StdoutCapture out;
    EXPECT_EQ(LOG(level, nullptr, "v%d;", 42), 4);
    EXPECT_EQ(out.text(), "v42;") << std::hex << level;
  }
}

TEST(Log, TagAddsMonotonicSecondsAndPaddedMilliseconds) {
  qxtest::StdoutCapture out;
  timespec before{}, after{};
  clock_gettime(CLOCK_MONOTONIC, &before);
  int written = LOG(kLogLevel, "QXCore", "msg %s|", "x");
  clock_gettime(CLOCK_MONOTONIC, &after);
  std::string text = out.text();

  EXPECT_EQ(written, int(text.size()));
  std::smatch m;
  ASSERT_TRUE(
      std::regex_match(text, m, std::regex(R"(\[QXCore\]\[time:([0-9]+):([0-9]{5})\]msg x\|)")))
      << text;
  long seconds = std::stol(m[1]);
  long millis = std::stol(m[2]);
  EXPECT_GE(seconds, long(before.tv_sec));
  EXPECT_LE(seconds, long(after.tv_sec));
  EXPECT_LT(millis, 1000);
  if (before.tv_sec == after.tv_sec) {
    EXPECT_GE(millis, before.tv_nsec / 1000000);
    EXPECT_LE(millis, after.tv_nsec / 1000000);
  }
}

TEST(Log, MessageIsCutAfter4094Characters) {
  const std::string long_text(5000, 'x');
  qxtest::StdoutCapture out;
  EXPECT_EQ(LOG(kLogLevel, nullptr, "%s", long_text.c_str()), 4094);
  EXPECT_EQ(out.text(), std::string(4094, 'x'));
}

TEST(Log, TraceMacroWritesFunctionAndLineInBlue) {
  qxtest::StdoutCapture out;
  const int line = __LINE__ + 1;
  KIV_TRACE("value %d,%s ", 2, "two");
  std::string text = out.text();
  EXPECT_TRUE(clienttest::has_one_trace_line(text, "TestBody", "value 2,two "));
  char field[16];
  snprintf(field, sizeof field, "[%04d]", line);
  EXPECT_NE(text.find(std::string("[TestBody]") + field), std::string::npos) << text;
}

}  // namespace
