// The byte layout of the phone-status payload (the "ay" of phone_status_cb),
// as the library decodes it: a 12-byte header of three big-endian 32-bit
// integers (total length, entry count, header value), then 1036-byte
// entries of the fields below. The simulator encodes it, the recorder
// decodes it; both from this one table.
#pragma once

#include <cstddef>

namespace qxtools {

inline constexpr size_t kPhoneHeaderBytes = 12;
inline constexpr size_t kPhoneEntryBytes = 1036;
inline constexpr size_t kPhoneTextBytes = 257;  // a text field, NUL included when shorter
inline constexpr size_t kMaxPhoneEntries = 1000;

struct PhoneEntryField {
  const char *name;
  size_t offset;  // in the entry
  bool text;      // else a big-endian 32-bit integer
};

inline constexpr PhoneEntryField kPhoneEntryFields[] = {
    {"value1", 0, false}, {"text1", 4, true},     {"text2", 261, true},
    {"text3", 518, true}, {"value2", 775, false}, {"text4", 779, true},
};

}  // namespace qxtools
