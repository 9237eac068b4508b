// Fuzzes the phone-status decoder with arbitrary bytes, directly and through
// the signal handler (as a variant of type ay, as the proxy delivers it).
//
// Checks on every record that comes out: all its pointers point into the
// one block the decoder allocated (never into the payload); every text is
// NUL-terminated within its storage and equals its 257-byte field up to the
// first NUL; the integers are the payload's big-endian fields; there are
// never more entries than the bytes can hold. And a payload is dropped only
// when it does not hold what its header says.
#include <glib.h>
#include <sanitizer/allocator_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "callback-dispatch.h"
#include "phone-status.h"

namespace {

void check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "check failed: %s\n", what);
    abort();
  }
}

uint32_t be32(const uint8_t *p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The payload the current record came from.
const uint8_t *g_payload;
size_t g_size;
int g_delivered;

bool inside(const void *p, size_t n, const void *block, size_t block_size) {
  auto a = reinterpret_cast<uintptr_t>(p), b = reinterpret_cast<uintptr_t>(block);
  return a >= b && n <= block_size && a - b <= block_size - n;
}

void check_text(const char *text, const uint8_t *field, const void *block, size_t block_size) {
  check(text != nullptr, "text is NULL");
  check(!inside(text, 1, g_payload, g_size), "text points into the payload");
  check(inside(text, 1, block, block_size), "text outside the decoder's block");
  // NUL-terminated inside the block: memchr is bounded by the block's end.
  auto rest = block_size -
              size_t(reinterpret_cast<const uint8_t *>(text) - static_cast<const uint8_t *>(block));
  const void *nul = memchr(text, 0, rest);
  check(nul != nullptr, "text not NUL-terminated within the block");
  size_t length = size_t(static_cast<const char *>(nul) - text);
  size_t field_length = strnlen(reinterpret_cast<const char *>(field), kPhoneStatusTextSize);
  check(length == field_length, "text length differs from its field");
  check(memcmp(text, field, length) == 0, "text differs from its field");
}

void check_record(const kiv_phone_status_info *info) {
  check(info != nullptr, "record is NULL");
  check(g_size >= kPhoneStatusHeaderSize, "record from fewer bytes than a header");
  const size_t block_size = __sanitizer_get_allocated_size(info);
  check(block_size >= sizeof *info, "record is not the start of a heap block");
  const uint32_t count = be32(g_payload + 4);
  check(info->entry_count == count, "entry_count differs from the header");
  check(info->header_value == be32(g_payload + 8), "header_value differs from the header");
  check(uint64_t(count) * kPhoneStatusEntrySize + kPhoneStatusHeaderSize <= g_size,
        "more entries than the bytes can hold");
  if (count == 0) {
    check(info->entries == nullptr, "entries not NULL for no entries");
    return;
  }
  check(inside(info->entries, sizeof(kiv_phone_status_entry) * count, info, block_size),
        "entries outside the decoder's block");
  for (uint32_t i = 0; i < count; ++i) {
    const kiv_phone_status_entry &e = info->entries[i];
    const uint8_t *p = g_payload + kPhoneStatusHeaderSize + size_t(i) * kPhoneStatusEntrySize;
    check(e.value1 == be32(p), "value1 differs");
    check(e.value2 == be32(p + 775), "value2 differs");
    check_text(e.text1, p + 4, info, block_size);
    check_text(e.text2, p + 261, info, block_size);
    check_text(e.text3, p + 518, info, block_size);
    check_text(e.text4, p + 779, info, block_size);
  }
}

// Whether the payload holds what its header says (then it must be decoded).
bool well_formed(const uint8_t *data, size_t size) {
  if (size < kPhoneStatusHeaderSize) return false;
  uint32_t total = be32(data), count = be32(data + 4);
  return total != 0 && total <= size &&
         uint64_t(total) >= kPhoneStatusHeaderSize + uint64_t(count) * kPhoneStatusEntrySize;
}

void callback(kiv_phone_status_info *info) {
  check_record(info);
  ++g_delivered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  g_payload = data;
  g_size = size;

  kiv_phone_status_info *info = phone_status_decode(data, size);
  if (well_formed(data, size)) check(info != nullptr, "well-formed payload dropped");
  if (info != nullptr) {
    check_record(info);
    phone_status_free(info);
  }

  // The handler's road: the bytes in a variant of type ay. The variant keeps
  // its own copy, which is now the payload to compare with.
  GVariant *status =
      g_variant_ref_sink(g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, data, size, 1));
  gsize n = 0;
  g_payload = static_cast<const uint8_t *>(g_variant_get_fixed_array(status, &n, 1));
  g_size = n;
  g_delivered = 0;
  on_phone_status_cb(nullptr, status, reinterpret_cast<gpointer>(callback));
  check(g_delivered == (well_formed(data, size) ? 1 : 0), "handler delivered wrongly");
  // No callback: the handler must not decode into the void or crash.
  on_phone_status_cb(nullptr, status, nullptr);
  g_variant_unref(status);
  return 0;
}
