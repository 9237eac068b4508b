// A word of outside input made safe for a message line.
#pragma once

#include <string>
#include <string_view>

namespace qxtools {

// The word in a printable form for messages: at most 40 bytes, anything
// outside printable ASCII shown as \xNN.
std::string printable_word(std::string_view word);

}  // namespace qxtools
