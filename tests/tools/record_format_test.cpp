// The phone-status form of a recording: whatever the payload, its JSON
// gives back the very bytes, and keeps them ("payload_hex") only when the
// entries alone would not. And the tools' terminal text: the bytes of the
// library's trace lines for every hostile text.
#include <gtest/gtest.h>

#include <string>

#include "../client/hostile-text.h"
#include "json.h"
#include "phone-status.h"
#include "printable-word.h"
#include "qxcore-dbus.h"
#include "record-format.h"
#include "recording.h"

namespace {

// Builds a 2084-byte payload: a 12-byte header and two entries of 1036 bytes. Fields the JSON
// leaves out, such as text1 of the second entry, are part of the layout all the same.
std::string two_entries() {
  std::string payload, error;
  EXPECT_TRUE(qxtools::build_phone_status_payload(
      R"({"header_value":4,"entries":[{"value1":1,"text1":"+4930","text2":"Alice \u00e9"},)"
      R"({"value2":7,"text3":"SIM 1","text4":"mobile"}]})",
      payload, error))
      << error;
  return payload;
}

TEST(RecordFormat, PhoneStatusGivesBackItsBytes) {
  const std::string base = two_entries();
  // Each entry opens with a 4-byte value, so the first text1 starts at 16. The second entry's
  // text4 starts at 1827 and its 257 bytes end at 2084, the payload's end.
  constexpr size_t kText1 = 12 + 4, kText4Of2 = 12 + 1036 + 779;
  // Each case damages a copy of the base in one way. The replacements that contain NULs pass an
  // explicit length. In the header case 0x0825 is 2085, the base plus the one added byte.
  struct Case {
    const char *what;
    std::string payload;
    bool hex;  // whether the form keeps the bytes
  } cases[] = {
      {"entries that rebuild it", base, false},
      {"a text that is not UTF-8", std::string(base).replace(kText1, 1, "\xff"), true},
      {"a byte after a text's end", std::string(base).replace(kText1 + 100, 1, "x"), true},
      {"a text without its NUL", std::string(base).replace(kText4Of2, 257, 257, 'a'), true},
      {"a byte after the last entry", base + "x", true},
      {"a header length of the whole", std::string(base + "x").replace(0, 4, "\0\0\x08\x25", 4),
       true},
      {"a payload the library drops", std::string(base).replace(4, 4, "\x7f\xff\xff\xff", 4), true},
      {"no bytes", "", true},
  };
  GDBusArgInfo *const *args =
      g_dbus_interface_info_lookup_signal(qxcore_dbus_interface_info(), "phone_status_cb")->args;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    GVariant *bytes = g_variant_ref_sink(
        g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, c.payload.data(), c.payload.size(), 1));
    // append_phone_status_json adds only a value, so the key and braces here complete the
    // document.
    std::string json = "{\"status\":";
    qxtools::append_phone_status_json(json, bytes);
    json += '}';
    g_variant_unref(bytes);
    EXPECT_EQ(json.find("payload_hex") != std::string::npos, c.hex) << json;
    qxtools::JsonValue doc;
    std::string problem;
    ASSERT_TRUE(qxtools::json_parse(json, doc, problem)) << problem;
    GVariant *tuple = qxtools::tuple_from_json(args, doc, problem);
    ASSERT_NE(tuple, nullptr) << problem;
    GVariant *rebuilt = g_variant_get_child_value(tuple, 0);
    gsize size = 0;
    const void *data = g_variant_get_fixed_array(rebuilt, &size, 1);
    // Compared with an explicit size, since the payload is full of NUL bytes.
    EXPECT_EQ(std::string(static_cast<const char *>(data), size), c.payload);
    g_variant_unref(rebuilt);
    g_variant_unref(tuple);
  }
}

TEST(ToolsText, ShowsWhatTheTraceLinesShow) {
  for (const qxtest::HostileText &c : qxtest::hostile_texts()) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(qxtools::printable_text(c.raw), c.written);
  }
  // A NUL inside the text (a trace line ends at it) and a cut character at
  // the very end.
  EXPECT_EQ(qxtools::printable_text(std::string("a\0b\xe2\x80", 5)), "a\\x00b\\xe2\\x80");
}

}  // namespace
