// qxcore-sim --replay: plays the service's side of a recording against a
// head unit and compares the calls it makes with the recorded ones.
//
// Calls are answered with the recorded answer of the recorded call they
// stand for: the next recorded call of the same method with the same
// arguments (looking a few calls ahead), else the next one of that method
// (its arguments differ), else the service's default (a call the recording
// does not have).
//
// Signals go out in the recorded order, each at the same point of the head
// unit's own sequence as in the recording. One that followed calls is sent
// once the head unit has made the last of them (matched as above), or a
// later recorded one (then it skipped the others), right after its answer:
// a head unit that runs on its own clock (a tick every so often) sees it
// before its next tick, as it did in the recording, however fast or slow
// it runs now. A signal recorded nearer to the call after it than to the
// call before it, where that call repeats a request the head unit had made
// twice or more before (such as the first call of its next tick), crossed
// that call on the bus: the head unit made the call before it saw the
// signal, so the signal waits for it too. One that followed another signal
// keeps the recorded interval after that signal; one before any call keeps
// its time after the service's start. Times and intervals are divided by --speed. When a call
// that a signal waits for does not come, the signal goes kFallbackUs after
// the time it would be due from the last call that came (or from the head
// unit's first call).
//
// The replay ends when the head unit that made the first call leaves the
// bus, or the recording's length (scaled) plus kGraceUs after the head
// unit's first call (or after the start, while no call came).
#pragma once

#include <gio/gio.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "json.h"
#include "recording.h"
#include "replay-report.h"
#include "sim-service.h"

namespace qxsim {

using qxtools::FieldDiff;
using qxtools::RecordedCall;
using qxtools::RecordedSignal;
using qxtools::Recording;

class Replayer {
 public:
  struct Options {
    double speed = 1.0;
    std::vector<std::string> ignore;  // argument names left out of the comparison
    bool latency = false;             // answer each call after its recorded latency
    bool order = false;               // signals sent on the other side of a call diverge
    std::string report_json;          // files the report also goes to, when set
    std::string report_junit;
  };
  using Divergence = qxtools::Divergence;
  static constexpr gint64 kFallbackUs = 3 * G_USEC_PER_SEC;
  static constexpr gint64 kGraceUs = 10 * G_USEC_PER_SEC;
  static constexpr size_t kLookAhead = 8;

  // `done` is called once when the replay has ended.
  Replayer(Recording recording, SimService &service, GDBusConnection *connection, Options options,
           std::function<void()> done);
  ~Replayer();
  Replayer(const Replayer &) = delete;
  Replayer &operator=(const Replayer &) = delete;

  void start();
  // Writes the divergence report (and the report files of the options);
  // returns the number of divergences.
  size_t report(FILE *out);

 private:
  void decide(int method, GDBusMethodInvocation *invocation, SimService::Answer &answer);
  int match(int method, GVariant *made);
  std::vector<Divergence> all_divergences() const;
  void advance();
  gint64 due_us(size_t index, gint64 now) const;
  // The recorded call that signal `s` crossed on the bus, or -1.
  int crossed_call(const RecordedSignal &s) const;
  gint64 scaled(gint64 us) const { return static_cast<gint64>(us / options_.speed); }
  void arm(guint &source, gint64 at_us, GSourceFunc function);
  void finish();
  static gboolean on_timer(gpointer self);
  static gboolean on_deadline(gpointer self);
  static void on_vanished(GDBusConnection *, const gchar *, gpointer self);

  Recording rec_;
  SimService &service_;
  GDBusConnection *connection_;
  Options options_;
  std::function<void()> done_;

  std::vector<std::vector<size_t>> by_method_;  // recorded calls of each method, in order
  std::vector<size_t> next_of_method_;          // first not yet taken in by_method_
  std::vector<bool> taken_;                     // per recorded call
  std::vector<gint64> made_us_;                 // per recorded call: when it was taken
  std::vector<bool> answered_;                  // per recorded call: its answer is sent
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for late answers
  int latest_taken_ = -1;  // the last recorded call taken, by index
  std::vector<Divergence> divergences_;
  std::vector<size_t> expected_before_;  // per recorded call: signals recorded before it
  std::vector<gint64> sent_us_;          // per signal sent
  size_t calls_made_ = 0;

  gint64 start_us_ = 0;
  gint64 first_call_us_ = -1;
  gint64 first_call_recorded_us_ = 0;
  guint timer_ = 0;
  guint deadline_ = 0;
  guint watch_ = 0;
  bool finished_ = false;
};

}  // namespace qxsim
