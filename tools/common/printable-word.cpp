/*
 * Turns arbitrary bytes into printable text by writing the unprintable ones as \xNN.
 * printable_word stops after 40 bytes and keeps only visible ASCII, while printable_text takes the
 * whole input and keeps what next_piece reports as a run or a character.
 */
#include "printable-word.h"

#include <cstdio>

#include "text-escape.h"

namespace qxtools {

std::string printable_word(std::string_view word) {
  std::string out;
  for (unsigned char c : word.substr(0, 40)) {
    // A space lies below 0x21 and so becomes \x20.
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

std::string printable_text(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::string copy(text);  // NUL-terminated, as the look-ahead needs
  const auto *s = reinterpret_cast<const unsigned char *>(copy.c_str());
  // The end comes from the size, so an embedded NUL does not end the loop.
  const auto *end = s + copy.size();
  std::string out;
  out.reserve(copy.size());
  while (s < end) {
    const qxtext::Piece piece = qxtext::next_piece(s);
    if (piece.kind == qxtext::Piece::kRun || piece.kind == qxtext::Piece::kCharacter) {
      out.append(reinterpret_cast<const char *>(s), piece.length);
    } else {
      for (size_t i = 0; i < piece.length; ++i) {
        out += "\\x";
        out += kHex[s[i] >> 4];
        out += kHex[s[i] & 0xF];
      }
    }
    s += piece.length;
  }
  return out;
}

}  // namespace qxtools
