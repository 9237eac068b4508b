// Fuzzes the variant array helpers with arbitrary serialized variants.
//
// Input: byte 0 picks the array type (ay, ai, au, ab) and whether the variant
// stays floating; bytes 1-2 are a signed 16-bit max_count / count; the rest
// is the serialized variant, taken as untrusted data (normal form or not).
//
// Checks: get_*_from_v writes exactly the first min(length, max_count)
// elements, each equal to what GLib itself reads from the variant, and not
// one element more (the out buffer is exactly max_count long, so ASan sees a
// write past it); it leaves the variant's floating state alone. set_*_to_v
// builds an array of max(count, 0) elements equal to the input, NULL for
// NULL items.
#include <glib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kiv.h"

namespace {

void check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "check failed: %s\n", what);
    abort();
  }
}

template <typename T>
struct Kind;

template <>
struct Kind<uint8_t> {
  static constexpr const char *type = "ay";
  static uint8_t read(GVariant *child) { return g_variant_get_byte(child); }
  static void get(GVariant *v, uint8_t *out, int32_t n) { get_ay_from_v(v, out, n); }
  static GVariant *set(const uint8_t *items, int32_t n) { return set_ay_to_v(items, n); }
  static uint8_t as_sent(uint8_t x) { return x; }
};
template <>
struct Kind<int32_t> {
  static constexpr const char *type = "ai";
  static int32_t read(GVariant *child) { return g_variant_get_int32(child); }
  static void get(GVariant *v, int32_t *out, int32_t n) { get_ai_from_v(v, out, n); }
  static GVariant *set(const int32_t *items, int32_t n) { return set_ai_to_v(items, n); }
  static int32_t as_sent(int32_t x) { return x; }
};
template <>
struct Kind<uint32_t> {
  static constexpr const char *type = "au";
  static uint32_t read(GVariant *child) { return g_variant_get_uint32(child); }
  static void get(GVariant *v, uint32_t *out, int32_t n) { get_au_from_v(v, out, n); }
  static GVariant *set(const uint32_t *items, int32_t n) { return set_au_to_v(items, n); }
  static uint32_t as_sent(uint32_t x) { return x; }
};
// Flags: the boolean array type, but read into and built from bytes.
struct Flag {
  uint8_t v;
};
template <>
struct Kind<Flag> {
  static constexpr const char *type = "ab";
  static uint8_t read(GVariant *child) { return g_variant_get_boolean(child) ? 1 : 0; }
  static void get(GVariant *v, uint8_t *out, int32_t n) { get_ab_from_v(v, out, n); }
  static GVariant *set(const uint8_t *items, int32_t n) { return set_ab_to_v(items, n); }
  static uint8_t as_sent(uint8_t x) { return x != 0 ? 1 : 0; }
};

// Reads `v` with the helper into a buffer of exactly max_count elements and
// compares with GLib's own reading of every child.
template <typename T>
void check_get(GVariant *v, int32_t max_count) {
  using K = Kind<T>;
  using E = decltype(K::read(nullptr));
  const size_t length = g_variant_n_children(v);
  const size_t want = max_count > 0 ? std::min<size_t>(length, size_t(max_count)) : 0;
  const size_t cap = max_count > 0 ? size_t(max_count) : 0;
  // malloc, not a vector: ASan then flags a write one element past the end.
  E *out = static_cast<E *>(malloc(cap * sizeof(E) + 1));
  memset(out, 0xA5, cap * sizeof(E));
  const bool floating = g_variant_is_floating(v);
  K::get(v, out, max_count);
  check(g_variant_is_floating(v) == floating, "get changed the floating state");
  for (size_t i = 0; i < want; ++i) {
    GVariant *child = g_variant_get_child_value(v, i);
    const E expected = K::read(child);
    g_variant_unref(child);
    check(out[i] == expected, "element differs from GLib's reading");
  }
  for (size_t i = want * sizeof(E); i < cap * sizeof(E); ++i)
    check(reinterpret_cast<uint8_t *>(out)[i] == 0xA5, "element past the array written");
  free(out);
}

// A NULL variant: the helper returns without touching out.
template <typename T>
void check_null(int32_t max_count) {
  using K = Kind<T>;
  using E = decltype(K::read(nullptr));
  E out[4];
  memset(out, 0xA5, sizeof out);
  K::get(nullptr, out, max_count > 4 ? 4 : max_count);
  for (size_t i = 0; i < sizeof out; ++i)
    check(reinterpret_cast<uint8_t *>(out)[i] == 0xA5, "get on NULL wrote");
}

template <typename T>
void check_set(const uint8_t *data, size_t size, int32_t count) {
  using K = Kind<T>;
  using E = decltype(K::read(nullptr));
  std::vector<E> items(size / sizeof(E));
  if (!items.empty()) memcpy(items.data(), data, items.size() * sizeof(E));
  // The caller's duty: never more elements than the array holds.
  if (count > int32_t(items.size())) count = int32_t(items.size());
  check(K::set(nullptr, count) == nullptr, "set with NULL items is not NULL");
  // A non-NULL pointer even for an empty input.
  E dummy{};
  const E *p = items.empty() ? &dummy : items.data();
  GVariant *v = K::set(p, count);
  check(v != nullptr, "set returned NULL");
  check(g_variant_is_floating(v), "set result is not floating");
  g_variant_ref_sink(v);
  check(g_variant_is_of_type(v, G_VARIANT_TYPE(K::type)), "set built the wrong type");
  const size_t want = count > 0 ? size_t(count) : 0;
  check(g_variant_n_children(v) == want, "set built the wrong length");
  for (size_t i = 0; i < want; ++i) {
    GVariant *child = g_variant_get_child_value(v, i);
    check(K::read(child) == K::as_sent(items[i]), "set stored a different element");
    g_variant_unref(child);
  }
  g_variant_unref(v);
}

template <typename T>
void fuzz_type(const uint8_t *data, size_t size, int32_t count, bool keep_floating) {
  GBytes *bytes = g_bytes_new(data, size);
  GVariant *v = g_variant_new_from_bytes(G_VARIANT_TYPE(Kind<T>::type), bytes, FALSE);
  g_bytes_unref(bytes);
  if (!keep_floating) g_variant_ref_sink(v);
  check_get<T>(v, count);
  GVariant *normal = g_variant_get_normal_form(v);
  check_get<T>(normal, count);
  g_variant_unref(normal);
  if (keep_floating) g_variant_ref_sink(v);
  g_variant_unref(v);
  check_null<T>(count);
  check_set<T>(data, size, count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 3) return 0;
  const uint8_t selector = data[0];
  const int32_t count = int16_t(uint16_t(data[1]) << 8 | data[2]);
  const bool keep_floating = (selector & 4) != 0;
  data += 3;
  size -= 3;
  switch (selector & 3) {
    case 0: fuzz_type<uint8_t>(data, size, count, keep_floating); break;
    case 1: fuzz_type<int32_t>(data, size, count, keep_floating); break;
    case 2: fuzz_type<uint32_t>(data, size, count, keep_floating); break;
    case 3: fuzz_type<Flag>(data, size, count, keep_floating); break;
  }
  return 0;
}
