#include "replay.h"

#include <gio/gio.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "options.h"
#include "printable-word.h"
#include "qxcore-dbus.h"
#include "recording.h"
#include "replay-report.h"

namespace qxcli {

namespace {

using qxtools::Divergence;
using qxtools::RecordedCall;
using qxtools::Recording;

const char kReplaySummary[] =
    "Make the recorded calls of qxcore-cli record against the running core service\n"
    "in their recorded order and pace (X times as fast), compare each answer and the\n"
    "signals that follow with the recording, and report the divergences on standard\n"
    "error (and as JSON or JUnit XML); --strict exits 1 on any divergence. A call\n"
    "not answered within --timeout makes the exit status 3.";

// How long signals may still come after the recording's last line.
constexpr gint64 kGraceUs = G_USEC_PER_SEC;
constexpr size_t kLookAhead = 8;
// Most calls the replay has unanswered at once.
constexpr size_t kMaxInFlight = 64;

// `signal` is an index into the interface's signals, the same numbering the recorded signals use,
// so the two compare directly.
struct Received {
  int signal;
  GVariant *args;  // owned
};

class HeadUnitReplay {
 public:
  HeadUnitReplay(Recording rec, GDBusConnection *c, double speed, int timeout_ms)
      : rec_(std::move(rec)), c_(c), speed_(speed), timeout_ms_(timeout_ms) {}
  ~HeadUnitReplay() {
    if (timer_ != 0) g_source_remove(timer_);
    for (Received &r : received_) g_variant_unref(r.args);
    if (subscription_ != 0) g_dbus_connection_signal_unsubscribe(c_, subscription_);
  }

  // Runs the replay to its end; the divergences are in `report`.
  void run(qxtools::ReplayReport &report) {
    loop_ = g_main_loop_new(nullptr, FALSE);
    subscription_ = g_dbus_connection_signal_subscribe(
        c_, QXCORE_DBUS_BUS_NAME, qxcore_dbus_interface_info()->name, nullptr,
        QXCORE_DBUS_OBJECT_PATH, nullptr, G_DBUS_SIGNAL_FLAGS_NONE, on_signal, this, nullptr);
    start_us_ = g_get_monotonic_time();
    first_us_ = rec_.calls.empty() ? 0 : rec_.calls.front().t_us;
    next_ = 0;
    pump();
    g_main_loop_run(loop_);
    g_main_loop_unref(loop_);
    compare_signals();
    report.divergences = std::move(divergences_);
    report.notes = rec_.notes;
    if (held_)
      report.notes.push_back("calls waited for answers: the service had " +
                             std::to_string(kMaxInFlight) + " calls unanswered");
    if (skipped_signals_ > 0)
      report.notes.push_back(std::to_string(skipped_signals_) +
                             " signals recorded before the first call are not compared");
    report.counts = {{"calls_recorded", rec_.calls.size()},
                     {"calls_made", made_},
                     {"calls_answered", answered_},
                     {"signals_recorded", rec_.signals.size() - skipped_signals_},
                     {"signals_received", received_.size()}};
    report.summary = std::to_string(rec_.calls.size()) + " recorded calls made, " +
                     std::to_string(answered_) + " answered; " + std::to_string(received_.size()) +
                     " signals received, " +
                     std::to_string(rec_.signals.size() - skipped_signals_) + " recorded";
  }

  const std::vector<RecordedCall> &calls() const { return rec_.calls; }
  // Calls that got no answer within the timeout.
  size_t timed_out() const { return timed_out_; }

 private:
  // Maps a recorded time to the monotonic clock. At speed 2, a call recorded 3,000,000 us after
  // the first is due 1,500,000 us after the start; the first call is due at once.
  gint64 due(gint64 t_us) const {
    return start_us_ + static_cast<gint64>((t_us - first_us_) / speed_);
  }

  // Makes every call due by now, in the recorded order, while fewer than
  // kMaxInFlight are unanswered (each call in flight holds GDBus's message
  // and task, some kilobytes: a service slower than the recording would
  // otherwise make the replay hold the whole recording's calls at once);
  // then waits for the next call's time, an answer, or the end.
  void pump() {
    const size_t n = rec_.calls.size();
    while (next_ < n && due(rec_.calls[next_].t_us) <= g_get_monotonic_time()) {
      if (made_ - answered_ >= kMaxInFlight) {
        held_ = true;
        return;  // the next answer pumps again
      }
      make(next_++);
    }
    if (timer_ != 0 || end_armed_) return;
    end_armed_ = next_ >= n;
    gint64 at = next_ < n ? due(rec_.calls[next_].t_us) : due(rec_.last_us) + kGraceUs;
    gint64 wait_ms = std::max<gint64>(0, (at - g_get_monotonic_time() + 999) / 1000);
    timer_ =
        g_timeout_add(static_cast<guint>(std::min<gint64>(wait_ms, G_MAXUINT)), on_timer, this);
  }

  static gboolean on_timer(gpointer data) {
    auto *self = static_cast<HeadUnitReplay *>(data);
    self->timer_ = 0;
    if (!self->end_armed_) {
      self->pump();
    } else if (self->answered_ >= self->made_) {
      g_main_loop_quit(self->loop_);
    } else {
      self->waiting_end_ = true;  // ends with the last answer
    }
    return G_SOURCE_REMOVE;
  }

  // Allocated per call and freed by on_reply, which GDBus runs once for each call, whether it
  // succeeds or fails.
  struct Pending {
    HeadUnitReplay *self;
    size_t index;
  };

  void make(size_t index) {
    const RecordedCall &c = rec_.calls[index];
    const GDBusMethodInfo *m = qxcore_dbus_interface_info()->methods[c.method];
    std::string reply_type = "(";
    for (GDBusArgInfo **a = m->out_args; a != nullptr && *a != nullptr; ++a)
      reply_type += (*a)->signature;
    reply_type += ')';
    ++made_;
    g_dbus_connection_call(c_, QXCORE_DBUS_BUS_NAME, QXCORE_DBUS_OBJECT_PATH,
                           qxcore_dbus_interface_info()->name, m->name, c.args,
                           G_VARIANT_TYPE(reply_type.c_str()), G_DBUS_CALL_FLAGS_NONE, timeout_ms_,
                           nullptr, on_reply, new Pending{this, index});
  }

  static void on_reply(GObject *source, GAsyncResult *result, gpointer data) {
    std::unique_ptr<Pending> p(static_cast<Pending *>(data));
    HeadUnitReplay *self = p->self;
    g_autoptr(GError) error = nullptr;
    g_autoptr(GVariant) reply =
        g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    ++self->answered_;
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) ++self->timed_out_;
    self->compare_answer(self->rec_.calls[p->index], reply, error);
    if (self->waiting_end_ && self->answered_ >= self->made_)
      g_main_loop_quit(self->loop_);
    else
      self->pump();
  }

  // Compares the error name and, when both sides succeeded, the first result if it is an int32.
  // Further results are not compared.
  void compare_answer(const RecordedCall &c, GVariant *reply, GError *error) {
    if (!c.answered) return;  // the recording has no answer to compare with
    const GDBusMethodInfo *m = qxcore_dbus_interface_info()->methods[c.method];
    std::vector<qxtools::FieldDiff> fields;
    g_autofree gchar *made_error =
        error != nullptr ? g_dbus_error_get_remote_error(error) : nullptr;
    // An error raised locally, such as a timeout, has no D-Bus name, so its message stands in and
    // differs from "none" or a recorded name.
    if (error != nullptr && made_error == nullptr) made_error = g_strdup(error->message);
    std::string recorded_error = c.answer.error ? c.answer.error_name : "none";
    std::string made = made_error != nullptr ? made_error : "none";
    if (recorded_error != made) fields.push_back({"error", recorded_error, made});
    if (!c.answer.error && reply != nullptr && m->out_args != nullptr &&
        m->out_args[0] != nullptr && g_variant_n_children(reply) > 0) {
      g_autoptr(GVariant) code = g_variant_get_child_value(reply, 0);
      if (g_variant_is_of_type(code, G_VARIANT_TYPE_INT32) &&
          g_variant_get_int32(code) != c.answer.code)
        fields.push_back({m->out_args[0]->name, std::to_string(c.answer.code),
                          std::to_string(g_variant_get_int32(code))});
    }
    if (!fields.empty())
      divergences_.push_back(
          {Divergence::Kind::Answer, m->name, c.ordinal + 1, c.line, std::move(fields), {}});
  }

  // Signals the interface does not declare are dropped here and do not count as received.
  static void on_signal(GDBusConnection *, const gchar *, const gchar *, const gchar *,
                        const gchar *member, GVariant *args, gpointer data) {
    auto *self = static_cast<HeadUnitReplay *>(data);
    GDBusSignalInfo **signals = qxcore_dbus_interface_info()->signals;
    for (int i = 0; signals[i] != nullptr; ++i)
      if (g_strcmp0(signals[i]->name, member) == 0) {
        // GDBus keeps the arguments only for the callback, so a reference is taken for the
        // comparison after the loop.
        self->received_.push_back({i, g_variant_ref(args)});
        return;
      }
  }

  // Falls back to the unnamed form when the arguments are not of the declared type, so a
  // divergence still shows what came.
  static std::string args_of(int signal, GVariant *args) {
    GDBusSignalInfo *info = qxcore_dbus_interface_info()->signals[signal];
    std::string out;
    if (!qxtools::append_args_json(out, info->name, info->args, args))
      qxtools::json_append_variant(out, args);
    return out;
  }

  // The signals received against those recorded after the first call, in
  // order: a received one matches the next recorded one of the same member
  // and arguments a few ahead; the recorded ones it skips did not come.
  void compare_signals() {
    std::vector<const qxtools::RecordedSignal *> recorded;
    for (const qxtools::RecordedSignal &s : rec_.signals)
      if (s.after_call >= 0)
        recorded.push_back(&s);
      else
        ++skipped_signals_;
    size_t next = 0;
    auto missing = [&](const qxtools::RecordedSignal &s) {
      const char *name = qxcore_dbus_interface_info()->signals[s.signal]->name;
      divergences_.push_back(
          {Divergence::Kind::SignalMissing, name, 0, s.line, {}, args_of(s.signal, s.args)});
    };
    for (const Received &r : received_) {
      size_t found = recorded.size();
      // With A, B, C recorded and A, C received, C is found one past B, so B is reported missing.
      // With A, B recorded and B, A received, B matches first and A is reported twice, as missing
      // and as extra.
      for (size_t k = next; k < recorded.size() && k < next + kLookAhead; ++k)
        if (recorded[k]->signal == r.signal && g_variant_equal(recorded[k]->args, r.args)) {
          found = k;
          break;
        }
      // An extra signal leaves `next` where it is, so it uses up no recorded one.
      if (found == recorded.size()) {
        const char *name = qxcore_dbus_interface_info()->signals[r.signal]->name;
        divergences_.push_back(
            {Divergence::Kind::SignalExtra, name, 0, 0, {}, args_of(r.signal, r.args)});
        continue;
      }
      for (; next < found; ++next) missing(*recorded[next]);
      next = found + 1;
    }
    for (; next < recorded.size(); ++next) missing(*recorded[next]);
  }

  Recording rec_;
  GDBusConnection *c_;
  double speed_ = 1.0;
  int timeout_ms_;
  size_t timed_out_ = 0;
  GMainLoop *loop_ = nullptr;
  guint subscription_ = 0;
  guint timer_ = 0;
  bool end_armed_ = false;  // timer_ is the end's
  bool held_ = false;       // a due call waited for an answer
  gint64 start_us_ = 0, first_us_ = 0;
  size_t next_ = 0, made_ = 0, answered_ = 0, skipped_signals_ = 0;
  bool waiting_end_ = false;
  std::vector<Received> received_;
  std::vector<Divergence> divergences_;
};

}  // namespace

int run_replay(const std::vector<std::string> &arguments) {
  std::vector<std::string> args = arguments;
  g_autofree gchar *speed_option = nullptr, *json_option = nullptr, *junit_option = nullptr;
  gboolean strict = FALSE;
  const GOptionEntry entries[] = {{"speed", 0, 0, G_OPTION_ARG_STRING, &speed_option,
                                   "Replay X times as fast (0.01 to 100; default 1)", "X"},
                                  {"strict", 0, 0, G_OPTION_ARG_NONE, &strict,
                                   "Exit 1 when the replay finds any divergence", nullptr},
                                  {"report-json", 0, 0, G_OPTION_ARG_FILENAME, &json_option,
                                   "Also write the divergence report to FILE as JSON", "FILE"},
                                  {"report-junit", 0, 0, G_OPTION_ARG_FILENAME, &junit_option,
                                   "Also write the divergence report to FILE as JUnit XML", "FILE"},
                                  {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr}};
  CommandOptions options("replay", "RECORDING", kReplaySummary);
  options.add(entries);
  options.add_timeout();
  if (!options.parse(args)) return kExitUsage;
  if (args.empty()) return options.usage_error("expected the RECORDING to replay");
  if (args.size() > 1) return options.usage_error("unexpected argument \"" + args[1] + "\"");
  double speed = 1.0;
  if (speed_option != nullptr) {
    char *end = nullptr;
    speed = g_ascii_strtod(speed_option, &end);
    if (*end != '\0' || !(speed >= 0.01 && speed <= 100))
      return options.usage_error(std::string("--speed ") + speed_option +
                                 ": expected a number from 0.01 to 100");
  }
  const std::string &path = args[0];
  const std::string json_path = json_option != nullptr ? json_option : "";
  const std::string junit_path = junit_option != nullptr ? junit_option : "";
  Recording recording;
  std::string problem;
  if (!qxtools::load_recording(path.c_str(), recording, problem)) {
    std::fprintf(stderr, "qxcore-cli: replay: %s: %s\n", qxtools::printable_text(path).c_str(),
                 qxtools::printable_text(problem).c_str());
    return 2;
  }
  std::string address;
  int status = kExitFailed;
  g_autoptr(GDBusConnection) c = connect_to_bus("replay", address, status);
  if (c == nullptr) return status;
  g_dbus_connection_set_exit_on_close(c, FALSE);
  qxtools::ReplayReport report;
  report.tool = "qxcore-cli";
  HeadUnitReplay replay(std::move(recording), c, speed, timeout_ms());
  replay.run(report);
  report.write(stderr, replay.calls(), json_path, junit_path);
  if (replay.timed_out() > 0) {
    std::fprintf(stderr, "qxcore-cli: replay: timeout: %zu calls got no answer within %s s\n",
                 replay.timed_out(), timeout_text().c_str());
    return kExitTimeout;
  }
  return strict && !report.divergences.empty() ? 1 : 0;
}

}  // namespace qxcli
