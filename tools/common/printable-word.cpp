/*
 * Turns the first 40 bytes of a word into message text, with bytes such as the space escaped: "a
 * b" becomes a\x20b.
 */
#include "printable-word.h"

#include <cstdio>

namespace qxtools {

std::string printable_word(std::string_view word) {
  std::string out;
  for (unsigned char c : word.substr(0, 40)) {
    if (c >= 0x21 && c <= 0x7E) {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  if (word.size() > 40) out += "...";
  return out;
}

}  // namespace qxtools
