/* Included first (-include) into the example head unit in TSan builds.
 *
 * The head unit hands each reaction from the bus thread to the main thread
 * through a GAsyncQueue. GLib is not instrumented, and its queue's futex-based
 * lock is invisible to ThreadSanitizer, which then takes the hand-off of the
 * reaction's fields for a race. These wrappers tell TSan what the queue
 * guarantees (everything before a push happens before the pop that returns
 * it), so every other access of the head unit stays fully checked. */
#pragma once

#include <glib.h>
#include <sanitizer/tsan_interface.h>

static inline void qxtest_async_queue_push(GAsyncQueue *queue, gpointer data) {
  __tsan_release(queue);
  g_async_queue_push(queue, data);
}

static inline gpointer qxtest_async_queue_timeout_pop(GAsyncQueue *queue, guint64 timeout) {
  gpointer data = g_async_queue_timeout_pop(queue, timeout);
  if (data != NULL) __tsan_acquire(queue);
  return data;
}

#define g_async_queue_push qxtest_async_queue_push
#define g_async_queue_timeout_pop qxtest_async_queue_timeout_pop
