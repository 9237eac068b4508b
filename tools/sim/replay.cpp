/*
 * Answers a head unit's method calls from a recording and sends the recorded signals back at the
 * matching points. The constructor hooks decide() and advance() into the service, and the
 * destructor unhooks them. decide() consumes recorded calls through match(), which moves
 * latest_taken_ forward. due_us() reads that mark to time the next signal, and advance() sends
 * whatever is due, woken by calls, a timer or a delayed answer. The size of sent_us_ is the cursor
 * into the recorded signals, and none goes out before start() has run.
 */
#include "replay.h"

#include <algorithm>

#include "qxcore-dbus.h"
#include "record-format.h"

namespace qxsim {

namespace {

const GDBusMethodInfo *method_info(int method) {
  return qxcore_dbus_interface_info()->methods[method];
}

}  // namespace

Replayer::Replayer(Recording recording, SimService &service, GDBusConnection *connection,
                   Options options, std::function<void()> done)
    : rec_(std::move(recording)),
      service_(service),
      connection_(connection),
      options_(std::move(options)),
      done_(std::move(done)) {
  size_t methods = 0;
  while (qxcore_dbus_interface_info()->methods[methods] != nullptr) ++methods;
  // All per-call vectors are indexed like rec_.calls and sized once here. answered_ starts as
  // true, so only a call whose answer is deliberately delayed can hold a signal back.
  by_method_.resize(methods);
  next_of_method_.assign(methods, 0);
  taken_.assign(rec_.calls.size(), false);
  made_us_.assign(rec_.calls.size(), 0);
  answered_.assign(rec_.calls.size(), true);
  // Going through the calls in index order keeps each method's list ascending, which match()
  // relies on to move forward only.
  for (size_t i = 0; i < rec_.calls.size(); ++i) by_method_[rec_.calls[i].method].push_back(i);
  if (!rec_.calls.empty()) first_call_recorded_us_ = rec_.calls.front().t_us;
  // The signals sent before a call as the replay sends them when the head
  // unit keeps the recorded order.
  // (Counted once per signal at the first call it precedes, then summed.)
  expected_before_.assign(rec_.calls.size(), 0);
  // A signal after call 1 of four calls adds one at index 2, and the running sum below carries it
  // to calls 2 and 3. One after the last call falls outside the vector and is expected before no
  // call.
  for (const RecordedSignal &sig : rec_.signals) {
    size_t first = static_cast<size_t>(std::max(sig.after_call, crossed_call(sig)) + 1);
    if (first < expected_before_.size()) ++expected_before_[first];
  }
  for (size_t i = 1; i < expected_before_.size(); ++i)
    expected_before_[i] += expected_before_[i - 1];
  service_.decide_with([this](int method, GDBusMethodInvocation *invocation,
                              SimService::Answer &answer) { decide(method, invocation, answer); });
  service_.on_call([this] { advance(); });
}

// The service's callbacks and the three GLib sources hold a bare `this`, so they must all go
// before the object does.
Replayer::~Replayer() {
  service_.decide_with(nullptr);
  service_.on_call(nullptr);
  if (timer_ != 0) g_source_remove(timer_);
  if (deadline_ != 0) g_source_remove(deadline_);
  if (watch_ != 0) g_bus_unwatch_name(watch_);
}

// Sets a provisional deadline that decide() replaces at the first call. With the service starting
// at 5 s, the last line at 60 s and speed 2, it is 27.5 s plus the grace from now.
void Replayer::start() {
  start_us_ = g_get_monotonic_time();
  arm(deadline_, start_us_ + scaled(rec_.last_us - rec_.service_start_us) + kGraceUs, on_deadline);
  advance();
}

void Replayer::arm(guint &source, gint64 at_us, GSourceFunc function) {
  if (source != 0) g_source_remove(source);
  // Rounds up to whole milliseconds so that a timer does not fire before its time: 1500 us left
  // gives 2 ms, and a time already past gives 0.
  gint64 wait_ms = std::max<gint64>(0, (at_us - g_get_monotonic_time() + 999) / 1000);
  source = g_timeout_add(static_cast<guint>(std::min<gint64>(wait_ms, G_MAXUINT)), function, this);
}

void Replayer::decide(int method, GDBusMethodInvocation *invocation, SimService::Answer &answer) {
  // After the end the answer is left as the service prepared it, and the call is neither counted
  // nor compared.
  if (finished_) return;
  const GDBusMethodInfo *info = method_info(method);
  // The first call ties the head unit's clock to the recording's. Its sender is the one whose
  // departure ends the replay.
  if (first_call_us_ < 0) {
    first_call_us_ = g_get_monotonic_time();
    arm(deadline_, first_call_us_ + scaled(rec_.last_us - first_call_recorded_us_) + kGraceUs,
        on_deadline);
    const char *sender = g_dbus_method_invocation_get_sender(invocation);
    if (sender != nullptr)
      watch_ = g_bus_watch_name_on_connection(connection_, sender, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                              nullptr, on_vanished, this, nullptr);
  }
  ++calls_made_;

  GVariant *made = g_dbus_method_invocation_get_parameters(invocation);
  // match() also uses up the recorded call it returns, so it must run exactly once per call made.
  int index = match(method, made);
  if (index < 0) {
    std::string made_text;
    qxtools::append_args_json(made_text, info->name, info->in_args, made);
    divergences_.push_back({Divergence::Kind::NotRecorded, info->name, 0, 0, {}, made_text});
    return;  // the service's own answer
  }
  const RecordedCall &c = rec_.calls[index];
  std::vector<FieldDiff> fields = qxtools::diff_args(info, c.args, made, options_.ignore);
  if (!fields.empty())
    divergences_.push_back(
        {Divergence::Kind::Arguments, info->name, c.ordinal + 1, c.line, std::move(fields), {}});
  size_t sent = sent_us_.size();
  // Signals go out strictly in recorded order, so comparing counts is enough. With 3 expected and
  // 2 sent, signals[2] is late; with 3 expected and 4 sent, signals[3] was early. One divergence
  // names only the first such signal.
  if (options_.order && sent != expected_before_[index]) {
    bool late = sent < expected_before_[index];
    size_t which = late ? sent : expected_before_[index];
    const RecordedSignal &sig = rec_.signals[which];
    std::string name = qxcore_dbus_interface_info()->signals[sig.signal]->name;
    divergences_.push_back({Divergence::Kind::Order,
                            info->name,
                            c.ordinal + 1,
                            c.line,
                            {},
                            name + " (recording line " + std::to_string(sig.line) +
                                ") was recorded " + (late ? "before" : "after") +
                                " this call and sent " + (late ? "after" : "before") + " it"});
  }
  answer.code = c.answer.code;
  answer.error = c.answer.error;
  answer.error_name = c.answer.error_name;
  answer.error_message = c.answer.error_message;
  // Latency is cut to whole milliseconds. 2500 us at speed 2 gives 1 ms, while 1500 us gives 0 and
  // is answered without a delay or an on_sent callback.
  if (options_.latency && (answer.delay_ms = scaled(c.latency_us) / 1000) > 0) {
    answered_[index] = false;
    // The callback may outlive the replayer. The weak pointer expires together with alive_, so
    // `this` is not touched after destruction.
    answer.on_sent = [this, index, alive = std::weak_ptr<bool>(alive_)] {
      if (alive.expired()) return;  // answered at the end, after the replay
      answered_[index] = true;
      advance();
    };
  }
}

// Returns an index in rec_.calls, or -1 once the method's recorded calls are used up. If nothing
// in the window has equal arguments, the next call is taken anyway and decide() reports the
// differing fields.
int Replayer::match(int method, GVariant *made) {
  const GDBusMethodInfo *info = method_info(method);
  const std::vector<size_t> &calls = by_method_[method];
  size_t &next = next_of_method_[method];
  if (next >= calls.size()) return -1;
  // The same call a little further on: those before it were not made.
  size_t chosen = next;
  for (size_t k = next; k < calls.size() && k < next + kLookAhead; ++k)
    if (qxtools::diff_args(info, rec_.calls[calls[k]].args, made, options_.ignore).empty()) {
      chosen = k;
      break;
    }
  // Calls jumped over can no longer be matched. If A, B and C are recorded and C is made first, A
  // and B stay untaken and all_divergences() lists them as not made.
  next = chosen + 1;
  size_t index = calls[chosen];
  taken_[index] = true;
  made_us_[index] = g_get_monotonic_time();
  // Calls of different methods may come in another order than recorded, so this keeps the highest
  // index and never steps back.
  if (latest_taken_ < 0 || index > static_cast<size_t>(latest_taken_))
    latest_taken_ = static_cast<int>(index);
  return static_cast<int>(index);
}

int Replayer::crossed_call(const RecordedSignal &s) const {
  if (s.after_call < 0 || static_cast<size_t>(s.after_call) + 1 >= rec_.calls.size()) return -1;
  const RecordedCall &before = rec_.calls[s.after_call];
  const RecordedCall &after = rec_.calls[s.after_call + 1];
  // With calls at 1000 and 1100 us, a signal at 1080 is 20 from the later and 80 from the earlier,
  // so it counts as nearer to the later. A tie does not. An ordinal of 2 means the method's third
  // recorded call.
  bool nearer_after = after.t_us - s.t_us < s.t_us - before.t_us;
  bool repeated = after.ordinal >= 2;
  return nearer_after && repeated ? s.after_call + 1 : -1;
}

// Gives the time to send signal `index`, where G_MAXINT64 means that no timer helps and only a
// call or a delayed answer can release it. The signal it follows must already have its entry in
// sent_us_.
gint64 Replayer::due_us(size_t index, gint64 now) const {
  const RecordedSignal &s = rec_.signals[index];
  gint64 due = now;
  if (s.after_signal >= 0)
    due = sent_us_[s.after_signal] + scaled(s.t_us - rec_.signals[s.after_signal].t_us);
  else if (s.after_call < 0)
    return start_us_ + scaled(s.t_us - rec_.service_start_us);
  int wait_for = std::max(s.after_call, crossed_call(s));
  if (latest_taken_ >= wait_for) {
    // Answered after its latency, the call's answer goes first, as
    // recorded: the answer advances the replay when it is sent.
    if (wait_for >= 0 && taken_[wait_for] && !answered_[wait_for]) return G_MAXINT64;
    return due;
  }
  // That call has not come (yet): a bounded grace after the time the
  // signal would be due from the last call that did come.
  if (latest_taken_ < 0) {
    if (first_call_us_ < 0) return G_MAXINT64;  // the head unit has not started
    return first_call_us_ + scaled(s.t_us - first_call_recorded_us_) + kFallbackUs;
  }
  return std::max(
      due, made_us_[latest_taken_] + scaled(s.t_us - rec_.calls[latest_taken_].t_us) + kFallbackUs);
}

void Replayer::advance() {
  // A zero start_us_ means start() has not run, so earlier calls are answered but release no
  // signals.
  if (finished_ || start_us_ == 0) return;
  // The pending timer was set from an older state; a call since then may have changed the due
  // time, so it is worked out again.
  if (timer_ != 0) {
    g_source_remove(timer_);
    timer_ = 0;
  }
  while (sent_us_.size() < rec_.signals.size()) {
    gint64 now = g_get_monotonic_time();
    gint64 due = due_us(sent_us_.size(), now);
    if (due == G_MAXINT64) return;  // the next call will advance
    if (due > now) {
      arm(timer_, due, on_timer);
      return;
    }
    const RecordedSignal &s = rec_.signals[sent_us_.size()];
    service_.emit(s.signal, s.args);
    // Stores the real sending time rather than the due time, so a delay shifts the signals that
    // are spaced from this one.
    sent_us_.push_back(now);
  }
}

gboolean Replayer::on_timer(gpointer self) {
  auto *r = static_cast<Replayer *>(self);
  // Returning G_SOURCE_REMOVE drops the source, so the id is cleared first; otherwise advance()
  // would remove it a second time.
  r->timer_ = 0;
  r->advance();
  return G_SOURCE_REMOVE;
}

gboolean Replayer::on_deadline(gpointer self) {
  auto *r = static_cast<Replayer *>(self);
  r->deadline_ = 0;
  std::fprintf(stderr, "qxcore-sim: replay: the recording's time is over\n");
  r->finish();
  return G_SOURCE_REMOVE;
}

// GLib also calls this when the name has no owner at the moment the watch begins, so a head unit
// that left at once still ends the replay.
void Replayer::on_vanished(GDBusConnection *, const gchar *name, gpointer self) {
  std::fprintf(stderr, "qxcore-sim: replay: the head unit (%s) left the bus\n", name);
  static_cast<Replayer *>(self)->finish();
}

void Replayer::finish() {
  if (finished_) return;
  // Set before done_ runs, so that a second cause of ending, such as the deadline after the
  // departure, does nothing.
  finished_ = true;
  if (done_) done_();
}

std::vector<Replayer::Divergence> Replayer::all_divergences() const {
  // Works on a copy, so repeated reports do not pile up the not-made entries.
  std::vector<Divergence> all = divergences_;
  for (size_t i = 0; i < rec_.calls.size(); ++i) {
    if (taken_[i]) continue;
    const RecordedCall &c = rec_.calls[i];
    const GDBusMethodInfo *info = method_info(c.method);
    all.push_back({Divergence::Kind::NotMade,
                   info->name,
                   c.ordinal + 1,
                   c.line,
                   {},
                   qxtools::args_text(info, c.args)});
  }
  return all;
}

size_t Replayer::report(FILE *out) {
  qxtools::ReplayReport r;
  r.tool = "qxcore-sim";
  r.divergences = all_divergences();
  r.notes = rec_.notes;
  // calls_made_ includes calls that matched nothing, so it can exceed the number recorded.
  r.counts = {{"calls_recorded", rec_.calls.size()},
              {"calls_made", calls_made_},
              {"signals_recorded", rec_.signals.size()},
              {"signals_sent", sent_us_.size()}};
  r.summary = std::to_string(rec_.calls.size()) + " recorded calls, " +
              std::to_string(calls_made_) + " made; " + std::to_string(sent_us_.size()) + " of " +
              std::to_string(rec_.signals.size()) + " signals sent";
  r.write(out, rec_.calls, options_.report_json, options_.report_junit);
  return r.divergences.size();
}

}  // namespace qxsim
