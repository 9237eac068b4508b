#include "replay.h"

#include <algorithm>

#include "qxcore-dbus.h"
#include "record-format.h"

namespace qxsim {

namespace {

const GDBusMethodInfo *method_info(int method) {
  return qxcore_dbus_interface_info()->methods[method];
}

std::string text_of(const qxtools::JsonValue &v) {
  std::string s;
  json_append_value(s, v);
  return s;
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
  by_method_.resize(methods);
  next_of_method_.assign(methods, 0);
  taken_.assign(rec_.calls.size(), false);
  made_us_.assign(rec_.calls.size(), 0);
  for (size_t i = 0; i < rec_.calls.size(); ++i) by_method_[rec_.calls[i].method].push_back(i);
  if (!rec_.calls.empty()) first_call_recorded_us_ = rec_.calls.front().t_us;
  service_.decide_with([this](int method, GDBusMethodInvocation *invocation,
                              SimService::Answer &answer) { decide(method, invocation, answer); });
  service_.on_call([this] { advance(); });
}

Replayer::~Replayer() {
  service_.decide_with(nullptr);
  service_.on_call(nullptr);
  if (timer_ != 0) g_source_remove(timer_);
  if (deadline_ != 0) g_source_remove(deadline_);
  if (watch_ != 0) g_bus_unwatch_name(watch_);
}

void Replayer::start() {
  start_us_ = g_get_monotonic_time();
  arm(deadline_, start_us_ + scaled(rec_.last_us - rec_.service_start_us) + kGraceUs, on_deadline);
  advance();
}

void Replayer::arm(guint &source, gint64 at_us, GSourceFunc function) {
  if (source != 0) g_source_remove(source);
  gint64 wait_ms = std::max<gint64>(0, (at_us - g_get_monotonic_time() + 999) / 1000);
  source = g_timeout_add(static_cast<guint>(std::min<gint64>(wait_ms, G_MAXUINT)), function, this);
}

void Replayer::decide(int method, GDBusMethodInvocation *invocation, SimService::Answer &answer) {
  if (finished_) return;
  const GDBusMethodInfo *info = method_info(method);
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

  std::string made_text, problem;
  qxtools::JsonValue made;
  qxtools::append_args_json(made_text, info->name, info->in_args,
                            g_dbus_method_invocation_get_parameters(invocation));
  qxtools::json_parse(made_text, made, problem);

  int index = match(method, made);
  if (index < 0) {
    divergences_.push_back(std::string("call not in the recording: ") + info->name + " " +
                           made_text);
    return;  // the service's own answer
  }
  const RecordedCall &c = rec_.calls[index];
  if (!args_equal(c.args, made, options_.ignore))
    divergences_.push_back(std::string("arguments differ: ") + info->name + " (recording line " +
                           std::to_string(c.line) + "): recorded " + text_of(c.args) + ", made " +
                           made_text);
  answer = c.answer;
}

int Replayer::match(int method, const qxtools::JsonValue &made) {
  const std::vector<size_t> &calls = by_method_[method];
  size_t &next = next_of_method_[method];
  if (next >= calls.size()) return -1;
  // The same call a little further on: those before it were not made.
  size_t chosen = next;
  for (size_t k = next; k < calls.size() && k < next + kLookAhead; ++k)
    if (args_equal(rec_.calls[calls[k]].args, made, options_.ignore)) {
      chosen = k;
      break;
    }
  next = chosen + 1;
  size_t index = calls[chosen];
  taken_[index] = true;
  made_us_[index] = g_get_monotonic_time();
  if (latest_taken_ < 0 || index > static_cast<size_t>(latest_taken_))
    latest_taken_ = static_cast<int>(index);
  return static_cast<int>(index);
}

int Replayer::crossed_call(const RecordedSignal &s) const {
  if (s.after_call < 0 || static_cast<size_t>(s.after_call) + 1 >= rec_.calls.size()) return -1;
  const RecordedCall &before = rec_.calls[s.after_call];
  const RecordedCall &after = rec_.calls[s.after_call + 1];
  bool nearer_after = after.t_us - s.t_us < s.t_us - before.t_us;
  bool repeated = after.ordinal >= 2;
  return nearer_after && repeated ? s.after_call + 1 : -1;
}

gint64 Replayer::due_us(size_t index, gint64 now) const {
  const RecordedSignal &s = rec_.signals[index];
  gint64 due = now;
  if (s.after_signal >= 0)
    due = sent_us_[s.after_signal] + scaled(s.t_us - rec_.signals[s.after_signal].t_us);
  else if (s.after_call < 0)
    return start_us_ + scaled(s.t_us - rec_.service_start_us);
  int wait_for = std::max(s.after_call, crossed_call(s));
  if (latest_taken_ >= wait_for) return due;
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
  if (finished_ || start_us_ == 0) return;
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
    sent_us_.push_back(now);
  }
}

gboolean Replayer::on_timer(gpointer self) {
  auto *r = static_cast<Replayer *>(self);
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

void Replayer::on_vanished(GDBusConnection *, const gchar *name, gpointer self) {
  std::fprintf(stderr, "qxcore-sim: replay: the head unit (%s) left the bus\n", name);
  static_cast<Replayer *>(self)->finish();
}

void Replayer::finish() {
  if (finished_) return;
  finished_ = true;
  if (done_) done_();
}

size_t Replayer::report(FILE *out) {
  std::vector<std::string> lines = divergences_;
  for (size_t i = 0; i < rec_.calls.size(); ++i) {
    if (taken_[i]) continue;
    const RecordedCall &c = rec_.calls[i];
    std::string what = std::string(method_info(c.method)->name) + " " + text_of(c.args) +
                       " (recording line " + std::to_string(c.line) + ")";
    lines.push_back("recorded call not made: " + what);
  }
  for (const std::string &note : rec_.notes)
    std::fprintf(out, "qxcore-sim: replay: note: %s\n", note.c_str());
  for (const std::string &l : lines)
    std::fprintf(out, "qxcore-sim: replay: divergence: %s\n", l.c_str());
  std::string summary = std::to_string(rec_.calls.size()) + " recorded calls, " +
                        std::to_string(calls_made_) + " made; " + std::to_string(sent_us_.size()) +
                        " of " + std::to_string(rec_.signals.size()) + " signals sent";
  if (lines.empty())
    std::fprintf(out, "qxcore-sim: replay: no divergence (%s)\n", summary.c_str());
  else
    std::fprintf(out, "qxcore-sim: replay: %zu divergence%s (%s)\n", lines.size(),
                 lines.size() == 1 ? "" : "s", summary.c_str());
  std::fflush(out);
  return lines.size();
}

}  // namespace qxsim
