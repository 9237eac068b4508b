// The tools' one number parser, on g_ascii_string_to_signed/_unsigned: the
// whole text must be the number (no blanks, no trailing text) and within
// the bounds.
#pragma once

#include <cstdint>
#include <string_view>

namespace qxtools {

// Decimal: an optional '-' and digits.
bool parse_decimal(std::string_view text, int64_t min, int64_t max, int64_t &out);
// Decimal digits alone.
bool parse_decimal(std::string_view text, uint64_t min, uint64_t max, uint64_t &out);

// Decimal, or hexadecimal after 0x or 0X; an optional '+' or '-' before it.
bool parse_signed(std::string_view text, int64_t min, int64_t max, int64_t &out);

// As parse_signed, without '-'.
bool parse_unsigned(std::string_view text, uint64_t min, uint64_t max, uint64_t &out);

}  // namespace qxtools
