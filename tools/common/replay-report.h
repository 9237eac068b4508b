// The divergence report of a replay, as qxcore-sim --replay (the service's
// side) and qxcore-cli replay (the head unit's side) write it: report lines
// on standard error, and optionally JSON and JUnit XML files for CI.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "recording.h"

namespace qxtools {

// One way a replay differs from the recording.
struct Divergence {
  enum class Kind {
    Arguments,      // a call made with other arguments
    NotRecorded,    // a call made that the recording does not have
    NotMade,        // a recorded call not made
    Order,          // a signal on the other side of a call
    Answer,         // a call answered otherwise
    SignalMissing,  // a recorded signal that did not come
    SignalExtra,    // a signal that came and is not in the recording
  };
  Kind kind;
  std::string member;
  unsigned ordinal = 0;  // of the recorded call among its method's, from 1; 0 for none
  unsigned line = 0;     // of the recording; 0 for none
  std::vector<FieldDiff> fields;
  std::string detail;  // the arguments, or what the order was

  // The report line after "divergence: ", e.g. "arguments differ:
  // send_key_event #3 (recording line 12): keycode recorded 84, made 217".
  std::string text() const;
};

struct ReplayReport {
  const char *tool = "";  // the prefix of the report lines
  std::vector<Divergence> divergences;
  std::vector<std::string> notes;
  std::vector<std::pair<const char *, size_t>> counts;  // for the JSON form
  std::string summary;                                  // in the last line

  // {"calls_recorded":N,...,"notes":[...],"divergences":[{"kind":...,
  // "member":...,"ordinal":N,"line":N,"fields":[{"name","recorded","made"}],
  // "text":...}]}
  std::string json() const;
  // One test case per recorded call, failed by its divergences, and one
  // failed case per divergence that belongs to none.
  std::string junit(const std::vector<RecordedCall> &calls) const;
  // The report lines to `out`, and the files whose paths are not empty.
  void write(FILE *out, const std::vector<RecordedCall> &calls, const std::string &json_path,
             const std::string &junit_path) const;
};

}  // namespace qxtools
