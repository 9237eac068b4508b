// LOG: level threshold, buffer limit, time-stamp prefix, line convention.
#include "log.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <regex>
#include <string>

#include "capture.h"
#include "hostile-text.h"
#include "trace-lines.h"

namespace {

// Runs LOG, qxlog::trace and KIV_TRACE while standard output is captured, then compares the
// captured bytes and the returned count with literals, with snprintf or with one another. A
// capture has to be constructed before the call it observes, so the checks open a fresh one per
// case. The hostile texts feed two of the tests: one compares LOG with its compiled counterpart,
// the other compares LOG with the expected escapes.
TEST(Log, LevelsBelowTheThresholdWriteNothing) {
  qxtest::StdoutCapture out;
  EXPECT_EQ(LOG(0x0FFFFFFFu, "QXCore", "hidden %d", 1), 0);
  EXPECT_EQ(LOG(0u, nullptr, "hidden"), 0);
  EXPECT_EQ(out.text(), "");
}

TEST(Log, ThresholdAndAboveWriteTheMessage) {
  // The two levels with the top bit set would be negative as signed 32-bit numbers, so a signed
  // comparison with the threshold would hide them.
  for (uint32_t level : {0x10000000u, 0x80000000u, 0xFFFFFFFFu}) {
    qxtest::StdoutCapture out;
    EXPECT_EQ(LOG(level, nullptr, "v%d;", 42), 4);
    EXPECT_EQ(out.text(), "v42;") << std::hex << level;
  }
}

TEST(Log, TagAddsMonotonicSecondsAndPaddedMilliseconds) {
  qxtest::StdoutCapture out;
  // The clock is read on both sides of the call, so the stamp in the line has to lie between the
  // two readings.
  timespec before{}, after{};
  clock_gettime(CLOCK_MONOTONIC, &before);
  int written = LOG(kLogLevel, "QXCore", "msg %s|", "x");
  clock_gettime(CLOCK_MONOTONIC, &after);
  std::string text = out.text();

  // The returned count includes the prefix, not just the message.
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
  // Milliseconds restart with each second: with readings at 5.999 and 6.001 a correct stamp could
  // be 5:00999 or 6:00000, so these bounds hold only inside one second.
  if (before.tv_sec == after.tv_sec) {
    EXPECT_GE(millis, before.tv_nsec / 1000000);
    EXPECT_LE(millis, after.tv_nsec / 1000000);
  }
}

TEST(Log, MessageIsCutAfter4094Characters) {
  const std::string long_text(5000, 'x');
  qxtest::StdoutCapture out;
  // The result is the number of bytes written, 4094, not the 5000 that snprintf would report for
  // the uncut text.
  EXPECT_EQ(LOG(kLogLevel, nullptr, "%s", long_text.c_str()), 4094);
  EXPECT_EQ(out.text(), std::string(4094, 'x'));
}

TEST(Log, TraceMacroWritesFunctionAndLineInBlue) {
  qxtest::StdoutCapture out;
  // Has to stay directly above the KIV_TRACE call, because the expected line number is this one
  // plus one.
  const int line = __LINE__ + 1;
  KIV_TRACE("value %d,%s ", 2, "two");
  std::string text = out.text();
  EXPECT_TRUE(qxtest::has_one_trace_line(text, "TestBody", "value 2,two "));
  char field[16];
  snprintf(field, sizeof field, "[%04d]", line);
  EXPECT_NE(text.find(std::string("[TestBody]") + field), std::string::npos) << text;
}

// LOG formats its conversions itself: each must give printf's bytes, and
// a format compiled for a trace line the same.
template <qxlog::Format F, typename... Args>
void expect_like_printf(Args... args) {
  // Expected texts must stay under 256 bytes, or snprintf would cut them and the comparison would
  // fail.
  char expected[256];
  snprintf(expected, sizeof expected, F.text, args...);
  {
    // The inner block ends this capture before the one for the compiled format starts.
    qxtest::StdoutCapture out;
    EXPECT_EQ(LOG(kLogLevel, nullptr, F.text, args...), int(strlen(expected))) << F.text;
    EXPECT_EQ(out.text(), expected) << F.text;
  }
  qxtest::StdoutCapture out;
  EXPECT_EQ(qxlog::trace<F>(nullptr, args...), int(strlen(expected))) << F.text;
  EXPECT_EQ(out.text(), expected) << "compiled " << F.text;
}

TEST(Log, ConversionsWriteWhatPrintfWrites) {
  expect_like_printf<"%d|%i|%d|%d">(INT_MIN, INT_MAX, 0, -7);
  // Width is a minimum and the sign counts towards it: -5 gives -005, while 12345 keeps its five
  // digits.
  expect_like_printf<"[%04d][%04d][%04d][%05u]">(42, 12345, -5, 7u);
  expect_like_printf<"%u,%x,%X,%-5d|%3d|%%">(UINT_MAX, 0xbeefu, 0xbeefu, -4, 9);
  expect_like_printf<"%" G_GUINT64_FORMAT ",%" G_GINT64_FORMAT ",%" G_GINT64_FORMAT>(
      G_MAXUINT64, G_MININT64, gint64(5000000000));
  expect_like_printf<"%ld,%lu,%lld,%llu,%zu">(LONG_MIN, ULONG_MAX, LLONG_MIN, ULLONG_MAX,
                                              size_t(-1));
  // The h lengths narrow the promoted int: 300 - 256 gives 44 for both char forms, and 70000 -
  // 65536 gives 4464 for both short forms.
  expect_like_printf<"%hhd,%hhu,%hd,%hu">(300, 300, 70000, 70000);
  expect_like_printf<"%s and %s">("text", "more");
  expect_like_printf<"">();
  expect_like_printf<"%%%d%%">(5);
  qxtest::StdoutCapture out;
  // A null string is undefined for standard printf, so it is checked against a literal instead of
  // going through expect_like_printf. Both calls write into one capture, hence the doubled text.
  const char *none = nullptr;
  EXPECT_EQ(LOG(kLogLevel, nullptr, "%s", none), 6);
  EXPECT_EQ(qxlog::trace<"%s">(nullptr, none), 6);
  EXPECT_EQ(out.text(), "(null)(null)");  // as glibc's printf
}

// A compiled format escapes and cuts its arguments as LOG does, and puts
// the same prefix in front.
TEST(Log, CompiledFormatsWriteWhatLogWrites) {
  // Takes the two writers as callables, runs each under its own capture, checks that their counts
  // agree and returns both texts for the caller to compare.
  auto both = [](auto write_log, auto write_compiled) {
    qxtest::StdoutCapture log_out;
    const int logged = write_log();
    const std::string log_text = log_out.text();
    qxtest::StdoutCapture compiled_out;
    EXPECT_EQ(write_compiled(), logged);
    return std::pair{log_text, compiled_out.text()};
  };
  for (const auto &c : qxtest::hostile_texts()) {
    SCOPED_TRACE(c.what);
    const char *raw = c.raw.c_str();
    auto [logged, compiled] = both([&] { return LOG(kLogLevel, nullptr, "<%s|%d>\n", raw, 1); },
                                   [&] { return qxlog::trace<"<%s|%d>\n">(nullptr, raw, 1); });
    EXPECT_EQ(compiled, logged);
  }
  // The fills move the 4094-byte cut through the argument. With 4080 the whole message takes 4092
  // bytes and fits; with 4090 the letter a, the fill and the three-byte character reach exactly
  // 4094, so the escape is dropped; from 4093 on not even that character fits.
  for (size_t fill : {4080u, 4090u, 4093u, 4094u, 4100u}) {
    const std::string raw = std::string(fill, 'x') + "\xe6\x97\xa5\x01";
    auto [logged, compiled] =
        both([&] { return LOG(kLogLevel, nullptr, "a%sb%dc", raw.c_str(), 12); },
             [&] { return qxlog::trace<"a%sb%dc">(nullptr, raw.c_str(), 12); });
    EXPECT_EQ(compiled, logged) << fill;
  }
  auto [logged, compiled] = both([] { return LOG(kLogLevel, "QXCore", "\033[0;34mm%d\033[0m", 1); },
                                 [] { return qxlog::trace<"\033[0;34mm%d\033[0m">("QXCore", 1); });
  // The two calls may get different time stamps, so the prefix is replaced by P before the texts
  // are compared.
  const std::regex prefix(R"(\[QXCore\]\[time:[0-9]+:00[0-9]{3}\])");
  EXPECT_EQ(std::regex_replace(compiled, prefix, "P"), std::regex_replace(logged, prefix, "P"));
  // Escape bytes that belong to the format stay raw; only those in arguments are turned into text.
  EXPECT_EQ(std::regex_replace(compiled, prefix, "P"), "P\033[0;34mm1\033[0m");
}

TEST(Log, UnknownConversionEndsTheMessage) {
  qxtest::StdoutCapture out;
  // Output stops in front of %f, so the later %s is not written although its argument is there: "a
  // 1 b " is 6 bytes.
  EXPECT_EQ(LOG(kLogLevel, nullptr, "a %d b %f c %s", 1, 2.5, "x"), 6);
  EXPECT_EQ(out.text(), "a 1 b ");
  static_assert(qxlog::log_format_supported("%s %04d %" G_GUINT64_FORMAT " %%"));
  static_assert(!qxlog::log_format_supported("%f") && !qxlog::log_format_supported("%5s") &&
                !qxlog::log_format_supported("%lhd") && !qxlog::log_format_supported("%"));
}

TEST(Log, ControlBytesAndInvalidUtf8OfArgumentsAreEscaped) {
  for (const auto &c : qxtest::hostile_texts()) {
    SCOPED_TRACE(c.what);
    qxtest::StdoutCapture out;
    // The 3 extra bytes are the angle brackets and the format's own line feed, which is not
    // escaped.
    EXPECT_EQ(LOG(kLogLevel, nullptr, "<%s>\n", c.raw.c_str()), int(c.written.size()) + 3);
    EXPECT_EQ(out.text(), "<" + c.written + ">\n");
  }
}

TEST(Log, CutMessagesEndOnAWholeCharacterOrEscape) {
  // Each kind of character at each position around the cut: what is
  // written is the longest run of whole characters (or whole escapes of
  // one) that fits in 4094 bytes.
  struct Piece {
    const char *raw;
    std::string written;
  };
  const Piece pieces[] = {
      {"\xc3\xa9", "\xc3\xa9"},
      {"\xe6\x97\xa5", "\xe6\x97\xa5"},
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {"\x01", "\\x01"},
      {"\xff", "\\xff"},
      {"\xe2\x80\xae", "\\xe2\\x80\\xae"},
  };
  for (const Piece &p : pieces) {
    // Starting 14 bytes before the limit leaves room for one 12-byte escape of a three-byte
    // character, or three 4-byte escapes, but not for all four pieces of those kinds. At 4094
    // nothing more fits.
    for (size_t fill = 4094 - 14; fill <= 4094; ++fill) {
      SCOPED_TRACE(testing::Message() << p.written << " after " << fill);
      const std::string raw = std::string(fill, 'x') + qxtest::repeated(p.raw, 4);
      std::string expected(fill, 'x');
      // The second condition stops after the four pieces present in raw: four two-byte characters
      // take only 8 of the 14 free bytes at the first fill.
      while (expected.size() + p.written.size() <= 4094 &&
             expected.size() < fill + 4 * p.written.size())
        expected += p.written;
      qxtest::StdoutCapture out;
      EXPECT_EQ(LOG(kLogLevel, nullptr, "%s", raw.c_str()), int(expected.size()));
      const std::string text = out.text();
      EXPECT_EQ(text, expected);
      EXPECT_TRUE(g_utf8_validate(text.data(), gssize(text.size()), nullptr));
    }
  }
}

TEST(Log, LongTagsStillGiveOneWholeLine) {
  const std::string tag(600, 't');
  qxtest::StdoutCapture out;
  const int written = LOG(kLogLevel, tag.c_str(), "m%d", 1);
  const std::string text = out.text();
  EXPECT_EQ(written, int(text.size()));
  // The tag holds only the letter t, so it can stand in the pattern without quoting.
  EXPECT_TRUE(std::regex_match(text, std::regex("\\[" + tag + R"(\]\[time:[0-9]+:00[0-9]{3}\]m1)")))
      << text;
}

}  // namespace
