#include "phone-status.h"

#include <cstdint>
#include <cstring>

#include <gio/gio.h>
#include <glib.h>

#include "qxcore-dbus.h"

namespace {

constexpr size_t kTextsPerEntry = 4;

uint32_t read_be32(const uint8_t *p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The length of the text of one 257-byte field: up to its first NUL, all
// 257 bytes when it has none.
size_t text_length(const uint8_t *field) {
  const void *nul = memchr(field, 0, kPhoneStatusTextSize);
  return nul != nullptr ? size_t(static_cast<const uint8_t *>(nul) - field) : kPhoneStatusTextSize;
}

// Copies the `length` bytes of text of one field into `*dest`,
// NUL-terminated, and moves `*dest` past it; returns where the text starts.
char *copy_text(const uint8_t *field, size_t length, char **dest) {
  char *text = *dest;
  memcpy(text, field, length);
  text[length] = '\0';
  *dest = text + length + 1;
  return text;
}

// The lengths the first pass found, kept for the copy when the payload has
// at most this many texts (else found again).
constexpr size_t kKeptLengths = 256 * kTextsPerEntry;

// Offsets of the four texts within an entry's 1036 bytes.
constexpr size_t kTextOffsets[kTextsPerEntry] = {
    4, 4 + kPhoneStatusTextSize, 4 + 2 * kPhoneStatusTextSize, 8 + 3 * kPhoneStatusTextSize};

}  // namespace

kiv_phone_status_info *phone_status_decode(const uint8_t *bytes, size_t size) {
  if (bytes == nullptr || size < kPhoneStatusHeaderSize) return nullptr;
  uint32_t total_length = read_be32(bytes);
  if (total_length == 0 || total_length > size) return nullptr;
  uint32_t entry_count = read_be32(bytes + 4);
  // 64-bit arithmetic: 1036 * entry_count can exceed 32 bits.
  uint64_t needed = kPhoneStatusHeaderSize + uint64_t(kPhoneStatusEntrySize) * entry_count;
  if (total_length < needed) return nullptr;

  // entry_count is now bounded by the bytes present, and so is the texts'
  // room: each text takes at most its field's 257 bytes and a NUL, so the
  // block is smaller than the payload plus the entries and cannot wrap.
  const uint8_t *first = bytes + kPhoneStatusHeaderSize;
  const bool keep = uint64_t(entry_count) * kTextsPerEntry <= kKeptLengths;
  uint16_t lengths[kKeptLengths];
  size_t texts_size = 0;
  for (uint32_t i = 0; i < entry_count; ++i)
    for (size_t t = 0; t < kTextsPerEntry; ++t) {
      const size_t length =
          text_length(first + size_t(i) * kPhoneStatusEntrySize + kTextOffsets[t]);
      if (keep) lengths[i * kTextsPerEntry + t] = uint16_t(length);
      texts_size += length + 1;
    }
  if (uint64_t(entry_count) * sizeof(kiv_phone_status_entry) >
      SIZE_MAX - sizeof(kiv_phone_status_info) - texts_size)
    return nullptr;
  size_t entries_size = sizeof(kiv_phone_status_entry) * entry_count;
  auto *block = static_cast<uint8_t *>(
      g_try_malloc(sizeof(kiv_phone_status_info) + entries_size + texts_size));
  if (block == nullptr) return nullptr;

  auto *info = reinterpret_cast<kiv_phone_status_info *>(block);
  auto *entries = reinterpret_cast<kiv_phone_status_entry *>(block + sizeof *info);
  char *text = reinterpret_cast<char *>(block + sizeof *info + entries_size);
  info->entries = entry_count > 0 ? entries : nullptr;
  info->entry_count = entry_count;
  info->header_value = read_be32(bytes + 8);

  const uint8_t *field = first;
  for (uint32_t i = 0; i < entry_count; ++i, field += kPhoneStatusEntrySize) {
    char *texts[kTextsPerEntry];
    for (size_t t = 0; t < kTextsPerEntry; ++t) {
      const uint8_t *at = field + kTextOffsets[t];
      texts[t] = copy_text(at, keep ? lengths[i * kTextsPerEntry + t] : text_length(at), &text);
    }
    kiv_phone_status_entry &e = entries[i];
    e.value1 = read_be32(field);
    e.text1 = texts[0];
    e.text2 = texts[1];
    e.text3 = texts[2];
    e.value2 = read_be32(field + 4 + 3 * kPhoneStatusTextSize);
    e.text4 = texts[3];
  }
  return info;
}

kiv_phone_status_info *phone_status_from_variant(GVariant *status) {
  if (status == nullptr || !g_variant_is_of_type(status, G_VARIANT_TYPE_BYTESTRING)) return nullptr;
  gsize size = 0;
  const void *bytes = g_variant_get_fixed_array(status, &size, 1);
  return phone_status_decode(static_cast<const uint8_t *>(bytes), size);
}

void phone_status_free(kiv_phone_status_info *info) { g_free(info); }

namespace {

// A text of the record as a dictionary value: a string when it is valid
// UTF-8 (a GVariant string must be), its bytes otherwise.
GVariant *text_value(const char *text) {
  if (g_utf8_validate(text, -1, nullptr)) return g_variant_new_string(text);
  return g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, text, std::strlen(text), 1);
}

}  // namespace

/**
 * qxcore_dbus_phone_status_decode:
 * @payload: (nullable): the `ay` argument of the signal `phone_status_cb`, as the object
 *   signal #QXCoreDbus::phone-status-cb gives it
 * @header_value: (out) (optional): where to store the header's value, bit for bit
 * @error: return location for a #GError, or %NULL
 *
 * Decodes the phone-status payload as the `kiv_` callback #kiv_phone_status_cb receives it:
 * the same layout, the same texts (each up to its first NUL, all 257 bytes when it has
 * none) and the same refusals, for hosts that read the signal through the binding, such as
 * Python through the typelib. Each entry is a dictionary `a{sv}` of its six fields in payload
 * order: `value1` and `value2` (`u`), `text1` to `text4` (`s`, or `ay` for a text that is
 * not valid UTF-8, its bytes unchanged without the NUL). From Python,
 * `entries, header = QXCore.Dbus.phone_status_decode(status)`, and `entries.unpack()` is
 * a list of dicts (a text that is not UTF-8 as a list of byte values). May be called from
 * any thread.
 *
 * Returns: (transfer full) (nullable): a new #GVariant of type `aa{sv}` with the entries;
 *   %NULL with @error set (%G_IO_ERROR_INVALID_ARGUMENT) for a @payload that is %NULL or not
 *   of type `ay`, and (%G_IO_ERROR_INVALID_DATA) for a payload the `kiv_` path does not
 *   deliver: fewer than 12 bytes, a total length of 0, larger than the payload or smaller
 *   than its entries need
 */
// The binding's view of the same decoding: what the kiv_ callback would
// receive, as a variant a language binding unpacks into native values.
GVariant *qxcore_dbus_phone_status_decode(GVariant *payload, guint32 *header_value,
                                          GError **error) {
  if (payload == nullptr || !g_variant_is_of_type(payload, G_VARIANT_TYPE_BYTESTRING)) {
    g_set_error(error, G_IO_ERROR, G_IO_ERROR_INVALID_ARGUMENT,
                "the phone status is a variant of type ay, not %s",
                payload != nullptr ? g_variant_get_type_string(payload) : "NULL");
    return nullptr;
  }
  gsize size = 0;
  const void *bytes = g_variant_get_fixed_array(payload, &size, 1);
  kiv_phone_status_info *info = phone_status_decode(static_cast<const uint8_t *>(bytes), size);
  if (info == nullptr) {
    g_set_error(error, G_IO_ERROR, G_IO_ERROR_INVALID_DATA,
                "a phone-status payload of %" G_GSIZE_FORMAT
                " bytes that the kiv_ path does not deliver (short, or a total length of 0, "
                "beyond the payload or too small for its entries)",
                size);
    return nullptr;
  }
  GVariantBuilder entries;
  g_variant_builder_init(&entries, G_VARIANT_TYPE("aa{sv}"));
  for (uint32_t i = 0; i < info->entry_count; ++i) {
    const kiv_phone_status_entry &e = info->entries[i];
    g_variant_builder_open(&entries, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&entries, "{sv}", "value1", g_variant_new_uint32(e.value1));
    g_variant_builder_add(&entries, "{sv}", "text1", text_value(e.text1));
    g_variant_builder_add(&entries, "{sv}", "text2", text_value(e.text2));
    g_variant_builder_add(&entries, "{sv}", "text3", text_value(e.text3));
    g_variant_builder_add(&entries, "{sv}", "value2", g_variant_new_uint32(e.value2));
    g_variant_builder_add(&entries, "{sv}", "text4", text_value(e.text4));
    g_variant_builder_close(&entries);
  }
  if (header_value != nullptr) *header_value = info->header_value;
  phone_status_free(info);
  return g_variant_ref_sink(g_variant_builder_end(&entries));
}
