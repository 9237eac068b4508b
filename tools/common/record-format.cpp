/*
 * Turns message arguments into the JSON of a recording line. append_args_json first matches the
 * tuple's type against the declared arguments, then writes the values by name: a secret as its
 * length, a phone-status payload through append_phone_status_json, the rest through
 * json_append_variant. A phone-status payload is decoded into entries and then tested for whether
 * those entries would encode to the same bytes; if not, its hex is added. append_redacted_json
 * gives types and sizes without values. Nothing here keeps state between calls.
 */
#include "record-format.h"

#include <algorithm>
#include <cstring>

#include "json.h"
#include "phone-status-layout.h"
#include "qxcore-dbus.h"

namespace qxtools {

namespace {

uint32_t read_be32(const uint8_t *p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The entries form, or false when the library would deliver nothing.
bool decode_entries(const uint8_t *p, size_t size, std::string &out) {
  // The header must be there before it is read; this also turns away an empty payload. Nothing is
  // appended before the checks are passed.
  if (size < kPhoneHeaderBytes) return false;
  uint32_t total = read_be32(p);
  // 64 bits keep the product below from wrapping: a count of 4294967295 asks for about 4.4 TB and
  // is refused.
  uint64_t count = read_be32(p + 4);
  if (total == 0 || total > size || total < kPhoneHeaderBytes + kPhoneEntryBytes * count)
    return false;
  // The object is left open: append_phone_status_json adds the payload_hex member when needed, and
  // then the closing brace.
  out += "{\"header_value\":" + std::to_string(read_be32(p + 8)) + ",\"entries\":[";
  for (uint64_t i = 0; i < count; ++i) {
    const uint8_t *entry = p + kPhoneHeaderBytes + kPhoneEntryBytes * i;
    out += i > 0 ? ",{" : "{";
    for (const PhoneEntryField &f : kPhoneEntryFields) {
      if (f.offset > 0) out += ',';
      json_append_string(out, f.name);
      out += ':';
      const uint8_t *field = entry + f.offset;
      if (f.text) {
        const void *nul = std::memchr(field, 0, kPhoneTextBytes);
        // A text without a NUL takes all 257 bytes; entries_rebuild then returns false, as the
        // encoder accepts 256 at most.
        size_t len = nul != nullptr ? static_cast<const uint8_t *>(nul) - field : kPhoneTextBytes;
        json_append_string(out, std::string_view(reinterpret_cast<const char *>(field), len));
      } else {
        out += std::to_string(read_be32(field));
      }
    }
    out += '}';
  }
  out += ']';
  return true;
}

// Whether the entries form of a delivered payload gives back these very
// bytes through the simulator's encoder (build_phone_status_payload): the
// length in the header is the entries' and the payload's, and each text is
// UTF-8 that ends with a NUL inside its field, with only NULs after it.
bool entries_rebuild(const uint8_t *p, size_t size) {
  // Reads the header unchecked, so decode_entries must have accepted the payload first.
  uint64_t count = read_be32(p + 4);
  // A recorded payload may reach 1 MiB, room for 1012 entries, but the encoder stops at 1000.
  // Bytes after the last entry fail here too.
  if (count > kMaxPhoneEntries || read_be32(p) != size ||
      size != kPhoneHeaderBytes + kPhoneEntryBytes * count)
    return false;
  for (uint64_t i = 0; i < count; ++i) {
    const uint8_t *entry = p + kPhoneHeaderBytes + kPhoneEntryBytes * i;
    for (const PhoneEntryField &f : kPhoneEntryFields) {
      if (!f.text) continue;
      const uint8_t *field = entry + f.offset;
      const void *nul = std::memchr(field, 0, kPhoneTextBytes);
      if (nul == nullptr) return false;
      size_t len = static_cast<const uint8_t *>(nul) - field;
      if (!g_utf8_validate_len(reinterpret_cast<const gchar *>(field), len, nullptr)) return false;
      for (size_t j = len; j < kPhoneTextBytes; ++j)
        if (field[j] != 0) return false;
    }
  }
  return true;
}

void append_hex(std::string &out, const uint8_t *p, size_t n) {
  static const char kDigits[] = "0123456789abcdef";
  out.reserve(out.size() + 2 * n);
  for (size_t i = 0; i < n; ++i) {
    out += kDigits[p[i] >> 4];
    out += kDigits[p[i] & 15];
  }
}

// Joins the declared signatures into a tuple type: s and i give (si); no arguments give (), the
// type of an empty body.
bool is_signature(GVariant *tuple, GDBusArgInfo *const *args) {
  std::string type = "(";
  for (GDBusArgInfo *const *a = args; a != nullptr && *a != nullptr; ++a) type += (*a)->signature;
  type += ')';
  return type == g_variant_get_type_string(tuple);
}

}  // namespace

void append_phone_status_json(std::string &out, GVariant *bytes) {
  gsize size = 0;
  const auto *p = static_cast<const uint8_t *>(g_variant_get_fixed_array(bytes, &size, 1));
  if (size > kMaxRecordedPayload) {
    out += "{\"payload_bytes\":" + std::to_string(size) + '}';
    return;
  }
  std::string decoded;
  bool delivered = decode_entries(p, size, decoded);
  bool exact = delivered && entries_rebuild(p, size);
  if (!delivered) decoded = "{";
  if (!exact) {
    // After delivered entries the hex is a further member and needs the comma; otherwise it is the
    // first.
    decoded += delivered ? ",\"payload_hex\":\"" : "\"payload_hex\":\"";
    append_hex(decoded, p, size);
    decoded += '"';
  }
  out += decoded;
  out += '}';
}

int variant_depth(GVariant *value) {
  if (!g_variant_is_container(value)) return 0;
  // Fixed-size arrays of basic values (bytes, integers) need no walk.
  const GVariantType *type = g_variant_get_type(value);
  if (g_variant_type_is_array(type) && g_variant_type_is_basic(g_variant_type_element(type)))
    return 1;
  int deepest = 0;
  gsize n = g_variant_n_children(value);
  for (gsize i = 0; i < n; ++i) {
    g_autoptr(GVariant) child = g_variant_get_child_value(value, i);
    deepest = std::max(deepest, variant_depth(child));
    // One branch this deep already takes the result past the limit, so the remaining siblings are
    // not walked and the number returned may be below the true depth.
    if (deepest >= kMaxRecordedDepth) break;
  }
  return deepest + 1;
}

bool has_secret_argument(const char *member, GDBusArgInfo *const *args) {
  for (GDBusArgInfo *const *a = args; a != nullptr && *a != nullptr; ++a)
    if (qxcore_dbus_arg_is_secret(member, (*a)->name)) return true;
  return false;
}

void append_redacted_json(std::string &out, GVariant *tuple) {
  out += '[';
  gsize n = g_variant_is_container(tuple) ? g_variant_n_children(tuple) : 0;
  for (gsize i = 0; i < n; ++i) {
    g_autoptr(GVariant) child = g_variant_get_child_value(tuple, i);
    if (i > 0) out += ',';
    std::string text = std::string("<redacted, ") + g_variant_get_type_string(child) + ", " +
                       std::to_string(g_variant_get_size(child)) + " bytes>";
    json_append_string(out, text);
  }
  out += ']';
}

bool append_args_json(std::string &out, const char *member, GDBusArgInfo *const *args,
                      GVariant *tuple) {
  // After this check an argument's index is also its child's index, and the child has the declared
  // type.
  if (!is_signature(tuple, args)) return false;
  out += '{';
  for (gsize i = 0; args != nullptr && args[i] != nullptr; ++i) {
    const GDBusArgInfo *arg = args[i];
    if (i > 0) out += ',';
    json_append_string(out, arg->name);
    out += ':';
    GVariant *child = g_variant_get_child_value(tuple, i);
    if (qxcore_dbus_arg_is_secret(member, arg->name)) {
      // The pairing secret is never written anywhere; only its length.
      gsize len = 0;
      g_variant_get_string(child, &len);
      out += "\"<redacted, " + std::to_string(len) + " bytes>\"";
    } else if (std::strcmp(member, "phone_status_cb") == 0) {
      append_phone_status_json(out, child);
    } else {
      json_append_variant(out, child);
    }
    g_variant_unref(child);
  }
  out += '}';
  return true;
}

}  // namespace qxtools
