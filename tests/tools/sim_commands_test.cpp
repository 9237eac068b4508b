// The simulator's command parser and line splitter on their own: accepted
// forms of every command, and lines split across reads.
#include <gtest/gtest.h>

#include <string>

#include "line-splitter.h"
#include "sim-command.h"

namespace {

using qxsim::Command;
using qxsim::parse_command;

// Type annotation is on, so a 64-bit value prints as "int64 99999999999" and a byte array starts
// with "byte"; the expected strings depend on that.
std::string printed(GVariant *v) {
  gchar *s = g_variant_print(v, TRUE);
  std::string out = s;
  g_free(s);
  return out;
}

// The emit cases show that the outer parentheses are optional, that a lone argument still becomes
// a one-element tuple "(3,)", and that surrounding blanks and a trailing '\r' are ignored.
// 99999999999 does not fit in 32 bits, so that case would expose narrowing.
TEST(SimCommands, AcceptedForms) {
  struct Case {
    const char *line;
    Command::Kind kind;
    const char *args;  // printed tuple for emit
  } cases[] = {
      {"", Command::Kind::Nothing, nullptr},
      {"   # a comment", Command::Kind::Nothing, nullptr},
      {"emit mic_req_cb (true, false, true, -1)", Command::Kind::Emit, "(true, false, true, -1)"},
      {"emit mic_req_cb true, false, true, -1\r", Command::Kind::Emit, "(true, false, true, -1)"},
      {"emit video_playback_cb (3)", Command::Kind::Emit, "(3,)"},
      {"emit video_playback_cb 3", Command::Kind::Emit, "(3,)"},
      {"\temit  sensor_request_cb (1, 99999999999)  ", Command::Kind::Emit,
       "(1, int64 99999999999)"},
      {"emit phone_status_cb [1,2]", Command::Kind::Emit, "([byte 0x01, 0x02],)"},
      {"emit bt_on_pair_req_cb ('AA:BB', 2)", Command::Kind::Emit, "('AA:BB', 2)"},
      {"result kiv_report_night_mode -7", Command::Kind::Result, nullptr},
      {"sleep 0", Command::Kind::Sleep, nullptr},
      {"wait send_bt_auth_data 100", Command::Kind::Wait, nullptr},
      {"echo hello there", Command::Kind::Echo, nullptr},
      {"quit", Command::Kind::Quit, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    auto r = parse_command(c.line);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.command.kind, c.kind);
    if (c.args != nullptr) {
      EXPECT_EQ(printed(r.command.args), c.args);
    }
  }
  // The table compares only the kind of a result or echo command, so the parsed code and text are
  // checked here, with a method name that lacks the kiv_ prefix.
  auto r = parse_command("result report_night_mode_data -7");
  EXPECT_EQ(r.command.code, -7);
  EXPECT_EQ(parse_command("echo hello there").command.text, "hello there");
}

// One entry makes 12 + 1036 = 1048 bytes. 16909060 is 0x01020304 and 258 is 0x0102, so a wrong
// byte order would change both numbers.
TEST(SimCommands, PhoneStatusPayload) {
  std::string payload, error;
  ASSERT_TRUE(qxsim::build_phone_status_payload(
      R"({"header_value":258,"entries":[{"value1":16909060,"text1":"Al","value2":5,"text4":"z"}]})",
      payload, error))
      << error;
  // Must hold before the fixed offsets below are read.
  ASSERT_EQ(payload.size(), 12u + 1036u);
  // Reads a big-endian word. Each char goes through uint8_t first, because a negative char would
  // otherwise sign-extend and set the higher bits.
  auto u32 = [&](size_t o) {
    return (uint32_t(uint8_t(payload[o])) << 24) | (uint32_t(uint8_t(payload[o + 1])) << 16) |
           (uint32_t(uint8_t(payload[o + 2])) << 8) | uint32_t(uint8_t(payload[o + 3]));
  };
  // The first header word counts the whole payload, header included; the second is the number of
  // entries.
  EXPECT_EQ(u32(0), 1048u);
  EXPECT_EQ(u32(4), 1u);
  EXPECT_EQ(u32(8), 258u);
  EXPECT_EQ(u32(12), 16909060u);
  EXPECT_EQ(payload.substr(16, 3), std::string("Al\0", 3));
  // 775 is the 4 bytes of value1 plus three texts of 257 bytes; text4 follows 4 bytes later, at
  // 779.
  EXPECT_EQ(u32(12 + 775), 5u);
  EXPECT_EQ(payload[12 + 779], 'z');
  EXPECT_EQ(payload[12 + 261], '\0');  // text2 left empty
}

TEST(LineSplitter, LinesAcrossReadsAndOverlongLines) {
  qxsim::LineSplitter s(8);
  std::string line;
  s.feed("ab", 2);
  EXPECT_EQ(s.next(line), qxsim::LineSplitter::Next::None);
  s.feed("c\nde", 4);
  ASSERT_EQ(s.next(line), qxsim::LineSplitter::Next::Line);
  EXPECT_EQ(line, "abc");
  EXPECT_EQ(s.next(line), qxsim::LineSplitter::Next::None);
  s.feed("fghijklmnop", 11);  // "de" + 11 bytes: too long, dropped up to '\n'
  // The overlong line is reported only once its '\n' has arrived, so there is nothing to return
  // yet.
  EXPECT_EQ(s.next(line), qxsim::LineSplitter::Next::None);
  // One feed ends the overlong line, adds a full line of 8 bytes and leaves "last" pending, so
  // next() has to be called repeatedly.
  s.feed("q\n12345678\nlast", 15);
  EXPECT_EQ(s.next(line), qxsim::LineSplitter::Next::TooLong);
  ASSERT_EQ(s.next(line), qxsim::LineSplitter::Next::Line);  // exactly the limit
  EXPECT_EQ(line, "12345678");
  EXPECT_EQ(s.next(line), qxsim::LineSplitter::Next::None);
  // Turns the pending "last" into a line; before this call it could still have grown.
  s.finish();
  ASSERT_EQ(s.next(line), qxsim::LineSplitter::Next::Line);  // no final '\n'
  EXPECT_EQ(line, "last");
  EXPECT_EQ(s.next(line), qxsim::LineSplitter::Next::None);
  EXPECT_TRUE(s.finished());
}

}  // namespace
