// What the test process uses: open file descriptors and live heap bytes.
#pragma once

#include <cstddef>

namespace qxtest {

// Entries of /proc/self/fd.
int open_fd_count();
// Threads of this process (entries of /proc/self/task).
int thread_count();
// The same counts once they have stayed unchanged for 200 ms (bounded: 5 s),
// for a baseline: a thread that an earlier test joined may still be listed,
// and a thread of GLib's may still be starting.
int settled_open_fd_count();
int settled_thread_count();
// Bytes currently allocated on the heap and not freed: the sanitizer
// allocator's count in sanitizer builds, glibc's mallinfo2 otherwise.
size_t live_heap_bytes();

}  // namespace qxtest
