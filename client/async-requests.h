// The hook by which a blocking request function becomes non-blocking.
//
// A kiv_*_async function marks its thread as starting a non-blocking
// request and calls the blocking function, which writes its trace line and
// checks its input as always; where it would make the blocking call, it
// hands its method and arguments to the request instead
// (async_request_starting), which sends them and returns at once. The
// method is the blocking function's own: a non-blocking form names only
// the function it forwards to.
#pragma once

#include <cstddef>

#include <glib.h>

#include "table-derived.h"

class AsyncRequest {
 public:
  explicit AsyncRequest(void *owner) : owner_(owner) {}

  // Sends the call of method M, which the request function names in its
  // own row, with the arguments as the binding call takes them, like the
  // _sync function would (a refused argument: false with the _sync
  // function's `error`, nothing sent).
  template <qxcore::iface::Name M, typename... A>
  bool send(QXCoreDbus *proxy, GError **error, A... args) {
    constexpr std::size_t method = qxcore::dbus::kMethod<M>;
    const qxcore::iface::Member &m = qxcore::iface::kMethods[method];
    if (!qxcore::dbus::arguments_ok(qxcore::dbus::kSyncNames[method].c_str(), m, error, args...))
      return false;
    send_tuple(proxy, method, qxcore::dbus::new_tuple(m, args...));
    return true;
  }

 private:
  void send_tuple(QXCoreDbus *proxy, std::size_t method, GVariant *tuple);
  void *owner_;
};

// The non-blocking request the calling thread is starting, or NULL when the
// request function was called as a blocking one.
AsyncRequest *async_request_starting();

// How many non-blocking requests have a record now (for white-box tests:
// none once the shutdown's completions and cancellations have run).
int async_requests_live();

// The bus thread's private context: requests completing there are ended by
// the bus thread itself (async_requests_end_on_library_context, before it
// drains that context for the last time), since nothing runs it afterwards.
void async_requests_use_library_context(GMainContext *context);
void async_requests_end_on_library_context();
