// The hook by which a blocking request function becomes non-blocking.
//
// A kiv_*_async function marks its thread as starting a non-blocking
// request and calls the blocking function, which writes its trace line and
// checks its input as always; where it would make the blocking call, it
// hands the arguments to the request instead (async_request_starting),
// which sends them and returns at once.
#pragma once

#include <cstddef>

#include "table-derived.h"

class AsyncRequest {
 public:
  AsyncRequest(std::size_t method, void *owner) : method_(method), owner_(owner) {}

  // Sends the call with the arguments as the binding call takes them, like
  // the _sync function would (a refused argument: false with the _sync
  // function's `error`, nothing sent).
  template <typename... A>
  bool send(QXCoreDbus *proxy, GError **error, A... args) {
    const qxcore::iface::Member &m = qxcore::iface::kMethods[method_];
    if (!qxcore::dbus::arguments_ok(qxcore::dbus::kSyncNames[method_].c_str(), m, error, args...))
      return false;
    send_tuple(proxy, qxcore::dbus::new_tuple(m, args...));
    return true;
  }

 private:
  void send_tuple(QXCoreDbus *proxy, GVariant *tuple);
  std::size_t method_;
  void *owner_;
};

// The non-blocking request the calling thread is starting, or NULL when the
// request function was called as a blocking one.
AsyncRequest *async_request_starting();
