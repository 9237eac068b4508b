#include "figure.h"

#include <cstdarg>
#include <cstdio>

namespace qxtest {

void figure(const char *format, ...) {
  va_list args;
  va_start(args, format);
  fputs("figure: ", stdout);
  vprintf(format, args);
  va_end(args);
  fflush(stdout);
}

}  // namespace qxtest
