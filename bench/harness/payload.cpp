/*
 * Builds a phone-status record byte by byte from generated texts, the same for a given entry
 * count, and wraps it as a variant.
 */
#include "payload.h"

#include <cstdio>
#include <cstring>

namespace qxbench {

namespace {

// Most significant byte first: 10,372 is 0x2884 and becomes 00 00 28 84.
void put_be32(uint8_t *p, uint32_t v) {
  p[0] = uint8_t(v >> 24);
  p[1] = uint8_t(v >> 16);
  p[2] = uint8_t(v >> 8);
  p[3] = uint8_t(v);
}

void put_text(uint8_t *field, const char *text) {
  // The field is already zero; a text shorter than 257 bytes ends in NULs.
  memcpy(field, text, strlen(text));
}

}  // namespace

std::vector<uint8_t> phone_status_bytes(uint32_t entries) {
  const size_t size = 12 + size_t(1036) * entries;
  std::vector<uint8_t> b(size, 0);
  put_be32(&b[0], uint32_t(size));
  put_be32(&b[4], entries);
  put_be32(&b[8], 0x01020304u);
  for (uint32_t i = 0; i < entries; ++i) {
    // Numbers sit at offsets 0 and 775, texts at 4, 261, 518 and 779. Each text field has 257
    // bytes, so the last ends at 779 + 257 = 1036.
    uint8_t *e = &b[12 + size_t(1036) * i];
    char text[64];
    put_be32(e, i + 1);
    snprintf(text, sizeof text, "+49 170 %07u", 1000000u + i);
    put_text(e + 4, text);
    snprintf(text, sizeof text, "Caller number %u", i);
    put_text(e + 261, text);
    put_text(e + 518, "Mobile");
    put_be32(e + 775, 0x80000000u | i);
    snprintf(text, sizeof text, "2026-12-22T10:%02u:00 incoming call", i % 60);
    put_text(e + 779, text);
  }
  return b;
}

GVariant *phone_status_variant(uint32_t entries) {
  std::vector<uint8_t> b = phone_status_bytes(entries);
  // The bytes are copied, so b may go; the caller must unref the result.
  return g_variant_ref_sink(g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, b.data(), b.size(), 1));
}

}  // namespace qxbench
