#include "figure.h"

#include <glib.h>

#include <cstdarg>
#include <cstdio>

namespace qxtest {

// One write of the whole line: the library's trace lines, written by other
// threads to the same stream meanwhile, cannot land inside it.
void figure(const char *format, ...) {
  va_list args;
  va_start(args, format);
  gchar *text = g_strdup_vprintf(format, args);
  va_end(args);
  gchar *line = g_strconcat("figure: ", text, nullptr);
  fputs(line, stdout);
  fflush(stdout);
  g_free(line);
  g_free(text);
}

}  // namespace qxtest
