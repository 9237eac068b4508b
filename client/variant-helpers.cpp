// Conversions between plain arrays and the variant arrays ay, ai, au, ab.
//
// Building copies the caller's elements straight into the variant's
// serialised form (for these fixed-size element types that is the plain
// array itself); reading copies out of the serialised form. Neither walks
// the elements through per-element variants.
#include <cstring>

#include "kiv.h"

namespace {

// A new floating array variant of `type` whose serialised data is a copy of
// `size` bytes at `data` (size 0: an empty array).
GVariant *array_from_bytes(const GVariantType *type, const void *data, gsize size) {
  if (size == 0) return g_variant_new_from_data(type, nullptr, 0, TRUE, nullptr, nullptr);
  gpointer copy = g_memdup2(data, size);
  return g_variant_new_from_data(type, copy, size, TRUE, g_free, copy);
}

template <typename T>
GVariant *build_fixed(const GVariantType *type, const T *items, int32_t count) {
  if (items == nullptr) return nullptr;
  gsize n = count > 0 ? gsize(count) : 0;
  return array_from_bytes(type, items, n * sizeof(T));
}

// Elements of a fixed-size array variant, without copying; n is 0 for an
// empty array.
template <typename T>
const T *fixed_elements(GVariant *variant, gsize *n) {
  *n = 0;
  const void *data = g_variant_get_fixed_array(variant, n, sizeof(T));
  return static_cast<const T *>(data);
}

template <typename T>
void read_fixed(GVariant *variant, T *out, int32_t max_count) {
  if (max_count <= 0) return;
  gsize n;
  const T *elements = fixed_elements<T>(variant, &n);
  gsize copied = MIN(n, gsize(max_count));
  if (copied > 0) memcpy(out, elements, copied * sizeof(T));
}

}  // namespace

extern "C" {

void get_ay_from_v(GVariant *variant, uint8_t *out, int32_t max_count) {
  if (variant == nullptr) return;
  g_return_if_fail(g_variant_is_of_type(variant, G_VARIANT_TYPE("ay")));
  g_return_if_fail(out != nullptr || max_count <= 0);
  read_fixed(variant, out, max_count);
}

void get_ai_from_v(GVariant *variant, int32_t *out, int32_t max_count) {
  if (variant == nullptr) return;
  g_return_if_fail(g_variant_is_of_type(variant, G_VARIANT_TYPE("ai")));
  g_return_if_fail(out != nullptr || max_count <= 0);
  read_fixed(variant, out, max_count);
}

void get_au_from_v(GVariant *variant, uint32_t *out, int32_t max_count) {
  if (variant == nullptr) return;
  g_return_if_fail(g_variant_is_of_type(variant, G_VARIANT_TYPE("au")));
  g_return_if_fail(out != nullptr || max_count <= 0);
  read_fixed(variant, out, max_count);
}

void get_ab_from_v(GVariant *variant, uint8_t *out, int32_t max_count) {
  if (variant == nullptr) return;
  g_return_if_fail(g_variant_is_of_type(variant, G_VARIANT_TYPE("ab")));
  g_return_if_fail(out != nullptr || max_count <= 0);
  if (max_count <= 0) return;
  gsize n;
  const uint8_t *elements = fixed_elements<uint8_t>(variant, &n);
  gsize copied = MIN(n, gsize(max_count));
  // A boolean is one byte in the serialised form; untrusted data may hold
  // any value there, so normalise to 0/1.
  for (gsize i = 0; i < copied; ++i) out[i] = elements[i] != 0;
}

GVariant *set_ay_to_v(const uint8_t *items, int32_t count) {
  return build_fixed(G_VARIANT_TYPE("ay"), items, count);
}

GVariant *set_au_to_v(const uint32_t *items, int32_t count) {
  return build_fixed(G_VARIANT_TYPE("au"), items, count);
}

GVariant *set_ai_to_v(const int32_t *items, int32_t count) {
  return build_fixed(G_VARIANT_TYPE("ai"), items, count);
}

GVariant *set_ab_to_v(const uint8_t *items, int32_t count) {
  if (items == nullptr) return nullptr;
  if (count <= 0) return array_from_bytes(G_VARIANT_TYPE("ab"), nullptr, 0);
  // Booleans serialise as one byte holding exactly 0 or 1.
  auto *flags = static_cast<uint8_t *>(g_malloc(gsize(count)));
  for (int32_t i = 0; i < count; ++i) flags[i] = items[i] != 0;
  return g_variant_new_from_data(G_VARIANT_TYPE("ab"), flags, gsize(count), TRUE, g_free, flags);
}

}  // extern "C"
