// State of the attachment, shared by the bus thread, the requests and the
// connect functions.
//
// Proxy_qx and loop are written only by the bus thread. Taking a reference
// on either and clearing it happen under one small lock, so a reader never
// uses an object that the bus thread is releasing; the lock is never held
// across a D-Bus call or a main-loop run.
#pragma once

#include <atomic>
#include <cstdint>

#include "qxcore-dbus.h"

// The current client proxy, NULL when there is none.
extern std::atomic<QXCoreDbus *> Proxy_qx;
// 0: the bus thread keeps (re)connecting; 1: proxy creation failed.
// Mirrors of the attachment record in attach.cpp, written under its lock.
extern std::atomic<int32_t> kiv_thread_flag;

// The bus thread's entry routine (POSIX signature; argument and result NULL).
void *dbus_thread(void *);

// A new reference on the proxy now in Proxy_qx, or NULL.
QXCoreDbus *proxy_acquire();

// A new reference on the main loop now in `loop`, or NULL.
GMainLoop *loop_acquire();

// True in a child forked from a process with a bus thread: there the
// library attaches to nothing and sends nothing.
bool in_forked_child();

// Calls fn(proxy, data) with the current proxy while the bus thread cannot
// release it (nothing when there is none). fn must be short and make no
// D-Bus call: it runs under the lock that guards the swap.
void with_current_proxy(void (*fn)(QXCoreDbus *, gpointer), gpointer data);

// Releases what the host API holds: its handlers and its pending
// non-blocking requests. kiv_shutdown calls it once the bus thread has been
// joined.
void host_api_shutdown(void);

// For one request: a new reference on the current proxy (NULL when there
// is none, or kiv_shutdown has begun) and, in `cancellable`, one on the
// cancellable that kiv_shutdown cancels. kiv_shutdown waits until every
// request has called request_release.
QXCoreDbus *request_acquire(GCancellable **cancellable);
void request_release(QXCoreDbus *proxy, GCancellable *cancellable);

// Holds a reference on the current proxy for the duration of one request.
class ProxyRef {
 public:
  ProxyRef() : proxy_(request_acquire(&cancellable_)) {}
  ~ProxyRef() {
    if (proxy_ != nullptr) request_release(proxy_, cancellable_);
  }
  ProxyRef(const ProxyRef &) = delete;
  ProxyRef &operator=(const ProxyRef &) = delete;

  QXCoreDbus *get() const { return proxy_; }
  // Cancelled by kiv_shutdown: a blocking call passes it.
  GCancellable *cancellable() const { return cancellable_; }
  explicit operator bool() const { return proxy_ != nullptr; }

 private:
  GCancellable *cancellable_ = nullptr;
  QXCoreDbus *proxy_;
};
