#include "reliability-support.h"

#include <gio/gio.h>

namespace qxrel {

void keep_alive_when_bus_closes() {
  // The reference is kept: were the last one dropped (the library releases
  // its proxy on every detach), GLib would make a new shared connection,
  // with exit-on-close set again.
  static GDBusConnection *bus = nullptr;
  if (bus == nullptr) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus != nullptr) g_dbus_connection_set_exit_on_close(bus, FALSE);
}

}  // namespace qxrel

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace qxrel {

FdCapture::FdCapture(int fd) : fd_(fd) {
  fflush(nullptr);
  char path[] = "/tmp/qxrel-capture-XXXXXX";
  file_ = mkstemp(path);
  unlink(path);
  saved_ = dup(fd_);
  dup2(file_, fd_);
}

FdCapture::~FdCapture() {
  fflush(nullptr);
  dup2(saved_, fd_);
  close(saved_);
  close(file_);
}

std::string FdCapture::text() const {
  fflush(nullptr);
  std::string out;
  char buf[4096];
  off_t pos = 0;
  ssize_t n;
  while ((n = pread(file_, buf, sizeof buf, pos)) > 0) {
    out.append(buf, size_t(n));
    pos += n;
  }
  return out;
}

}  // namespace qxrel
