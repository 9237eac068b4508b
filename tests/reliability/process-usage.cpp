/*
 * Measures the calling process through /proc/self and the allocator's statistics. The raw counts
 * list a directory and give 0 if it cannot be opened; the settled variants poll them through one
 * shared helper until they stop changing.
 */
#include "process-usage.h"

#include <dirent.h>
#include <malloc.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QXREL_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Clang reports sanitizers through __has_feature, gcc through these macros.
#define QXREL_SANITIZER_ALLOCATOR 1
#endif

#ifdef QXREL_SANITIZER_ALLOCATOR
// From the sanitizer runtime (gcc ships no header declaring it).
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);
#endif

namespace qxtest {

int thread_count() {
  int n = 0;
  if (DIR *d = opendir("/proc/self/task")) {
    while (dirent *e = readdir(d))
      if (e->d_name[0] != '.') ++n;
    closedir(d);
  }
  return n;
}

int open_fd_count() {
  int n = 0;
  if (DIR *d = opendir("/proc/self/fd")) {
    while (dirent *e = readdir(d))
      if (e->d_name[0] != '.') ++n;
    closedir(d);
    --n;  // the descriptor of the listing itself
  }
  return n;
}

namespace {

int settled(int (*count)()) {
  constexpr int kStableReads = 10;  // 20 ms apart
  int last = count(), same = 0;
  for (int i = 0; i < 250 && same < kStableReads; ++i) {
    usleep(20000);
    const int now = count();
    // Any change restarts the run, so ten equal comparisons span 200 ms. After 250 reads the last
    // count is returned even if still changing.
    same = now == last ? same + 1 : 0;
    last = now;
  }
  return last;
}

}  // namespace

int settled_open_fd_count() { return settled(open_fd_count); }
int settled_thread_count() { return settled(thread_count); }

size_t live_heap_bytes() {
#ifdef QXREL_SANITIZER_ALLOCATOR
  return __sanitizer_get_current_allocated_bytes();
#else
  struct mallinfo2 m = mallinfo2();
  // glibc counts large blocks it maps directly in hblkhd, not in uordblks.
  return m.uordblks + m.hblkhd;
#endif
}

}  // namespace qxtest
