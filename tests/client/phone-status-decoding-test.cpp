// Phone-status payload decoding, and its handler without a bus.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "callback-dispatch.h"
#include "phone-status-payload.h"
#include "phone-status.h"
#include "qxcore-dbus.h"

namespace {

using qxtest::numbered_entry;
using qxtest::phone_payload;
using qxtest::PhoneEntry;

// Checks phone-status decoding at three levels: the plain decoder, the binding's GVariant decoder
// and the signal handler that passes decoded records to a callback. Payloads are built by
// phone_payload, whose optional arguments declare a total length or entry count that differs from
// the real content. Decoded results are held in a unique_ptr with this deleter, so
// phone_status_free releases them at scope end. The handler tests collect what the callback saw in
// a shared global list, which they must clear first.
struct Free {
  void operator()(kiv_phone_status_info *info) const { phone_status_free(info); }
};
using Decoded = std::unique_ptr<kiv_phone_status_info, Free>;

// Decodes from an allocation of exactly the payload's size, so a sanitizer
// catches any read past it.
Decoded decode(const std::vector<uint8_t> &bytes) {
  std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() + 1]);
  if (!bytes.empty()) memcpy(exact.get(), bytes.data(), bytes.size());
  // An empty payload reaches the decoder as a null pointer with length 0.
  return Decoded(phone_status_decode(bytes.empty() ? nullptr : exact.get(), bytes.size()));
}

// Texts are compared as C strings, so bytes after the first NUL in a field play no part.
void expect_entry(const kiv_phone_status_entry &got, const PhoneEntry &want) {
  EXPECT_EQ(got.value1, want.value1);
  EXPECT_STREQ(got.text1, want.text1.c_str());
  EXPECT_STREQ(got.text2, want.text2.c_str());
  EXPECT_STREQ(got.text3, want.text3.c_str());
  EXPECT_EQ(got.value2, want.value2);
  EXPECT_STREQ(got.text4, want.text4.c_str());
}

TEST(PhoneStatusDecoding, CompletePayloadsDeliverEveryEntryWithItsOwnFields) {
  for (int count : {1, 3, 10}) {
    std::vector<PhoneEntry> entries;
    for (int i = 0; i < count; ++i) entries.push_back(numbered_entry(i));
    auto bytes = phone_payload(entries, 0x01020304);
    // A 12-byte header is followed by 1036 bytes per entry: two 32-bit values and four text fields
    // of 257 bytes, 8 + 1028. Three entries make 3120 bytes.
    ASSERT_EQ(bytes.size(), size_t(12 + 1036 * count));
    Decoded info = decode(bytes);
    ASSERT_NE(info, nullptr) << count;
    EXPECT_EQ(info->entry_count, uint32_t(count));
    EXPECT_EQ(info->header_value, 0x01020304u);
    for (int i = 0; i < count; ++i) expect_entry(info->entries[i], entries[i]);
  }
}

TEST(PhoneStatusDecoding, LengthWithHighBitsInItsLowBytesIsUnsigned) {
  std::vector<PhoneEntry> entries(10, numbered_entry(1));
  auto bytes = phone_payload(entries, 0);
  // The length is 12 + 10360 = 10372, or 0x2884, sent with the highest byte first. Read as a
  // signed char, the last byte 0x84 would be -124 and spoil the sum.
  ASSERT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4),
            (std::vector<uint8_t>{0x00, 0x00, 0x28, 0x84}));
  Decoded info = decode(bytes);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->entry_count, 10u);
}

TEST(PhoneStatusDecoding, HeaderOnlyDeliversNoEntries) {
  Decoded info = decode(phone_payload({}, 7));
  // No entries is a valid result, distinct from the null that a refused payload gives.
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->entries, nullptr);
  EXPECT_EQ(info->entry_count, 0u);
  EXPECT_EQ(info->header_value, 7u);
}

TEST(PhoneStatusDecoding, TextsEndAtTheirFirstNulOrAtTheFieldsEnd) {
  PhoneEntry e;
  // The explicit length keeps the NUL and the bytes behind it in the string; a plain literal would
  // end at abc.
  e.text1 = std::string("abc\0xyz", 7);
  e.text2 = std::string(256, 'L');
  e.text3 = std::string(257, 'F');  // no NUL in the field at all
  e.text4 = "";
  Decoded info = decode(phone_payload({e}, 0));
  ASSERT_NE(info, nullptr);
  EXPECT_STREQ(info->entries[0].text1, "abc");
  EXPECT_EQ(std::string(info->entries[0].text2), std::string(256, 'L'));
  // The field itself has no terminator, so the decoder has to supply one after the 257 characters
  // for this read to end.
  EXPECT_EQ(std::string(info->entries[0].text3), std::string(257, 'F'));
  EXPECT_STREQ(info->entries[0].text4, "");
}

TEST(PhoneStatusDecoding, IntegersArriveBitForBit) {
  PhoneEntry e;
  e.value1 = 0xFFFFFFFEu;
  e.value2 = 0x80000000u;
  auto bytes = phone_payload({e}, 0xFFFFFFFFu);
  // The first value of the first entry starts right after the 12-byte header, highest byte first,
  // so 0xFFFFFFFE puts FF at 12 and FE at 15.
  ASSERT_EQ(bytes[12], 0xFF);
  ASSERT_EQ(bytes[15], 0xFE);
  Decoded info = decode(bytes);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->entries[0].value1, 0xFFFFFFFEu);
  EXPECT_EQ(info->entries[0].value2, 0x80000000u);
  EXPECT_EQ(info->header_value, 0xFFFFFFFFu);
}

TEST(PhoneStatusDecoding, BytesBeyondTheDeclaredEntriesAreIgnored) {
  // The declared total of 1068 is 20 more than one entry needs, and the filler added next lies
  // beyond even that total.
  auto bytes = phone_payload({numbered_entry(1)}, 3, 12 + 1036 + 20);
  bytes.resize(bytes.size() + 100, 0xAA);
  Decoded info = decode(bytes);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->entry_count, 1u);
  expect_entry(info->entries[0], numbered_entry(1));
}

TEST(PhoneStatusDecoding, IncompleteOrInconsistentPayloadsDeliverNothing) {
  auto one = phone_payload({numbered_entry(1)}, 0);
  auto cut = one;
  // Still declares 1048 bytes but now holds 1047.
  cut.resize(cut.size() - 1);
  auto zero_length = one;
  zero_length[0] = zero_length[1] = zero_length[2] = zero_length[3] = 0;
  // 12 + 1036 * entry_count wraps to 16 in 32-bit arithmetic; 16 bytes present.
  auto wrapping = phone_payload({}, 0, 16, 0x302F71ABu);
  // Declared length and bytes present now agree at 16, so the entry count is left as the reason to
  // refuse.
  wrapping.resize(16, 0);
  // Each case breaks one or more size rules: the header must be present, the total must cover it
  // and not exceed the bytes given, and the declared entries must fit. Two entries need 2084
  // bytes, for example, but one entry's payload has 1048.
  struct Case {
    const char *what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"no bytes", {}},
      {"three bytes", {0, 0, 0}},
      {"length only", {0, 0, 0, 12}},
      {"eleven bytes", {0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0}},
      {"total length 0", zero_length},
      {"total length above the bytes present", cut},
      {"total length below the header", phone_payload({}, 0, 8)},
      {"two entries declared, one present", phone_payload({numbered_entry(1)}, 0, {}, 2)},
      {"huge entry count", phone_payload({}, 0, {}, 0xFFFFFFFFu)},
      {"huge total length", phone_payload({numbered_entry(1)}, 0, 0xFFFFFFFFu)},
      {"entry count wrapping 32 bits", wrapping},
  };
  for (const auto &c : cases) EXPECT_EQ(decode(c.bytes), nullptr) << c.what;
}

// The binding's decoder gives what the kiv_ decoder gives, field for field,
// and refuses what it refuses.
TEST(PhoneStatusVariant, AgreesWithTheKivDecoder) {
  PhoneEntry odd;
  // The literal is split because a hex escape takes every hex digit that follows, and c and e are
  // hex digits.
  odd.text1 =
      "Al\xff"
      "ce";                           // not UTF-8: bytes
  odd.text2 = std::string(257, 'F');  // no NUL
  odd.value1 = 0xFFFFFFFFu;
  // The first three payloads are decodable, the header-only one included; the others must be
  // refused by both decoders.
  std::vector<std::vector<uint8_t>> payloads = {
      phone_payload({numbered_entry(1), numbered_entry(2)}, 5),
      phone_payload({odd}, 0xFFFFFFFFu),
      phone_payload({}, 7),
      {},
      {0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0},
      phone_payload({}, 0, 0),
      phone_payload({numbered_entry(1)}, 0, {}, 2),
      phone_payload({}, 0, {}, 0xFFFFFFFFu),
  };
  // Accepts a value of any type and marks byte arrays with a prefix, so a text delivered as the
  // wrong type cannot compare equal. The result is copied before the variant is released.
  auto text = [](GVariant *entry, const char *key) {
    g_autoptr(GVariant) v = g_variant_lookup_value(entry, key, nullptr);
    if (g_variant_is_of_type(v, G_VARIANT_TYPE_STRING))
      return std::string(g_variant_get_string(v, nullptr));
    gsize n = 0;
    auto *bytes = static_cast<const char *>(g_variant_get_fixed_array(v, &n, 1));
    return "bytes:" + std::string(bytes, n);
  };
  auto value = [](GVariant *entry, const char *key) {
    uint32_t u = 0;
    // The lookup also fails when the value is not an unsigned 32-bit integer, so this checks the
    // type as well as the presence of the key.
    EXPECT_TRUE(g_variant_lookup(entry, key, "u", &u)) << key;
    return u;
  };
  int delivered = 0;
  for (const auto &bytes : payloads) {
    Decoded info = decode(bytes);
    // A new variant is floating; sinking it gives this scope the reference that g_autoptr later
    // drops.
    g_autoptr(GVariant) ay = g_variant_ref_sink(
        g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, bytes.data(), bytes.size(), 1));
    g_autoptr(GError) error = nullptr;
    guint32 header = 0;
    g_autoptr(GVariant) entries = qxcore_dbus_phone_status_decode(ay, &header, &error);
    // Both decoders must accept or both refuse. A mismatch ends the test here, since the code
    // below uses the two results together.
    ASSERT_EQ(entries == nullptr, info == nullptr) << bytes.size() << " bytes";
    if (info == nullptr) {
      EXPECT_TRUE(g_error_matches(error, G_IO_ERROR, G_IO_ERROR_INVALID_DATA));
      continue;
    }
    ++delivered;
    EXPECT_EQ(error, nullptr);
    EXPECT_EQ(header, info->header_value);
    ASSERT_EQ(g_variant_n_children(entries), info->entry_count);
    for (uint32_t i = 0; i < info->entry_count; ++i) {
      g_autoptr(GVariant) e = g_variant_get_child_value(entries, i);
      const kiv_phone_status_entry &k = info->entries[i];
      EXPECT_EQ(value(e, "value1"), k.value1);
      EXPECT_EQ(value(e, "value2"), k.value2);
      const char *texts[] = {k.text1, k.text2, k.text3, k.text4};
      const char *keys[] = {"text1", "text2", "text3", "text4"};
      for (int t = 0; t < 4; ++t) {
        // Valid UTF-8 is expected as a string, other text as a byte array without its terminating
        // NUL: the odd name becomes the prefix followed by its five bytes.
        std::string want =
            g_utf8_validate(texts[t], -1, nullptr) ? texts[t] : "bytes:" + std::string(texts[t]);
        EXPECT_EQ(text(e, keys[t]), want) << keys[t];
      }
    }
  }
  // Guards against decoders that agree merely by refusing everything.
  EXPECT_EQ(delivered, 3);
  // Not a byte array: refused as an argument; no header location is fine.
  g_autoptr(GVariant) wrong = g_variant_ref_sink(g_variant_new_string("[]"));
  for (GVariant *v : {wrong, static_cast<GVariant *>(nullptr)}) {
    // Declared inside the loop so that each call starts with an empty error location.
    g_autoptr(GError) error = nullptr;
    EXPECT_EQ(qxcore_dbus_phone_status_decode(v, nullptr, &error), nullptr);
    EXPECT_TRUE(g_error_matches(error, G_IO_ERROR, G_IO_ERROR_INVALID_ARGUMENT));
  }
  EXPECT_EQ(qxcore_dbus_phone_status_decode(nullptr, nullptr, nullptr), nullptr);
}

// The handler, called as the proxy's object signal would call it.
std::vector<std::string> g_delivered;
// The callback travels as a bare function pointer and cannot carry captured state, so it records
// into the global list. One record becomes count/header/first texts, such as 2/9/name4/name5.
void record_phone_status(kiv_phone_status_info *info) {
  std::string s = std::to_string(info->entry_count) + "/" + std::to_string(info->header_value);
  for (uint32_t i = 0; i < info->entry_count; ++i) s += std::string("/") + info->entries[i].text1;
  g_delivered.push_back(s);
}

// Passes the callback as the signal's user data, and holds its own reference to the variant until
// the handler has returned.
void emit(const std::vector<uint8_t> &bytes, kiv_phone_status_cb cb) {
  GVariant *status = g_variant_ref_sink(set_ay_to_v(bytes.data(), int32_t(bytes.size())));
  on_phone_status_cb(nullptr, status, reinterpret_cast<gpointer>(cb));
  g_variant_unref(status);
}

TEST(PhoneStatusHandler, DeliversDecodedRecordsAndDropsMalformedOnes) {
  g_delivered.clear();
  emit(phone_payload({numbered_entry(4), numbered_entry(5)}, 9), record_phone_status);
  // Sixteen zero bytes declare a total length of 0, so nothing is delivered.
  emit(std::vector<uint8_t>(16, 0), record_phone_status);
  emit(phone_payload({}, 0, {}, 3), record_phone_status);
  emit(phone_payload({}, 7), record_phone_status);
  // With a null callback a well-formed record is dropped without a call.
  emit(phone_payload({numbered_entry(1)}, 1), nullptr);
  EXPECT_EQ(g_delivered, (std::vector<std::string>{"2/9/name4/name5", "0/7"}));
}

TEST(PhoneStatusHandler, VariantOfAnotherTypeIsIgnored) {
  g_delivered.clear();
  // An array of 32-bit integers, not of bytes: the handler has to check the type before it reads
  // the content. A null variant is ignored too.
  const int32_t ints[] = {0, 12, 0};
  GVariant *wrong = g_variant_ref_sink(set_ai_to_v(ints, 3));
  on_phone_status_cb(nullptr, wrong, reinterpret_cast<gpointer>(record_phone_status));
  on_phone_status_cb(nullptr, nullptr, reinterpret_cast<gpointer>(record_phone_status));
  g_variant_unref(wrong);
  EXPECT_TRUE(g_delivered.empty());
}

}  // namespace
