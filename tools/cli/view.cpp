/*
 * Turns a recording into one HTML page in two passes over the same file. run_view reads the
 * optional replay report into Marks, then has Page::collect read the recording once to pair
 * answers with their calls and count the rows, and only then opens the output and has Page::write
 * read it again. The second pass emits one row per line, looking up what the first pass stored in
 * answers_ and what the report stored in Marks. The order matters because a call's row shows an
 * answer that comes later in the file, and the header shows the row count. Text from the recording
 * or the report goes through escape on its way into the page.
 */
#include "view.h"

#include <glib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>

#include "json.h"
#include "options.h"
#include "printable-word.h"
#include "record-format.h"
#include "recording.h"
#include "text-escape.h"

namespace qxcli {

namespace {

using qxtools::JsonValue;
using qxtools::LineKind;
using qxtools::RecordingLine;
using Type = JsonValue::Type;

const char kViewSummary[] =
    "Write the recording of qxcore-cli record as one self-contained HTML page (no\n"
    "network access, no external script or font) to FILE or standard output: a\n"
    "sequence diagram with the head units and the service as lanes and time going\n"
    "down, each call with its answer, latency and result, errors and stray\n"
    "answers marked, signals with their arguments, owner changes; details on\n"
    "click. --report marks the calls and fields of a replay's JSON report.";

// Longest text shown in a row, and in its details.
constexpr size_t kSummaryBytes = 160;
// Both limits count bytes of the source text before escaping, so the markup written for a row can
// be longer.
constexpr size_t kDetailBytes = 64 * 1024;

// The page's style or script: files of their own, embedded in the program
// as a GResource.
std::string asset(const char *name) {
  const std::string path = std::string("/com/halvern/qxcore/view/") + name;
  // The lookup hands over a reference to the bytes, which g_autoptr drops on return; the data
  // therefore has to be copied into the returned string.
  g_autoptr(GBytes) bytes =
      g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  if (bytes == nullptr) return {};  // not built in: the page still reads, unstyled
  gsize size = 0;
  const auto *data = static_cast<const char *>(g_bytes_get_data(bytes, &size));
  return std::string(data, size);
}

// Appends `text` as HTML text (or, with `markup` false, as the value of an
// attribute). A character that changes how text is split or shown (Cc, Cf,
// Zl, Zp: controls, bidi overrides and isolates, zero-width characters,
// line separators: the characters a trace line escapes) is never written
// as it is: as text it is a marked box naming its code point, in an
// attribute its bytes as \xHH, as a terminal line shows them.
void escape(std::string &out, std::string_view text, bool markup = true) {
  // Works piece by piece: next_piece says how many bytes belong together and whether they may be
  // shown, and s moves on by that length in both branches.
  const std::string copy(text);  // NUL-terminated, as the look-ahead needs
  const auto *s = reinterpret_cast<const unsigned char *>(copy.c_str());
  const auto *end = s + copy.size();
  while (s < end) {
    const qxtext::Piece piece = qxtext::next_piece(s);
    if (piece.kind == qxtext::Piece::kEscapedByte ||
        piece.kind == qxtext::Piece::kEscapedCharacter) {
      if (markup) {
        // A lone escaped byte is named by its own value, an escaped character by its decoded code
        // point. Byte 0x1B, for instance, gives a box reading U+001B.
        gunichar c = piece.kind == qxtext::Piece::kEscapedByte
                         ? *s
                         : g_utf8_get_char(reinterpret_cast<const char *>(s));
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", c);
        out += std::string("<span class=\"ctl\" title=\"") + name + "\">" + name + "</span>";
      } else {
        out += qxtools::printable_text(
            std::string_view(reinterpret_cast<const char *>(s), piece.length));
      }
      s += piece.length;
      continue;
    }
    for (size_t i = 0; i < piece.length; ++i) {
      // Comparing single bytes is enough even inside a multibyte character, since its UTF-8 bytes
      // are all 0x80 or above and cannot equal one of these ASCII characters. Both quote signs are
      // replaced so that the result also fits inside a quoted attribute.
      switch (char c = static_cast<char>(s[i])) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
      }
    }
    s += piece.length;
  }
}

// `text` cut to at most `limit` bytes at a character boundary.
std::string_view cut(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  // Steps back while the first byte left out is a continuation byte (10xxxxxx). With limit 160 and
  // a three-byte character at bytes 159 to 161, byte 160 is a continuation, so end becomes 159 and
  // the whole character is dropped.
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// Finds a member by linear search; with duplicate keys the first one wins. The pointer leads into
// `o` and lives only as long as it does. A value that is no object gives nullptr like a missing
// key, so lookups can be chained without checking types first.
const JsonValue *get(const JsonValue &o, const char *key) {
  if (o.type != Type::Object) return nullptr;
  for (const auto &m : o.object)
    if (m.key == key) return &m.value;
  return nullptr;
}

// A missing member, one of another type and an empty string all come back as the empty string.
std::string text_of(const JsonValue &o, const char *key) {
  const JsonValue *v = get(o, key);
  return v != nullptr && v->type == Type::String ? v->string : std::string();
}

// An integer too large for int64_t counts as missing too, because the parser keeps no value for
// it. The default of -1 cannot be mistaken for a line number in the lookups below.
int64_t int_of(const JsonValue &o, const char *key, int64_t otherwise = -1) {
  const JsonValue *v = get(o, key);
  return v != nullptr && v->type == Type::Integer && !v->integer_overflow ? v->integer : otherwise;
}

// Short, lossy form for people, not JSON: {"a":1,"b":[2,3]} becomes a=1 b=[2,3]. Numbers whose
// value is not held as an integer show as "?".
std::string compact(const JsonValue &v) {
  std::string out;
  switch (v.type) {
    case Type::Null: return "null";
    case Type::Bool: return v.boolean ? "true" : "false";
    case Type::Integer: return v.integer_overflow ? "?" : std::to_string(v.integer);
    case Type::Fraction: return "?";
    case Type::String: qxtools::json_append_string(out, v.string); return out;
    case Type::Array:
      out = "[";
      // The size is checked between elements, so the text may run past kSummaryBytes by the last
      // one added, and elements after that are left out without a sign. Callers that need a hard
      // limit apply cut.
      for (size_t i = 0; i < v.array.size() && out.size() < kSummaryBytes; ++i)
        out += (i > 0 ? "," : "") + compact(v.array[i]);
      return out + "]";
    case Type::Object:
      for (size_t i = 0; i < v.object.size() && out.size() < kSummaryBytes; ++i)
        out += (i > 0 ? " " : "") + v.object[i].key + "=" + compact(v.object[i].value);
      return out;
  }
  return out;
}

// The arguments of a row: by name, a phone status as its entries.
std::string summary(const JsonValue &line) {
  // Falls back to args_raw when the line has no args, and to an empty text when it has neither.
  const JsonValue *args = get(line, "args");
  if (args == nullptr) args = get(line, "args_raw");
  if (args == nullptr) return {};
  const JsonValue *status = get(*args, "status");
  const JsonValue *entries = status != nullptr ? get(*status, "entries") : nullptr;
  if (entries != nullptr && entries->type == Type::Array) {
    const JsonValue *header = get(*status, "header_value");
    // For a header_value of 3 and the entries {"a":1} and {"a":2} this gives "signal 3, 2 entries;
    // a=1; a=2". The count is that of the whole array, even when the loop below stops early.
    std::string out = "signal " + (header != nullptr ? compact(*header) : std::string("?")) + ", " +
                      std::to_string(entries->array.size()) + " entries";
    for (const JsonValue &e : entries->array) {
      if (out.size() > kSummaryBytes) break;
      out += "; " + compact(e);
    }
    return out;
  }
  return compact(*args);
}

// What the first pass keeps of an answer. `result` holds the error text when `error` is set and
// the summary of the arguments otherwise; the latency is in microseconds.
struct Answer {
  int64_t latency_us = -1;
  std::string result;
  bool error = false;
};

// The divergences of a replay report, sorted by where the page can show them: by_line is keyed by
// the line number in the recording, and loose ones go above the diagram.
struct Marks {
  std::map<int64_t, std::vector<std::string>> by_line;  // divergence texts
  std::vector<std::string> loose;                       // of no recorded line
};

bool read_report(const std::string &path, Marks &marks, std::string &error) {
  g_autofree gchar *text = nullptr;
  gsize size = 0;
  g_autoptr(GError) e = nullptr;
  if (!g_file_get_contents(path.c_str(), &text, &size, &e)) {
    error = e->message;
    return false;
  }
  JsonValue doc;
  std::string problem;
  const JsonValue *list = nullptr;
  // The order of the conditions matters: `doc` is searched only after parsing succeeded, and
  // `list` is dereferenced only once it was found.
  if (!qxtools::json_parse(std::string_view(text, size), doc, problem) ||
      (list = get(doc, "divergences")) == nullptr || list->type != Type::Array) {
    error = path + ": not a replay report (" + problem + ")";
    return false;
  }
  for (const JsonValue &d : list->array) {
    std::string t = text_of(d, "text");
    // A divergence without a usable line number gets 0 and so ends up in `loose` instead of being
    // dropped.
    int64_t line = int_of(d, "line", 0);
    if (line > 0)
      marks.by_line[line].push_back(t);
    else
      marks.loose.push_back(t);
  }
  return true;
}

// Reads the lines of the recording, calling `each` with each of them.
bool each_line(const std::string &path, std::string &error,
               const std::function<void(const RecordingLine &)> &each) {
  // The callback returns false at the first faulty line, after setting `error`; the checks after
  // the read replace that message only when the file could not be opened or read.
  qxtools::LinesRead read = qxtools::read_recording_lines(path.c_str(), [&](RecordingLine &line) {
    if (line.fault != RecordingLine::Fault::None) {
      // A line that is no JSON object as before; one that breaks the rules
      // of a recording in the words of every reader.
      error = path + ": line " + std::to_string(line.number) + ": " +
              (line.fault == RecordingLine::Fault::Invalid && line.doc.type == Type::Object
                   ? line.problem
                   : std::string("not a JSON object"));
      return false;
    }
    each(line);
    return true;
  });
  if (read.end == qxtools::LinesRead::End::CannotOpen)
    error = path + ": " + g_strerror(read.os_error);
  else if (read.end == qxtools::LinesRead::End::CannotRead)
    error = path + ": cannot read it";
  return read.end == qxtools::LinesRead::End::Done;
}

// The "member" of a line, empty when it has none.
const std::string &or_empty(const std::string *text) {
  // The function returns a reference, so the empty string must outlive the call; a local or
  // temporary one would leave it dangling.
  static const std::string kEmpty;
  return text != nullptr ? *text : kEmpty;
}

// Microseconds as seconds with all six decimals: 1234567 becomes 1.234567.
std::string seconds(int64_t us) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", us / 1e6);
  return buf;
}

// Microseconds as milliseconds with two decimals: 2500 becomes "2.50 ms".
std::string millis(int64_t us) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f ms", us / 1e3);
  return buf;
}

// The page, written as the recording is read a second time.
class Page {
 public:
  // Path and marks are kept as references, so both must outlive the page; run_view holds them as
  // locals declared before it. collect has to run before write.
  Page(const std::string &path, const Marks &marks, bool with_report)
      : path_(path), marks_(marks), with_report_(with_report) {}

  // First pass: the answers of the calls, so that a call's row shows its
  // result and latency.
  bool collect(std::string &error) {
    std::map<int64_t, int64_t> call_time;
    return each_line(path_, error, [&](const RecordingLine &line) {
      const JsonValue &doc = line.doc;
      int64_t number = line.number;
      ++rows_;
      if (line.kind == LineKind::kCall) call_time[number] = line.t_us;
      int64_t of = int_of(doc, "call_line");
      if ((line.kind == LineKind::kReply || line.kind == LineKind::kError) &&
          call_time.count(of) != 0) {
        // Stored under the line of the call, not of the answer. A second answer naming the same
        // call overwrites the first.
        Answer &a = answers_[of];
        a.latency_us = line.t_us - call_time[of];
        a.error = line.kind == LineKind::kError;
        a.result = a.error ? text_of(doc, "error") : summary(doc);
      }
    });
  }

  // Second pass: the page to `out`; false with `error` when the recording
  // cannot be read or the page not written.
  bool write(FILE *out, std::string &error) {
    out_ = out;
    put(header());
    // A read that fails halfway still gets the closing markup below, but write returns false with
    // the reader's error.
    bool ok = each_line(path_, error, [&](const RecordingLine &line) { put(row(line)); });
    put("</div><script>" + asset("view.js") + "</script></body></html>\n");
    // Set only when reading went well, so that a message from each_line is not replaced.
    if (ok && !written_) error = "cannot write the page";
    return ok && written_;
  }

 private:
  void put(const std::string &text) {
    // Once a write falls short, written_ stays false and the && skips later writes, so a failure
    // in the middle is still known at the end.
    written_ = written_ && std::fwrite(text.data(), 1, text.size(), out_) == text.size();
  }

  std::string header() const {
    g_autofree gchar *base = g_path_get_basename(path_.c_str());
    // The policy blocks loading from anywhere; inline style and script must stay allowed because
    // the page carries both within itself.
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "style-src 'unsafe-inline'; script-src 'unsafe-inline'\"><title>";
    // Attribute mode, because a title holds plain text: a span for a control character would be
    // shown as literal tags there, while character references are still decoded.
    escape(html, std::string("qxcore session ") + base, false);
    html += "</title><style>";
    // Inserted without escape, since style and script elements do not decode character references.
    html += asset("view.css");
    html += "</style></head><body><header><h1>";
    escape(html, base);
    html += "</h1><div class=\"legend\"><span>" + std::to_string(rows_) +
            " messages</span><span style=\"color:#2a6fdb\">&#9654; call</span>"
            "<span style=\"color:#3b8f4a\">&#9664; answer</span><span style=\"color:#8a5bd6\">"
            "&#9664; signal</span><span style=\"color:#c62828\">error</span><span "
            "style=\"color:#b36b00\">stray answer</span>";
    // The count appears whenever a report was given, even if it is 0, which tells a replay without
    // divergences from a page made without a report. Two loose ones and three on one line make 5.
    if (with_report_) {
      size_t divergences = marks_.loose.size();
      for (const auto &line : marks_.by_line) divergences += line.second.size();
      html +=
          "<span style=\"color:#b71c1c\">" + std::to_string(divergences) + " divergences</span>";
    }
    html += "</div></header>";
    if (!marks_.loose.empty()) {
      html += "<div id=\"loose\">";
      for (const std::string &t : marks_.loose) {
        html += "<div class=\"divergence-loose\">";
        escape(html, t);
        html += "</div>";
      }
      html += "</div>";
    }
    return html +
           "<div class=\"lanes\"><div>time (s)</div><div class=\"hu\">head unit</div><div></div>"
           "<div class=\"svc\">service</div></div><div id=\"diagram\">\n";
  }

  // What the arrow of a row says.
  static std::string label(LineKind kind, const std::string &member, const JsonValue &doc) {
    // Returns plain text; row cuts and escapes it. Answers of the four kinds at the end leave the
    // switch and share the code below.
    switch (kind) {
      case LineKind::kOwnerChange: {
        // An empty new_owner means that the name lost its owner.
        std::string owner = text_of(doc, "new_owner");
        return text_of(doc, "name") + (owner.empty() ? " left the bus" : " now owned by " + owner);
      }
      case LineKind::kOmitted: return "a message too large for a recording line";
      case LineKind::kCall:
      case LineKind::kSignal: return member + "(" + summary(doc) + ")";
      case LineKind::kReply:
      case LineKind::kError:
      case LineKind::kStrayReply:
      case LineKind::kStrayError: break;
    }
    std::string from = is_stray(kind) ? std::string(line_kind_text(kind)) + " from " +
                                            text_of(doc, "sender") + " to "
                                      : "";
    if (is_error(kind))
      return from + member + " failed: " + text_of(doc, "error") + " " + text_of(doc, "message");
    return from + member + " returned " + summary(doc);
  }

  // Builds the row of one line: its lane and classes, the matched answer, the arrow text, the
  // divergences and the hidden details.
  std::string row(const RecordingLine &line) {
    const JsonValue &doc = line.doc;
    int64_t number = line.number;
    const LineKind kind = line.kind;
    const std::string &member = or_empty(line.member);
    const bool call = kind == LineKind::kCall, signal = kind == LineKind::kSignal;
    const char *lane = call ? "to-service" : is_answer(kind) || signal ? "to-headunit" : "note";
    std::string classes = "msg " + std::string(lane);
    if (signal) classes += " signal";
    if (is_error(kind)) classes += " error";
    if (is_stray(kind)) classes += " stray";
    auto mark = marks_.by_line.find(number);
    if (mark != marks_.by_line.end()) classes += " diverged";
    const Answer *a = nullptr;
    // The line number of the call this row belongs to: a call's own, an answer's call_line. Other
    // kinds get -1, which is no key of answers_. Strays are excluded below even when they name a
    // call that was answered.
    int64_t of = call ? number : is_answer(kind) ? int_of(doc, "call_line") : -1;
    if (auto it = answers_.find(of); it != answers_.end() && (call || !is_stray(kind)))
      a = &it->second;

    std::string html = "<div class=\"" + classes + "\" data-line=\"" + std::to_string(number) +
                       "\" data-kind=\"" + line_kind_text(kind) + "\" data-lane=\"" +
                       std::string(lane) + "\" data-member=\"";
    escape(html, member, false);
    html += "\"";
    if (a != nullptr) html += " data-latency-us=\"" + std::to_string(a->latency_us) + "\"";
    html += "><span class=\"t\">" + seconds(line.t_us) + "</span><span class=\"who\">";
    // The left column is the head unit's side: the sender of a call, the destination of other
    // lines. The right column further down names the sender of lines that are not calls.
    escape(html, call ? text_of(doc, "sender") : text_of(doc, "destination"));
    html += "</span><span class=\"arrow\">";
    // Cut before escaping; the other way round, the cut could split a character reference or a
    // tag.
    escape(html, cut(label(kind, member, doc), kSummaryBytes * 2));
    // Only the call's row repeats the result, as the answer's own label already tells it; the
    // latency stands on both rows.
    if (a != nullptr && call) {
      html += "<span class=\"res\">";
      // Cut to 40 bytes before the arrow is added, so the prefix does not count. An error text is
      // shown whole.
      escape(html, a->error ? a->result : "→ " + std::string(cut(a->result, 40)));
      html += "</span>";
    }
    if (a != nullptr) html += "<span class=\"lat\">" + millis(a->latency_us) + "</span>";
    html += "</span><span class=\"who\">";
    escape(html, call ? "" : text_of(doc, "sender"));
    html += "</span>";
    if (mark != marks_.by_line.end())
      for (const std::string &d : mark->second) {
        html += "<span class=\"divergence\">";
        escape(html, d);
        html += "</span>";
      }
    // The line as the file has it, unless it held a secret in plain text:
    // then as read, the secret replaced by its length.
    std::string redacted;
    // Written anew from the parsed values, so spacing can differ from the file and an integer
    // outside int64_t appears as null.
    if (line.redacted) qxtools::json_append_value(redacted, doc);
    // May point into `redacted`, which therefore has to live until the details are written.
    std::string_view text = line.redacted ? std::string_view(redacted) : line.text;
    html += "<pre class=\"details\" hidden>line " + std::to_string(number) + ": ";
    escape(html, cut(text, kDetailBytes));
    // Gives the full length when the text was cut: a line of 70000 bytes shows at most its first
    // 65536, followed by "...(70000 bytes)".
    if (text.size() > kDetailBytes) html += " ...(" + std::to_string(text.size()) + " bytes)";
    return html + "</pre></div>\n";
  }

  const std::string &path_;
  const Marks &marks_;
  bool with_report_;
  // Counted by collect and read by header, which would show 0 without the first pass.
  size_t rows_ = 0;
  std::map<int64_t, Answer> answers_;
  FILE *out_ = nullptr;
  bool written_ = true;
};

// Returns the status it is given, so that callers can report and leave in one statement. The
// message may contain file names, hence printable_text before it reaches the terminal.
int fail(const std::string &what, int status) {
  std::fprintf(stderr, "qxcore-cli: view: %s\n", qxtools::printable_text(what).c_str());
  return status;
}

}  // namespace

int run_view(const std::vector<std::string> &arguments) {
  // A copy, because options.parse takes the list to work on and the caller's is const; what
  // remains in it afterwards is treated as the positional arguments.
  std::vector<std::string> args = arguments;
  g_autofree gchar *report_option = nullptr, *output_option = nullptr;
  const GOptionEntry entries[] = {
      {"report", 0, 0, G_OPTION_ARG_FILENAME, &report_option,
       "Mark the divergences of this JSON report of a replay", "REPORT.json"},
      {"output", 0, 0, G_OPTION_ARG_FILENAME, &output_option,
       "Write the page to FILE instead of standard output", "FILE"},
      {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr}};
  CommandOptions options("view", "RECORDING", kViewSummary);
  options.add(entries);
  if (!options.parse(args)) return kExitUsage;
  if (args.empty()) return options.usage_error("expected the RECORDING");
  if (args.size() > 1) return options.usage_error("unexpected argument \"" + args[1] + "\"");
  const std::string path = args[0];
  // A missing option and an empty value are the same from here on: no report, or standard output.
  const std::string report = report_option != nullptr ? report_option : "";
  const std::string output = output_option != nullptr ? output_option : "";
  std::string error;
  Marks marks;
  if (!report.empty() && !read_report(report, marks, error)) return fail(error, 1);
  Page page(path, marks, !report.empty());
  // Runs before the output is opened with "w", which empties an existing file: a recording that
  // cannot be read leaves that file as it was.
  if (!page.collect(error)) return fail(error, 1);
  FILE *out = output.empty() ? stdout : std::fopen(output.c_str(), "w");
  if (out == nullptr) return fail("cannot write " + output + ": " + std::strerror(errno), 1);
  bool ok = page.write(out, error);
  // fclose writes out what is still buffered, so a full disk may show only here. The file is
  // closed after a failed write too, but the earlier message is then kept. Standard output is not
  // closed.
  if (out != stdout && std::fclose(out) != 0 && ok) {
    error = "cannot write " + output;
    ok = false;
  }
  return ok ? 0 : fail(error, 1);
}

}  // namespace qxcli
