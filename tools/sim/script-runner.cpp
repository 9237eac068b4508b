/*
 * Feeds a stream of text commands to the simulator without blocking the main loop. pump() takes
 * lines from the splitter, parses and runs them until it is paused, done or out of input, and in
 * the last case it starts an asynchronous read whose callback pumps again. Sleep and wait set
 * paused_, and a timer or an idle source later calls resume() to re-enter pump(). Since everything
 * runs on the main loop, the plain flags need no locking.
 */
#include "script-runner.h"

#include <cstdio>

namespace qxsim {

// Takes its own reference to the stream, so the caller may drop its own.
ScriptRunner::ScriptRunner(GInputStream *input, SimService &service, std::function<void()> quit)
    : input_(G_INPUT_STREAM(g_object_ref(input))),
      cancellable_(g_cancellable_new()),
      service_(service),
      quit_(std::move(quit)) {
  service_.on_call([this] { on_call(); });
}

// Cancelling does not stop on_read() from being called later. It then sees the cancelled error and
// returns before it uses the pointer to this object.
ScriptRunner::~ScriptRunner() {
  service_.on_call(nullptr);
  g_cancellable_cancel(cancellable_);
  if (timer_ != 0) g_source_remove(timer_);
  if (idle_ != 0) g_source_remove(idle_);
  g_object_unref(cancellable_);
  g_object_unref(input_);
}

void ScriptRunner::start() { pump(); }

void ScriptRunner::report(const std::string &word, const std::string &message) {
  std::fprintf(stderr, "qxcore-sim: line %u: %s: %s\n", line_no_,
               word.empty() ? "(line)" : printable_word(word).c_str(), message.c_str());
  std::fflush(stderr);
}

void ScriptRunner::pump() {
  while (!paused_ && !done_) {
    std::string line;
    LineSplitter::Next next = splitter_.next(line);
    if (next == LineSplitter::Next::None) {
      if (splitter_.finished()) {
        done_ = true;
        std::fprintf(stderr, "qxcore-sim: end of commands after line %u\n", line_no_);
        std::fflush(stderr);
      } else {
        read_more();
      }
      return;
    }
    // Overlong, blank and faulty lines count too, so the reported numbers match the input text.
    ++line_no_;
    if (next == LineSplitter::Next::TooLong) {
      report("", "line longer than " + std::to_string(kMaxLineBytes) +
                     " bytes; expected one command per line");
      continue;
    }
    ParseResult parsed = parse_command(line);
    if (!parsed.ok) {
      // A bad line is reported and skipped; it does not stop the script.
      report(parsed.word, parsed.error);
      continue;
    }
    run(parsed.command);
  }
}

void ScriptRunner::read_more() {
  // A GInputStream allows one pending operation at a time, so a second request must not start.
  if (reading_) return;
  reading_ = true;
  g_input_stream_read_bytes_async(input_, 65536, G_PRIORITY_DEFAULT, cancellable_, on_read, this);
}

void ScriptRunner::on_read(GObject *source, GAsyncResult *result, gpointer data) {
  GError *error = nullptr;
  GBytes *bytes = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &error);
  // This check must come before `data` is used, because the destructor is what cancels the read.
  if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
    g_error_free(error);  // the runner is gone
    return;
  }
  auto *self = static_cast<ScriptRunner *>(data);
  self->reading_ = false;
  // A read error ends the input just as end of stream does, which GIO signals with zero bytes.
  if (bytes == nullptr) {
    std::fprintf(stderr, "qxcore-sim: cannot read commands: %s\n", error->message);
    g_error_free(error);
    self->splitter_.finish();
  } else {
    gsize n = 0;
    const char *p = static_cast<const char *>(g_bytes_get_data(bytes, &n));
    if (n == 0)
      self->splitter_.finish();
    else
      self->splitter_.feed(p, n);
    g_bytes_unref(bytes);
  }
  self->pump();
}

void ScriptRunner::run(Command &command) {
  switch (command.kind) {
    case Command::Kind::Nothing: return;
    case Command::Kind::Emit: service_.emit(command.index, command.args); return;
    case Command::Kind::Result: service_.set_result(command.index, command.code); return;
    case Command::Kind::Sleep:
      // Sleep 0 goes straight on to the next line without a turn of the main loop.
      if (command.ms > 0) pause_for(command.ms);
      return;
    case Command::Kind::Wait:
      // If the service already has such a call to hand over, the script does not pause.
      if (service_.take_call(command.index)) return;
      waiting_method_ = command.index;
      waiting_line_ = line_no_;
      waiting_ms_ = command.ms;
      paused_ = true;
      // With ms at 0 there is no timer, and the wait lasts until the call comes.
      if (command.ms > 0) {
        timer_ = g_timeout_add(
            command.ms,
            [](gpointer data) -> gboolean {
              auto *self = static_cast<ScriptRunner *>(data);
              self->timer_ = 0;
              std::fprintf(stderr,
                           "qxcore-sim: line %u: wait: no call of %s within %u ms; going on\n",
                           self->waiting_line_,
                           qxcore_dbus_interface_info()->methods[self->waiting_method_]->name,
                           self->waiting_ms_);
              std::fflush(stderr);
              self->resume();
              return G_SOURCE_REMOVE;
            },
            this);
      }
      return;
    case Command::Kind::Echo:
      std::fprintf(stderr, "%s\n", command.text.c_str());
      std::fflush(stderr);
      return;
    case Command::Kind::Quit:
      // Set before quit_() so that the loop in pump() stops afterwards. That loop still reads
      // members when quit_() returns, so the callback must not destroy the runner.
      done_ = true;
      quit_();
      return;
  }
}

template <guint ScriptRunner::*Source>
gboolean ScriptRunner::resume_from(gpointer data) {
  auto *self = static_cast<ScriptRunner *>(data);
  self->*Source = 0;
  self->resume();
  return G_SOURCE_REMOVE;
}

void ScriptRunner::pause_for(uint32_t ms) {
  paused_ = true;
  timer_ = g_timeout_add(ms, resume_from<&ScriptRunner::timer_>, this);
}

// The timer callbacks clear timer_ before they come here. It is still set when a call ended a wait
// that had a timeout, and if left running that timeout would cut short a later pause.
void ScriptRunner::resume() {
  if (timer_ != 0) {
    g_source_remove(timer_);
    timer_ = 0;
  }
  waiting_method_ = -1;
  paused_ = false;
  pump();
}

void ScriptRunner::on_call() {
  // A call arrived: if a wait is satisfied, go on from the main loop rather
  // than inside the method handler.
  if (waiting_method_ < 0 || idle_ != 0 || !service_.take_call(waiting_method_)) return;
  waiting_method_ = -1;
  idle_ = g_idle_add(resume_from<&ScriptRunner::idle_>, this);
}

}  // namespace qxsim
