// Diagnostic log of the client code: LOG and the one line convention.
#pragma once

#include <glib.h>

#include <cstdint>

// Lines below this level (unsigned comparison) are suppressed.
inline constexpr uint32_t kLogLevel = 0x10000000u;

// Formats `format` into a zeroed 4096-byte stack buffer (at most 4094
// characters), puts "[tag][time:<s>:<ms, 5 digits>]" (CLOCK_MONOTONIC) in
// front unless `tag` is NULL, and writes the line with one printf.
// Returns 0 when suppressed, else printf's result.
int LOG(uint32_t level, const char *tag, const char *format, ...) G_GNUC_PRINTF(3, 4);

// One trace line in the client's convention: blue "[function][line]", the
// message, a line feed, then the colour reset. `text` must be a literal.
#define KIV_TRACE(text, ...)                                                  \
  LOG(kLogLevel, "QXCore", "\033[0;34m[%s][%04d]" text "\n\033[0m", __func__, \
      static_cast<int>(__LINE__) __VA_OPT__(, ) __VA_ARGS__)
