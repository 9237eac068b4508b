// Plain arrays to a variant and back.
#include <kiv.h>
#include <stdio.h>

int main(void) {
  const int32_t prns[] = {3, 14, 22};
  GVariant *v = g_variant_ref_sink(set_ai_to_v(prns, 3));  // floating until sunk
  int32_t back[3] = {0};
  get_ai_from_v(v, back, 3);  // copies at most 3 elements
  printf("%s -> %d %d %d\n", g_variant_get_type_string(v), back[0], back[1], back[2]);
  g_variant_unref(v);
  return 0;
}
