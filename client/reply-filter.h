// Replies to the service's calls only from the service.
//
// GDBus matches a reply to its call by serial alone, and a session bus
// routes a reply nobody asked for, so any peer could answer a request
// first. While a pass holds its connection, a filter on it takes a reply to
// a call addressed to the core service only from the connection the call
// went to (an error also from the bus itself, such as "no such name" or "no
// reply"), and drops any other before GDBus matches it: the genuine answer,
// arriving later, is then the one taken. Nothing sent changes.
#pragma once

#include <gio/gio.h>

class ReplyFilter {
 public:
  ReplyFilter() = default;
  ~ReplyFilter() { unwatch(); }
  ReplyFilter(const ReplyFilter &) = delete;
  ReplyFilter &operator=(const ReplyFilter &) = delete;

  // Judges the replies on `connection` from now on; before the proxy is
  // made, so that the owner the proxy asks the bus for is known here too.
  // One connection at a time in the process.
  void watch(GDBusConnection *connection);
  // Removes the filter and forgets every call; idempotent.
  void unwatch();

 private:
  GDBusConnection *connection_ = nullptr;
  guint filter_id_ = 0;
};
