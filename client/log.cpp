#include "log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
constexpr size_t kBufferSize = 4096;
constexpr size_t kFormatLimit = 4095;  // vsnprintf limit, NUL included
constexpr long kNanosPerMilli = 1000000;
}  // namespace

int LOG(uint32_t level, const char *tag, const char *format, ...) {
  if (level < kLogLevel) return 0;

  char message[kBufferSize];
  memset(message, 0, sizeof message);
  va_list args;
  va_start(args, format);
  vsnprintf(message, kFormatLimit, format, args);
  va_end(args);

  if (tag == nullptr) return printf("%s", message);

  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // time_t and long differ in width between targets (32-bit ARM with
  // 64-bit time_t): cast to the type that %lu names.
  return printf("[%s][time:%lu:%05lu]%s", tag, static_cast<unsigned long>(now.tv_sec),
                static_cast<unsigned long>(now.tv_nsec / kNanosPerMilli), message);
}
