// Decoding of the phone-status payload (the bytes of phone_status_cb).
//
// Payload: a 12-byte header (total_length, entry_count, header_value, each a
// big-endian 32-bit integer) followed by entry_count entries of 1036 bytes:
// value1 (4), text1, text2, text3 (257 each), value2 (4), text4 (257).
#pragma once

#include <cstddef>
#include <cstdint>

#include <glib.h>

#include "kiv.h"

inline constexpr size_t kPhoneStatusHeaderSize = 12;
inline constexpr size_t kPhoneStatusEntrySize = 1036;
inline constexpr size_t kPhoneStatusTextSize = 257;

// Decodes `size` bytes at `bytes` into a new record, or returns NULL when
// there is nothing to deliver: fewer than 12 bytes, total_length 0, a
// total_length larger than `size`, a total_length smaller than
// 12 + 1036 * entry_count, or no memory. Never reads outside the `size`
// bytes; every text is NUL-terminated (a field without a NUL keeps all 257
// bytes). The record, its entries and texts are one allocation, each text
// stored at its length: free it with phone_status_free.
kiv_phone_status_info *phone_status_decode(const uint8_t *bytes, size_t size);
// The same for the payload as the signal carries it: NULL also when
// `status` is NULL or not of type "ay". The variant is read in place.
kiv_phone_status_info *phone_status_from_variant(GVariant *status);
void phone_status_free(kiv_phone_status_info *info);
