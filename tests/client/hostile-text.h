// Hostile argument strings and the exact bytes a trace line shows for them:
// control bytes, DEL, invalid UTF-8 and the characters of categories Cc, Cf,
// Zl and Zp as \xHH per byte, everything else unchanged.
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
      {"valid UTF-8 of every length", "Zo\xc3\xab \xe6\x97\xa5 \xf0\x9f\x98\x80",
       "Zo\xc3\xab \xe6\x97\xa5 \xf0\x9f\x98\x80", true},
      // Valid UTF-8 that changes how a line is split or shown: each byte.
      {"C1 controls: NEL, 8-bit CSI, the first and the last",
       "\xc2\x85|\xc2\x9b"
       "2J|\xc2\x80\xc2\x9f",
       "\\xc2\\x85|\\xc2\\x9b"
       "2J|\\xc2\\x80\\xc2\\x9f",
       true},
      {"line and paragraph separators",
       "a\xe2\x80\xa8"
       "b\xe2\x80\xa9",
       "a\\xe2\\x80\\xa8"
       "b\\xe2\\x80\\xa9",
       true},
      {"bidi embedding, override, isolate and marks",
       "\xe2\x80\xaa\xe2\x80\xae\xe2\x81\xa6\xe2\x81\xa9\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c",
       "\\xe2\\x80\\xaa\\xe2\\x80\\xae\\xe2\\x81\\xa6\\xe2\\x81\\xa9\\xe2\\x80\\x8e\\xe2\\x80"
       "\\x8f\\xd8\\x9c",
       true},
      {"zero-width characters, soft hyphen, a tag character",
       "\xe2\x80\x8b\xe2\x80\x8d\xe2\x81\xa0\xef\xbb\xbf\xc2\xad\xf3\xa0\x80\x81",
       "\\xe2\\x80\\x8b\\xe2\\x80\\x8d\\xe2\\x81\\xa0\\xef\\xbb\\xbf\\xc2\\xad\\xf3\\xa0"
       "\\x80\\x81",
       true},
      {"their neighbours of other categories stay",
       "\xc2\xa0\xc2\xa1\xe2\x80\xa7\xe2\x80\xaf\xe2\x80\x8a-",
       "\xc2\xa0\xc2\xa1\xe2\x80\xa7\xe2\x80\xaf\xe2\x80\x8a-", true},
      {"long valid UTF-8", repeated("\xe6\x97\xa5\xc3\xa9", 300),
       repeated("\xe6\x97\xa5\xc3\xa9", 300), true},
      {"a backslash is written as it is", "a\\x41", "a\\x41", true},
  };
  return cases;
}

}  // namespace qxtest
