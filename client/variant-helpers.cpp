// Conversions between plain arrays and the variant arrays ay, ai, au, ab.
//
// Building copies the caller's elements straight into the variant's
// serialised form (for these fixed-size element types that is the plain
// array itself); reading copies out of the serialised form. Neither walks
// the elements through per-element variants.
#include <cstring>

#include "kiv.h"

/**
 * SECTION:kiv-arrays
 * @title: Variant arrays
 * @short_description: plain arrays to and from the array variants of the interface
 * @include: kiv.h
 *
 * Every array of the D-Bus interface crosses the binding as a #GVariant of type `ay`, `ai`,
 * `au` or `ab`. The `set_` functions build such a variant from a plain array, the `get_`
 * functions copy a variant's elements into one. Elements keep their order; a flag (`ab`)
 * is built true from any non-zero byte and read back as 1 or 0. The helpers keep no state
 * and may run on any thread at once.
 */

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

/**
 * get_ay_from_v:
 * @variant: (nullable): a #GVariant of type `ay`, or %NULL; borrowed, left unchanged
 *   (a floating one stays floating)
 * @out: (array length=max_count) (out caller-allocates): the caller's array of at least
 *   @max_count 8-bit unsigned integers
 * @max_count: the most elements to write; 0 or less writes nothing
 *
 * Copies the first min(length of @variant, @max_count) elements of @variant to the start
 * of @out; the rest of @out is left as it was. The number copied is not reported
 * (the interface sends counts as separate arguments). A %NULL @variant leaves @out
 * untouched; a variant of another type, or a %NULL @out with a positive @max_count, gives
 * a GLib critical warning and writes nothing.
 */
void get_ay_from_v(GVariant *variant, uint8_t *out, int32_t max_count) {
  if (variant == nullptr) return;
  g_return_if_fail(g_variant_is_of_type(variant, G_VARIANT_TYPE("ay")));
  g_return_if_fail(out != nullptr || max_count <= 0);
  read_fixed(variant, out, max_count);
}

/**
 * get_ai_from_v:
 * @variant: (nullable): a #GVariant of type `ai`, or %NULL; borrowed, left unchanged
 *   (a floating one stays floating)
 * @out: (array length=max_count) (out caller-allocates): the caller's array of at least
 *   @max_count 32-bit signed integers
 * @max_count: the most elements to write; 0 or less writes nothing
 *
 * Copies the first min(length of @variant, @max_count) elements of @variant to the start
 * of @out; the rest of @out is left as it was. The number copied is not reported
 * (the interface sends counts as separate arguments). A %NULL @variant leaves @out
 * untouched; a variant of another type, or a %NULL @out with a positive @max_count, gives
 * a GLib critical warning and writes nothing.
 */
void get_ai_from_v(GVariant *variant, int32_t *out, int32_t max_count) {
  if (variant == nullptr) return;
  g_return_if_fail(g_variant_is_of_type(variant, G_VARIANT_TYPE("ai")));
  g_return_if_fail(out != nullptr || max_count <= 0);
  read_fixed(variant, out, max_count);
}

/**
 * get_au_from_v:
 * @variant: (nullable): a #GVariant of type `au`, or %NULL; borrowed, left unchanged
 *   (a floating one stays floating)
 * @out: (array length=max_count) (out caller-allocates): the caller's array of at least
 *   @max_count 32-bit unsigned integers
 * @max_count: the most elements to write; 0 or less writes nothing
 *
 * Copies the first min(length of @variant, @max_count) elements of @variant to the start
 * of @out; the rest of @out is left as it was. The number copied is not reported
 * (the interface sends counts as separate arguments). A %NULL @variant leaves @out
 * untouched; a variant of another type, or a %NULL @out with a positive @max_count, gives
 * a GLib critical warning and writes nothing.
 */
void get_au_from_v(GVariant *variant, uint32_t *out, int32_t max_count) {
  if (variant == nullptr) return;
  g_return_if_fail(g_variant_is_of_type(variant, G_VARIANT_TYPE("au")));
  g_return_if_fail(out != nullptr || max_count <= 0);
  read_fixed(variant, out, max_count);
}

/**
 * get_ab_from_v:
 * @variant: (nullable): a #GVariant of type `ab`, or %NULL; borrowed, left unchanged
 *   (a floating one stays floating)
 * @out: (array length=max_count) (out caller-allocates): the caller's array of at least
 *   @max_count flags (bytes)
 * @max_count: the most elements to write; 0 or less writes nothing
 *
 * Copies the first min(length of @variant, @max_count) elements of @variant to the start
 * of @out (each written as 1 or 0); the rest of @out is left as it was. The number copied
 * is not reported (the interface sends counts as separate arguments). A %NULL @variant
 * leaves @out untouched; a variant of another type, or a %NULL @out with a positive
 * @max_count, gives a GLib critical warning and writes nothing.
 */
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

/**
 * set_ay_to_v:
 * @items: (array length=count) (nullable): the elements, or %NULL; borrowed
 * @count: the number of elements to read from @items; 0 or less builds an empty array
 *
 * Builds a `ay` variant of the first @count elements of @items. The variant is floating:
 * a method call of the binding that it is passed to consumes it; a caller that does not
 * pass it on sinks and releases it itself (g_variant_ref_sink(), then g_variant_unref()).
 *
 * Returns: (transfer floating) (nullable): a new floating #GVariant of type `ay`, or
 *   %NULL when @items is %NULL, whatever @count says
 */
GVariant *set_ay_to_v(const uint8_t *items, int32_t count) {
  return build_fixed(G_VARIANT_TYPE("ay"), items, count);
}

/**
 * set_au_to_v:
 * @items: (array length=count) (nullable): the elements, or %NULL; borrowed
 * @count: the number of elements to read from @items; 0 or less builds an empty array
 *
 * Builds a `au` variant of the first @count elements of @items. The variant is floating:
 * a method call of the binding that it is passed to consumes it; a caller that does not
 * pass it on sinks and releases it itself (g_variant_ref_sink(), then g_variant_unref()).
 *
 * Returns: (transfer floating) (nullable): a new floating #GVariant of type `au`, or
 *   %NULL when @items is %NULL, whatever @count says
 */
GVariant *set_au_to_v(const uint32_t *items, int32_t count) {
  return build_fixed(G_VARIANT_TYPE("au"), items, count);
}

/**
 * set_ai_to_v:
 * @items: (array length=count) (nullable): the elements, or %NULL; borrowed
 * @count: the number of elements to read from @items; 0 or less builds an empty array
 *
 * Builds a `ai` variant of the first @count elements of @items. The variant is floating:
 * a method call of the binding that it is passed to consumes it; a caller that does not
 * pass it on sinks and releases it itself (g_variant_ref_sink(), then g_variant_unref()).
 *
 * Returns: (transfer floating) (nullable): a new floating #GVariant of type `ai`, or
 *   %NULL when @items is %NULL, whatever @count says
 */
GVariant *set_ai_to_v(const int32_t *items, int32_t count) {
  return build_fixed(G_VARIANT_TYPE("ai"), items, count);
}

/**
 * set_ab_to_v:
 * @items: (array length=count) (nullable): the elements (0 is false, any other value true),
 *   or %NULL; borrowed
 * @count: the number of elements to read from @items; 0 or less builds an empty array
 *
 * Builds a `ab` variant of the first @count elements of @items. The variant is floating:
 * a method call of the binding that it is passed to consumes it; a caller that does not
 * pass it on sinks and releases it itself (g_variant_ref_sink(), then g_variant_unref()).
 *
 * Returns: (transfer floating) (nullable): a new floating #GVariant of type `ab`, or
 *   %NULL when @items is %NULL, whatever @count says
 */
GVariant *set_ab_to_v(const uint8_t *items, int32_t count) {
  if (items == nullptr) return nullptr;
  if (count <= 0) return array_from_bytes(G_VARIANT_TYPE("ab"), nullptr, 0);
  // Booleans serialise as one byte holding exactly 0 or 1.
  auto *flags = static_cast<uint8_t *>(g_malloc(gsize(count)));
  for (int32_t i = 0; i < count; ++i) flags[i] = items[i] != 0;
  return g_variant_new_from_data(G_VARIANT_TYPE("ab"), flags, gsize(count), TRUE, g_free, flags);
}

}  // extern "C"
