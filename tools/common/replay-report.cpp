/*
 * Puts the divergences collected by a replay into three forms: lines for a terminal, a JSON object
 * and JUnit XML. Divergence::text() words one divergence, and all three forms carry that same
 * sentence, each with its own escaping. ReplayReport::write() prints the lines first and then
 * builds json() and junit() for the paths it was given. These methods only read the report, so it
 * has to be filled in before. junit() also takes the recorded calls, since a call without a
 * divergence gets a test case too.
 */
#include "replay-report.h"

#include <string_view>
#include <unordered_map>

#include "json.h"
#include "printable-word.h"
#include "qxcore-dbus.h"

namespace qxtools {

// The sentence is left unescaped, and the callers escape it for their own output. An ordinal or
// line of 0 means none and is left out of `where`.
std::string Divergence::text() const {
  std::string where = member;
  if (ordinal > 0) where += " #" + std::to_string(ordinal);
  if (line > 0) where += " (recording line " + std::to_string(line) + ")";
  switch (kind) {
    case Kind::Arguments: {
      std::string t = "arguments differ: " + where + ": ";
      for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) t += "; ";
        t += fields[i].name + " recorded " + fields[i].recorded + ", made " + fields[i].made;
      }
      return t;
    }
    case Kind::NotRecorded: return "call not in the recording: " + member + " " + detail;
    // The line goes after the arguments here and is printed without a check for 0, so this kind
    // needs a real recording line.
    case Kind::NotMade:
      return "recorded call not made: " + member + " " + detail + " (recording line " +
             std::to_string(line) + ")";
    case Kind::Order: return "order: " + where + ": " + detail;
    case Kind::Answer: {
      std::string t = "answer differs: " + where + ": ";
      for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) t += "; ";
        t += fields[i].name + " recorded " + fields[i].recorded + ", made " + fields[i].made;
      }
      return t;
    }
    case Kind::SignalMissing: return "recorded signal not received: " + where + " " + detail;
    case Kind::SignalExtra: return "signal not in the recording: " + member + " " + detail;
  }
  return {};
}

namespace {

// These words are the "kind" in the JSON and the failure "type" in the XML, so programs reading
// the reports may depend on them. A new enumerator needs a case here and in text(), or both give
// an empty string.
const char *kind_name(Divergence::Kind kind) {
  using Kind = Divergence::Kind;
  switch (kind) {
    case Kind::Arguments: return "arguments";
    case Kind::NotRecorded: return "not recorded";
    case Kind::NotMade: return "not made";
    case Kind::Order: return "order";
    case Kind::Answer: return "answer";
    case Kind::SignalMissing: return "signal missing";
    case Kind::SignalExtra: return "signal not recorded";
  }
  return "";
}

// Escapes for a double-quoted attribute value, the only place where junit() puts such text, so an
// apostrophe can stay as it is.
void append_xml(std::string &out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      // The cast to unsigned char matters where char is signed: a UTF-8 byte such as 0xC3 would be
      // negative, hence below 0x20, and would be escaped instead of copied.
      default:
        // XML 1.0 has no control characters but these three.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
          // Room for four characters and the closing NUL: the byte 0x1b becomes the text \x1b.
          char hex[5];
          g_snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
          out += hex;
        } else
          out += c;
    }
  }
}

}  // namespace

std::string ReplayReport::json() const {
  const std::vector<Divergence> &all = divergences;
  std::string out = "{";
  // Each count ends with a comma unconditionally, because "notes" follows even when it is an empty
  // array.
  for (const auto &[name, value] : counts) {
    json_append_string(out, name);
    out += ':' + std::to_string(value) + ',';
  }
  out += "\"notes\":[";
  for (size_t i = 0; i < notes.size(); ++i) {
    if (i > 0) out += ',';
    json_append_string(out, notes[i]);
  }
  out += "],\"divergences\":[";
  for (size_t i = 0; i < all.size(); ++i) {
    const Divergence &d = all[i];
    if (i > 0) out += ',';
    out += "{\"kind\":";
    json_append_string(out, kind_name(d.kind));
    out += ",\"member\":";
    json_append_string(out, d.member);
    if (d.ordinal > 0) out += ",\"ordinal\":" + std::to_string(d.ordinal);
    if (d.line > 0) out += ",\"line\":" + std::to_string(d.line);
    if (!d.fields.empty()) {
      // The values are JSON text already.
      out += ",\"fields\":[";
      // They are still written as strings, so a recorded 84 comes out as "84": a long value may
      // have been cut and would not parse if embedded as it is.
      for (size_t f = 0; f < d.fields.size(); ++f) {
        if (f > 0) out += ',';
        out += "{\"name\":";
        json_append_string(out, d.fields[f].name);
        out += ",\"recorded\":";
        json_append_string(out, d.fields[f].recorded);
        out += ",\"made\":";
        json_append_string(out, d.fields[f].made);
        out += '}';
      }
      out += ']';
    }
    out += ",\"text\":";
    json_append_string(out, d.text());
    out += '}';
  }
  return out + "]}\n";
}

std::string ReplayReport::junit(const std::vector<RecordedCall> &calls) const {
  const std::vector<Divergence> &all = divergences;
  // A test case per recorded call (failed by its divergences) and one per
  // divergence that belongs to no recorded call.
  std::vector<std::vector<const Divergence *>> of_line(calls.size());
  std::vector<const Divergence *> loose;
  std::unordered_map<unsigned, size_t> call_of_line;
  for (size_t i = 0; i < calls.size(); ++i) call_of_line[calls[i].line] = i;
  for (const Divergence &d : all) {
    auto it = d.line > 0 ? call_of_line.find(d.line) : call_of_line.end();
    if (it != call_of_line.end())
      of_line[it->second].push_back(&d);
    else
      loose.push_back(&d);
  }
  // Counts failed cases, not divergences: 10 calls, one of them with two divergences, plus one
  // loose divergence give 11 tests and 2 failures.
  size_t failures = 0;
  for (const auto &l : of_line) failures += !l.empty();
  failures += loose.size();
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites>\n";
  out += "<testsuite name=\"" + std::string(tool) + " replay\" tests=\"" +
         std::to_string(calls.size() + loose.size()) + "\" failures=\"" + std::to_string(failures) +
         "\">\n";
  auto testcase = [&](const std::string &name, const std::vector<const Divergence *> &ds) {
    out += "  <testcase classname=\"replay\" name=\"";
    append_xml(out, name);
    // An empty `ds` closes the element at once; the end tag below is written on the opposite
    // condition, and the two must stay in step.
    out += ds.empty() ? "\"/>\n" : "\">\n";
    for (const Divergence *d : ds) {
      out += "    <failure type=\"";
      append_xml(out, kind_name(d->kind));
      out += "\" message=\"";
      append_xml(out, d->text());
      out += "\"/>\n";
    }
    if (!ds.empty()) out += "  </testcase>\n";
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    const RecordedCall &c = calls[i];
    // A RecordedCall's ordinal counts from 0 and a Divergence's from 1, so the + 1 makes this name
    // agree with the #N in the messages. `method` indexes the array directly and must not be -1.
    testcase(std::string(qxcore_dbus_interface_info()->methods[c.method]->name) + " #" +
                 std::to_string(c.ordinal + 1) + " (line " + std::to_string(c.line) + ")",
             of_line[i]);
  }
  for (const Divergence *d : loose) testcase(d->member + " (not recorded)", {d});
  return out + "</testsuite>\n</testsuites>\n";
}

void ReplayReport::write(FILE *out, const std::vector<RecordedCall> &calls,
                         const std::string &json_path, const std::string &junit_path) const {
  // The texts come from the recording and the other side of the bus: a
  // terminal sees them by the trace lines' rule.
  for (const std::string &note : notes)
    std::fprintf(out, "%s: replay: note: %s\n", tool, printable_text(note).c_str());
  for (const Divergence &d : divergences)
    std::fprintf(out, "%s: replay: divergence: %s\n", tool, printable_text(d.text()).c_str());
  if (divergences.empty())
    std::fprintf(out, "%s: replay: no divergence (%s)\n", tool, printable_text(summary).c_str());
  else
    std::fprintf(out, "%s: replay: %zu divergence%s (%s)\n", tool, divergences.size(),
                 divergences.size() == 1 ? "" : "s", printable_text(summary).c_str());
  // Flushed before the files are written, so an error about them on stderr comes after the report
  // lines even when `out` is buffered.
  std::fflush(out);
  // Each form is built only when asked for: a long replay's JUnit XML
  // alone takes more than its recording's calls.
  auto write_file = [&](const std::string &path, auto build) {
    if (path.empty()) return;
    const std::string text = build();
    // g_file_set_contents replaces the file by a rename, so a failed write leaves no half-written
    // report. The failure is only printed: the other file is still tried.
    g_autoptr(GError) error = nullptr;
    if (!g_file_set_contents(path.c_str(), text.data(), text.size(), &error))
      std::fprintf(stderr, "%s: replay: cannot write the report: %s\n", tool, error->message);
  };
  write_file(json_path, [&] { return json(); });
  write_file(junit_path, [&] { return junit(calls); });
}

}  // namespace qxtools
