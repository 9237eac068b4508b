// Callback slots and signal wiring.
#pragma once

#include "qxcore-dbus.h"

// Connects every handler to `proxy`, each with the callback its slot holds
// now, in the order of the interface's signal table.
void connect_all_signals(QXCoreDbus *proxy);
