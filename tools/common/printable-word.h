// Outside input made safe for a message line.
#pragma once

#include <string>
#include <string_view>

namespace qxtools {

// The word in a printable form for messages: at most 40 bytes, anything
// outside printable ASCII shown as \xNN.
std::string printable_word(std::string_view word);

// `text` as a terminal line shows it, by the rule of the library's trace
// lines (client/text-escape.h): each byte of a C0 control, DEL, invalid
// UTF-8 or a character of the categories Cc, Cf, Zl or Zp as \xhh, every
// other byte as it is.
std::string printable_text(std::string_view text);

}  // namespace qxtools
