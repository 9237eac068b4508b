// Alternation of two or three variants inside one benchmark repetition, so
// that every variant runs under the same machine conditions.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace qxbench {

// The k-th ordering of n variants (n <= 3), cycling through all n!
// permutations so that each variant runs first, last and after each other
// equally often.
template <std::size_t N>
std::array<std::size_t, N> ordering(std::size_t k) {
  std::array<std::size_t, N> order;
  for (std::size_t i = 0; i < N; ++i) order[i] = i;
  std::size_t permutations = 1;
  for (std::size_t i = 2; i <= N; ++i) permutations *= i;
  for (std::size_t i = 0; i < k % permutations; ++i)
    std::next_permutation(order.begin(), order.end());
  return order;
}

}  // namespace qxbench
