#include "phone-status.h"

#include <cstdint>
#include <cstring>

#include <glib.h>

namespace {

constexpr size_t kTextsPerEntry = 4;
constexpr size_t kTextStorage = kPhoneStatusTextSize + 1;  // room for a NUL

uint32_t read_be32(const uint8_t *p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Copies the text of one 257-byte field (up to its first NUL) into `dest`
// and NUL-terminates it; returns `dest`.
char *copy_text(const uint8_t *field, char *dest) {
  const void *nul = memchr(field, 0, kPhoneStatusTextSize);
  size_t length =
      nul != nullptr ? size_t(static_cast<const uint8_t *>(nul) - field) : kPhoneStatusTextSize;
  memcpy(dest, field, length);
  dest[length] = '\0';
  return dest;
}

}  // namespace

kiv_phone_status_info *phone_status_decode(const uint8_t *bytes, size_t size) {
  if (bytes == nullptr || size < kPhoneStatusHeaderSize) return nullptr;
  uint32_t total_length = read_be32(bytes);
  if (total_length == 0 || total_length > size) return nullptr;
  uint32_t entry_count = read_be32(bytes + 4);
  // 64-bit arithmetic: 1036 * entry_count can exceed 32 bits.
  uint64_t needed = kPhoneStatusHeaderSize + uint64_t(kPhoneStatusEntrySize) * entry_count;
  if (total_length < needed) return nullptr;

  // entry_count is now bounded by the bytes present; the check below keeps
  // the block size from wrapping even on a 32-bit size_t.
  constexpr size_t kPerEntry = sizeof(kiv_phone_status_entry) + kTextsPerEntry * kTextStorage;
  if (uint64_t(entry_count) * kPerEntry > SIZE_MAX - sizeof(kiv_phone_status_info)) return nullptr;
  size_t entries_size = sizeof(kiv_phone_status_entry) * entry_count;
  size_t texts_size = kTextsPerEntry * kTextStorage * entry_count;
  auto *block = static_cast<uint8_t *>(
      g_try_malloc(sizeof(kiv_phone_status_info) + entries_size + texts_size));
  if (block == nullptr) return nullptr;

  auto *info = reinterpret_cast<kiv_phone_status_info *>(block);
  auto *entries = reinterpret_cast<kiv_phone_status_entry *>(block + sizeof *info);
  char *text = reinterpret_cast<char *>(block + sizeof *info + entries_size);
  info->entries = entry_count > 0 ? entries : nullptr;
  info->entry_count = entry_count;
  info->header_value = read_be32(bytes + 8);

  const uint8_t *field = bytes + kPhoneStatusHeaderSize;
  for (uint32_t i = 0; i < entry_count; ++i) {
    kiv_phone_status_entry &e = entries[i];
    e.value1 = read_be32(field);
    field += 4;
    e.text1 = copy_text(field, text);
    field += kPhoneStatusTextSize;
    text += kTextStorage;
    e.text2 = copy_text(field, text);
    field += kPhoneStatusTextSize;
    text += kTextStorage;
    e.text3 = copy_text(field, text);
    field += kPhoneStatusTextSize;
    text += kTextStorage;
    e.value2 = read_be32(field);
    field += 4;
    e.text4 = copy_text(field, text);
    field += kPhoneStatusTextSize;
    text += kTextStorage;
  }
  return info;
}

void phone_status_free(kiv_phone_status_info *info) { g_free(info); }
