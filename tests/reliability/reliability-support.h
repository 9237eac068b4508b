// Small helpers shared by the reliability tests.
#pragma once

namespace qxtest {

// The library's session-bus connection is GLib's shared one, which by
// default ends the process when the bus goes away; the private test bus is
// stopped at exit, so tests turn that off once attached, and hold the
// connection so that it stays the one in use.
void keep_alive_when_bus_closes();

}  // namespace qxtest
