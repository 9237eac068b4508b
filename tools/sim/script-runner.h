// Reads simulator commands from a stream, one line at a time, and runs
// them on the main loop. sleep and wait only pause the reading: method
// calls go on being answered meanwhile.
#pragma once

#include <gio/gio.h>

#include <functional>
#include <string>

#include "line-splitter.h"
#include "sim-command.h"
#include "sim-service.h"

namespace qxsim {

class ScriptRunner {
 public:
  // `quit` is called for the quit command.
  ScriptRunner(GInputStream *input, SimService &service, std::function<void()> quit);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner &) = delete;
  ScriptRunner &operator=(const ScriptRunner &) = delete;

  void start();

 private:
  void pump();
  void read_more();
  static void on_read(GObject *source, GAsyncResult *result, gpointer data);
  void run(Command &command);
  void pause_for(uint32_t ms);
  void resume();
  // GSourceFunc of the pause timer (timer_) and of the wait's idle (idle_):
  // forgets the source's id, since it is being removed, and resumes.
  template <guint ScriptRunner::*Source>
  static gboolean resume_from(gpointer data);
  void report(const std::string &word, const std::string &message);
  void on_call();

  GInputStream *input_;
  GCancellable *cancellable_;
  SimService &service_;
  std::function<void()> quit_;
  LineSplitter splitter_{kMaxLineBytes};
  unsigned line_no_ = 0;
  bool paused_ = false;
  bool reading_ = false;
  bool done_ = false;
  int waiting_method_ = -1;
  unsigned waiting_line_ = 0;
  uint32_t waiting_ms_ = 0;
  guint timer_ = 0;
  guint idle_ = 0;
};

}  // namespace qxsim
