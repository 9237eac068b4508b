// Hostile argument strings and the exact bytes a trace line shows for them:
// control bytes, DEL and invalid UTF-8 as \xHH, everything else unchanged.
#pragma once

#include <string>
#include <vector>

namespace qxtest {

struct HostileText {
  const char *what;
  std::string raw;
  std::string written;
  bool utf8;  // D-Bus can carry it (valid UTF-8, no NUL)
};

inline std::string repeated(const std::string &piece, size_t times) {
  std::string s;
  for (size_t i = 0; i < times; ++i) s += piece;
  return s;
}

inline const std::vector<HostileText> &hostile_texts() {
  static const std::vector<HostileText> cases = {
      {"line feed and a forged line", "AA\n[QXCore][time:1:00001]forged",
       "AA\\x0a[QXCore][time:1:00001]forged", true},
      {"screen clear and colour", "\x1b[2J\x1b[31mred\x1b[0m", "\\x1b[2J\\x1b[31mred\\x1b[0m",
       true},
      {"carriage return", "ok\rforged", "ok\\x0dforged", true},
      {"other control bytes and DEL", "\x01\x07\x08\t\x1f\x7f|", "\\x01\\x07\\x08\\x09\\x1f\\x7f|",
       true},
      {"invalid UTF-8: stray, cut and broken sequences",
       "\xff\xfe"
       "a\xc3(\xe2\x82",
       "\\xff\\xfea\\xc3(\\xe2\\x82", false},
      {"overlong, surrogate, above U+10FFFF", "\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80",
       "\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80", false},
      {"valid UTF-8 of every length", "Zo\xc3\xab \xe6\x97\xa5 \xf0\x9f\x98\x80 \xc2\x9b",
       "Zo\xc3\xab \xe6\x97\xa5 \xf0\x9f\x98\x80 \xc2\x9b", true},
      {"long valid UTF-8", repeated("\xe6\x97\xa5\xc3\xa9", 300),
       repeated("\xe6\x97\xa5\xc3\xa9", 300), true},
      {"a backslash is written as it is", "a\\x41", "a\\x41", true},
  };
  return cases;
}

}  // namespace qxtest
