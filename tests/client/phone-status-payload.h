// Builds phone-status payloads for tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qxtest {

// Turns phone entries into a flat byte payload: a header of three big-endian words, then one
// fixed-size record per entry, with a length and count that a caller can override to get an
// inconsistent header.
struct PhoneEntry {
  uint32_t value1 = 0;
  std::string text1, text2, text3;  // may hold NULs; at most 257 bytes
  uint32_t value2 = 0;
  std::string text4;
};

inline void put_be32(std::vector<uint8_t> &out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

inline void put_text(std::vector<uint8_t> &out, const std::string &text) {
  // Longer text is cut to 257 bytes and then has no closing NUL; shorter text is padded with
  // zeros, so the field's width never varies.
  std::string field = text.substr(0, 257);
  out.insert(out.end(), field.begin(), field.end());
  out.insert(out.end(), 257 - field.size(), 0);
}

// A complete payload, unless total_length or entry_count are overridden.
inline std::vector<uint8_t> phone_payload(const std::vector<PhoneEntry> &entries,
                                          uint32_t header_value,
                                          std::optional<uint32_t> total_length = {},
                                          std::optional<uint32_t> entry_count = {}) {
  std::vector<uint8_t> out;
  // 12 is the three header words and 1036 is 4 + 3 * 257 + 4 + 257 for one entry, so ten entries
  // give 10372.
  put_be32(out, total_length.value_or(uint32_t(12 + 1036 * entries.size())));
  put_be32(out, entry_count.value_or(uint32_t(entries.size())));
  put_be32(out, header_value);
  for (const auto &e : entries) {
    put_be32(out, e.value1);
    put_text(out, e.text1);
    put_text(out, e.text2);
    put_text(out, e.text3);
    put_be32(out, e.value2);
    put_text(out, e.text4);
  }
  return out;
}

inline PhoneEntry numbered_entry(int i) {
  std::string n = std::to_string(i);
  return {uint32_t(1000 + i), "name" + n,         "number" + n,
          "state" + n,        uint32_t(2000 + i), "extra" + n};
}

}  // namespace qxtest
