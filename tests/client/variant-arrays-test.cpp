// The eight variant array helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "kiv.h"

namespace {

// Sinks and releases a variant the helpers returned floating.
struct Owned {
  // The helpers return a floating reference, which ref_sink turns into an owned one without adding
  // a second. Null is accepted because the helpers return it for null items, and the destructor
  // then has nothing to release.
  explicit Owned(GVariant *value) : v(value != nullptr ? g_variant_ref_sink(value) : nullptr) {}
  ~Owned() {
    if (v != nullptr) g_variant_unref(v);
  }
  GVariant *v;
};

std::string text_of(GVariant *v) {
  // TRUE asks for type annotations, which is where "byte" and "uint32" in the expected texts come
  // from. The returned text belongs to the caller, so it is copied before it is freed.
  gchar *s = g_variant_print(v, TRUE);
  std::string out(s);
  g_free(s);
  return out;
}

// Counts GLib criticals while alive, instead of printing them.
class CriticalCounter {
 public:
  // GLib keeps the address of count_ until the destructor puts the previous handler back, so the
  // counter must stay where it is while it lives.
  CriticalCounter() { previous_ = g_log_set_default_handler(&CriticalCounter::count, &count_); }
  ~CriticalCounter() { g_log_set_default_handler(previous_, nullptr); }
  int count() const { return count_; }

 private:
  static void count(const gchar *, GLogLevelFlags level, const gchar *, gpointer data) {
    // The level is a bit mask that may carry further flags, hence the test with & and not ==.
    // Messages of other levels are dropped.
    if (level & G_LOG_LEVEL_CRITICAL) ++*static_cast<int *>(data);
  }
  GLogFunc previous_;
  int count_ = 0;
};

TEST(VariantArrays, BuildFloatingArraysWithTheElementsInOrder) {
  const uint8_t bytes[] = {1, 0x80, 255};
  const int32_t ints[] = {-1, 0, INT32_MAX};
  const uint32_t uints[] = {0, UINT32_MAX};
  // Flags are plain bytes here: 2 and 255 must come out as true, just like 1.
  const uint8_t flags[] = {0, 1, 2, 255};
  struct Case {
    GVariant *built;
    const char *type;
    const char *text;
  } cases[] = {
      {set_ay_to_v(bytes, 3), "ay", "[byte 0x01, 0x80, 0xff]"},
      {set_ai_to_v(ints, 3), "ai", "[-1, 0, 2147483647]"},
      {set_au_to_v(uints, 2), "au", "[uint32 0, 4294967295]"},
      {set_ab_to_v(flags, 4), "ab", "[false, true, true, true]"},
  };
  for (auto &c : cases) {
    ASSERT_NE(c.built, nullptr) << c.type;
    // Has to come before Owned, which sinks the reference and so ends the floating state.
    EXPECT_TRUE(g_variant_is_floating(c.built)) << c.type;
    Owned owned(c.built);
    EXPECT_TRUE(g_variant_is_of_type(owned.v, G_VARIANT_TYPE(c.type)));
    EXPECT_EQ(text_of(owned.v), c.text);
  }
}

// Null items give null, in contrast to non-null items with a count of 0 or less, which give an
// empty array.
TEST(VariantArrays, NullItemsBuildNothingWhateverTheCount) {
  EXPECT_EQ(set_ay_to_v(nullptr, 3), nullptr);
  EXPECT_EQ(set_ai_to_v(nullptr, 3), nullptr);
  EXPECT_EQ(set_au_to_v(nullptr, 3), nullptr);
  EXPECT_EQ(set_ab_to_v(nullptr, 3), nullptr);
}

TEST(VariantArrays, ZeroOrNegativeCountBuildsAnEmptyArray) {
  const uint8_t b[] = {1};
  const int32_t i[] = {1};
  const uint32_t u[] = {1};
  // INT32_MIN would turn into a huge length if it reached an unsigned size unchecked.
  for (int32_t count : {0, -1, INT32_MIN}) {
    Owned ay(set_ay_to_v(b, count)), ai(set_ai_to_v(i, count)), au(set_au_to_v(u, count)),
        ab(set_ab_to_v(b, count));
    for (auto *o : {&ay, &ai, &au, &ab}) {
      ASSERT_NE(o->v, nullptr) << count;
      EXPECT_EQ(g_variant_n_children(o->v), 0u) << count;
    }
    EXPECT_STREQ(g_variant_get_type_string(ay.v), "ay");
    EXPECT_STREQ(g_variant_get_type_string(ai.v), "ai");
    EXPECT_STREQ(g_variant_get_type_string(au.v), "au");
    EXPECT_STREQ(g_variant_get_type_string(ab.v), "ab");
  }
}

TEST(VariantArrays, ReadCopiesTheFirstMaxCountElementsAndLeavesTheRest) {
  const int32_t five[] = {10, -20, 30, -40, 50};
  Owned ai(set_ai_to_v(five, 5));

  // The 7s mark slots that were not written. A limit of 3 leaves five of them; a limit of 8
  // exceeds the five elements, so the last three must remain.
  std::vector<int32_t> out(8, 7);
  get_ai_from_v(ai.v, out.data(), 3);
  EXPECT_EQ(out, (std::vector<int32_t>{10, -20, 30, 7, 7, 7, 7, 7}));

  out.assign(8, 7);
  get_ai_from_v(ai.v, out.data(), 8);
  EXPECT_EQ(out, (std::vector<int32_t>{10, -20, 30, -40, 50, 7, 7, 7}));

  for (int32_t max_count : {0, -1}) {
    out.assign(8, 7);
    get_ai_from_v(ai.v, out.data(), max_count);
    EXPECT_EQ(out, std::vector<int32_t>(8, 7));
  }
}

TEST(VariantArrays, EveryTypeRoundTrips) {
  const uint8_t bytes[] = {0, 7, 255};
  const uint32_t uints[] = {1, 0xFFFFFFFEu};
  const uint8_t flags[] = {0, 1, 2, 255};
  Owned ay(set_ay_to_v(bytes, 3)), au(set_au_to_v(uints, 2)), ab(set_ab_to_v(flags, 4));

  uint8_t bytes_out[3] = {};
  get_ay_from_v(ay.v, bytes_out, 3);
  EXPECT_EQ(std::vector<uint8_t>(bytes_out, bytes_out + 3), std::vector<uint8_t>(bytes, bytes + 3));
  uint32_t uints_out[2] = {};
  get_au_from_v(au.v, uints_out, 2);
  EXPECT_EQ(uints_out[0], 1u);
  EXPECT_EQ(uints_out[1], 0xFFFFFFFEu);
  uint8_t flags_out[4] = {9, 9, 9, 9};
  get_ab_from_v(ab.v, flags_out, 4);
  EXPECT_EQ(std::vector<uint8_t>(flags_out, flags_out + 4), (std::vector<uint8_t>{0, 1, 1, 1}));
}

TEST(VariantArrays, ReadBooleansAreZeroOrOneEvenFromUntrustedBytes) {
  // FALSE below marks the bytes as not known to be in normal form. 2 and 0x80 are no valid
  // serialised booleans, so for them the test asks for 0 or 1 without fixing which. The array is
  // static because GLib uses the bytes in place.
  static const uint8_t raw[] = {0, 2, 1, 0x80};
  Owned ab(g_variant_new_from_data(G_VARIANT_TYPE("ab"), raw, sizeof raw, FALSE, nullptr, nullptr));
  uint8_t out[4] = {9, 9, 9, 9};
  get_ab_from_v(ab.v, out, 4);
  for (uint8_t flag : out) EXPECT_TRUE(flag == 0 || flag == 1) << int(flag);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[2], 1);
}

TEST(VariantArrays, NullVariantLeavesOutUntouched) {
  uint8_t b[2] = {9, 9};
  int32_t i[2] = {9, 9};
  uint32_t u[2] = {9, 9};
  get_ay_from_v(nullptr, b, 2);
  get_ab_from_v(nullptr, b, 2);
  get_ai_from_v(nullptr, i, 2);
  get_au_from_v(nullptr, u, 2);
  // Six untouched slots of 9 add up to 54.
  EXPECT_EQ(b[0] + b[1] + i[0] + i[1] + int(u[0] + u[1]), 9 * 6);
}

TEST(VariantArrays, ReadingLeavesAFloatingVariantFloating) {
  const int32_t ints[] = {1, 2};
  GVariant *floating = set_ai_to_v(ints, 2);
  int32_t out[2] = {};
  get_ai_from_v(floating, out, 2);
  EXPECT_TRUE(g_variant_is_floating(floating));
  EXPECT_EQ(out[1], 2);
  // Reading took no ownership, so the floating reference still has to be sunk and released here.
  Owned release(floating);
}

TEST(VariantArrays, VariantOfAnotherTypeIsNotRead) {
  const uint32_t uints[] = {5, 6};
  Owned au(set_au_to_v(uints, 2));
  Owned text(g_variant_new_string("not an array"));
  int32_t ints[2] = {9, 9};
  uint8_t bytes[2] = {9, 9};
  CriticalCounter criticals;
  // Elements of au and ai have the same size, so the refusal must come from the type and not from
  // the length. Each of the three reads raises one critical and leaves the buffer alone.
  get_ai_from_v(au.v, ints, 2);
  get_ay_from_v(text.v, bytes, 2);
  get_ab_from_v(au.v, bytes, 2);
  EXPECT_EQ(criticals.count(), 3);
  EXPECT_EQ(ints[0], 9);
  EXPECT_EQ(bytes[0], 9);
}

}  // namespace
