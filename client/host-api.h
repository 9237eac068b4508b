// The host API's internal hooks: event handlers with user data on a main
// context of the host's choosing, and non-blocking requests.
#pragma once

#include <cstdint>

#include "qxcore-dbus.h"

// Connects the event dispatch of every signal that has handlers to `proxy`
// (bus thread, before the proxy is published), after the callbacks of the
// connection pass; disconnect_event_dispatch undoes it.
void connect_event_dispatch(QXCoreDbus *proxy);
void disconnect_event_dispatch(QXCoreDbus *proxy);
// Once the pass's proxy is published: the dispatch of an event whose first
// handler was added between connect_event_dispatch and the publication.
void catch_up_event_dispatch();

// Whether any service-presence handler exists (the pass then watches the
// name even without a presence callback).
bool presence_handlers_exist();
// Delivers a presence report to the presence handlers (bus thread).
void dispatch_presence(uint8_t present);

// Ends the host API for good: every handler is removed (its destroy notify
// runs once), queued deliveries are dropped, and every request in flight
// completes on its context with KIV_ERROR_NOT_ATTACHED. Called once the bus
// thread has ended.
void host_api_shutdown(void);

// The two halves of the shutdown, one per file.
void event_handlers_shutdown();
void async_requests_shutdown();
