// One connection pass on a connection of its own (survive mode, or a bus of
// the host's choice): a message-bus connection that does not end the
// process when it closes, the handler that ends the pass when it closes, and
// whether the bus was lost.
#pragma once

#include <gio/gio.h>

class BusWatch {
 public:
  BusWatch() = default;
  ~BusWatch() { release(nullptr); }
  BusWatch(const BusWatch &) = delete;
  BusWatch &operator=(const BusWatch &) = delete;

  // Opens a message-bus connection to `address` (NULL: the session bus of
  // the environment); nullptr with `error` when it cannot be reached. The
  // watch keeps a reference until release().
  GDBusConnection *open(const char *address, GCancellable *cancellable, GError **error);
  // Quits `main_loop` when the connection closes. False when it has closed
  // already (the loop need not run).
  bool quit_on_close(GMainLoop *main_loop);
  // True once the connection has closed: the bus is lost.
  bool lost() const;
  // Disconnects the handler, closes the connection when still open (its
  // pending calls then end at once) and drops it. With `context` (a private
  // context of the bus thread), iterates it until GLib has let go of the
  // connection, so nothing of the pass stays behind; bounded.
  void release(GMainContext *context);

 private:
  GDBusConnection *connection_ = nullptr;
  gulong closed_id_ = 0;
};

// Dispatches what is pending on `context`, the bus thread's private
// context: the last callbacks and notifications of released objects.
void drain_context(GMainContext *context);
