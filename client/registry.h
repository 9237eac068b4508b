// Callback slots and signal wiring.
#pragma once

#include "kiv.h"
#include "qxcore-dbus.h"

// Connects every handler to `proxy`, each with the callback its slot holds
// now, in the order of the interface's signal table.
void connect_callbacks(QXCoreDbus *proxy);

// The connection pass: connect_callbacks, then the dispatch to the event
// handlers (host-api.h).
void connect_all_signals(QXCoreDbus *proxy);

// Disconnects every handler of the library from `proxy`: those of the
// connection passes, those added through the kiv_connect_* functions and
// the event dispatch.
void disconnect_all_signals(QXCoreDbus *proxy);

// The service-presence callback registered now, or NULL.
kiv_service_status_cb current_service_status_cb();
