// Which bytes of outside text (from the service, the host or a recording) a
// line shows as \xHH: the rule of the library's trace lines, which the
// tools' terminal output follows too. Header-only and without the C++
// library, so that the library and the tools compile the same code.
#pragma once

#include <glib.h>

#include <cstddef>

namespace qxtext {

// Length of the well-formed UTF-8 sequence of two to four bytes at `s`
// (no overlong forms, no surrogates, nothing above U+10FFFF), else 0; the
// code point it encodes goes to `character`. A NUL ends the look-ahead, so
// `s` must be NUL-terminated (a std::string's data() is).
inline size_t utf8_sequence(const unsigned char *s, gunichar &character) {
  const unsigned char lead = s[0];
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  size_t length;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead == 0xE0)
    length = 3, low = 0xA0;
  else if (lead == 0xED)
    length = 3, high = 0x9F;
  else if (lead >= 0xE1 && lead <= 0xEF)
    length = 3;
  else if (lead == 0xF0)
    length = 4, low = 0x90;
  else if (lead >= 0xF1 && lead <= 0xF3)
    length = 4;
  else if (lead == 0xF4)
    length = 4, high = 0x8F;
  else
    return 0;
  if (s[1] < low || s[1] > high) return 0;  // also stops at the NUL
  character = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((s[i] & 0xC0) != 0x80) return 0;
    character = (character << 6) | (s[i] & 0x3F);
  }
  return length;
}

// Whether a code point changes how a line is split or shown: a C1 control
// (Cc), a line or paragraph separator (Zl, Zp) or a format character (Cf:
// bidi embeddings, overrides, isolates and marks, zero-width characters).
inline bool shown_escaped(gunichar character) {
  switch (g_unichar_type(character)) {
    case G_UNICODE_CONTROL:
    case G_UNICODE_FORMAT:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR: return true;
    default: return false;
  }
}

// The next piece of text at `s`, and how a line shows it.
struct Piece {
  enum Kind {
    kRun,               // printable ASCII, as it is (may be cut anywhere)
    kEscapedByte,       // a C0 control, DEL or a byte of invalid UTF-8: \xHH
    kCharacter,         // a well-formed character, as it is (whole or not at all)
    kEscapedCharacter,  // a character of Cc, Cf, Zl or Zp: \xHH per byte
  } kind;
  size_t length;  // in bytes
};

// The piece at `s` (NUL-terminated; a NUL itself is an escaped byte).
inline Piece next_piece(const unsigned char *s) {
  const unsigned char *run = s;
  while (*s >= 0x20 && *s < 0x7F) ++s;
  if (s != run) return {Piece::kRun, size_t(s - run)};
  if (*s < 0x20 || *s == 0x7F) return {Piece::kEscapedByte, 1};
  gunichar character;
  if (const size_t n = utf8_sequence(s, character))
    return {shown_escaped(character) ? Piece::kEscapedCharacter : Piece::kCharacter, n};
  return {Piece::kEscapedByte, 1};
}

}  // namespace qxtext
