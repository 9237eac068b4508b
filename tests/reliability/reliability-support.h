// Small helpers shared by the reliability tests.
#pragma once

namespace qxrel {

// The library's session-bus connection is GLib's shared one, which by
// default ends the process when the bus goes away; the private test bus is
// stopped at exit, so tests turn that off once attached, and hold the
// connection so that it stays the one in use.
void keep_alive_when_bus_closes();

}  // namespace qxrel

#include <string>

namespace qxrel {

// Captures what the process writes to one file descriptor (1 or 2) into a
// temporary file until destroyed.
class FdCapture {
 public:
  explicit FdCapture(int fd);
  ~FdCapture();
  FdCapture(const FdCapture &) = delete;
  FdCapture &operator=(const FdCapture &) = delete;
  // Everything written so far (flushes stdio first).
  std::string text() const;

 private:
  int fd_, saved_ = -1, file_ = -1;
};

}  // namespace qxrel
