/*
 * Turns a recording, one JSON object per line, into the calls and signals a replay works from, and
 * compares recorded call arguments with those made later. The readers at the end split a text or a
 * file into lines; each line that is not blank is parsed, checked and given its argument tuple
 * before a handler sees it. For a replay that handler feeds a reader object, which moves the
 * tuples into the Recording, attaches each answer to its earlier call by line number and writes a
 * note for what it leaves out. One RecordingLine serves all lines and is emptied after each, so a
 * handler must take or copy what it wants to keep before it returns.
 */
#include "recording.h"

#include <gio/gio.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "phone-status.h"
#include "qxcore-dbus.h"
#include "record-format.h"

namespace qxtools {

using Type = JsonValue::Type;

// The recording holds one reference to each tuple it took over from a line, and gives it back
// here.
Recording::~Recording() {
  for (RecordedCall &c : calls)
    if (c.args != nullptr) g_variant_unref(c.args);
  for (RecordedSignal &s : signals)
    if (s.args != nullptr) g_variant_unref(s.args);
}

namespace {

// Accepts a value of any type, since a non-object just yields NULL; callers rely on that and look
// up keys before they check the type. When a key occurs twice, the first one counts.
const JsonValue *member(const JsonValue &object, std::string_view key) {
  if (object.type != Type::Object) return nullptr;
  for (const auto &m : object.object)
    if (m.key == key) return &m.value;
  return nullptr;
}

bool is_ignored(const char *key, const std::vector<std::string> &ignore) {
  for (const std::string &i : ignore)
    if (i == key) return true;
  return false;
}

// A value for a report line: long ones cut, with their length.
std::string shown(GVariant *value) {
  constexpr size_t kShown = 200;
  std::string text;
  json_append_variant(text, value);
  if (text.size() <= kShown) return text;
  // Steps back over UTF-8 continuation bytes (10xxxxxx) so that the cut never splits a character.
  // If a three-byte character fills bytes 199 to 201, byte 200 is a continuation and byte 199 the
  // lead, so 199 bytes are kept.
  size_t cut = kShown;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "...(" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

// Walks the declared in-arguments by position, so both tuples must have the types the method
// declares: the child index is not checked against the tuple. An empty result means that no
// argument outside `ignore` differs.
std::vector<FieldDiff> diff_args(const GDBusMethodInfo *method, GVariant *recorded, GVariant *made,
                                 const std::vector<std::string> &ignore) {
  std::vector<FieldDiff> diffs;
  for (gsize i = 0; method->in_args != nullptr && method->in_args[i] != nullptr; ++i) {
    const char *name = method->in_args[i]->name;
    if (is_ignored(name, ignore)) continue;
    g_autoptr(GVariant) r = g_variant_get_child_value(recorded, i);
    g_autoptr(GVariant) m = g_variant_get_child_value(made, i);
    if (qxcore_dbus_arg_is_secret(method->name, name)) {
      // The recording holds the secret's length only; so does the report.
      gsize len = 0;
      // A made secret of 6 bytes becomes "<redacted, 6 bytes>" and is compared with the recorded
      // text as a whole. The quotes are added by hand below because shown() writes the recorded
      // side as a JSON string, with quotes of its own.
      g_variant_get_string(m, &len);
      std::string made_text = "<redacted, " + std::to_string(len) + " bytes>";
      if (made_text != g_variant_get_string(r, nullptr))
        diffs.push_back({name, shown(r), "\"" + made_text + "\""});
      continue;
    }
    if (!g_variant_equal(r, m)) diffs.push_back({name, shown(r), shown(m)});
  }
  return diffs;
}

// Long values are cut by shown(), so the result is meant for reading and need not parse as JSON.
std::string args_text(const GDBusMethodInfo *method, GVariant *tuple) {
  std::string out = "{";
  for (gsize i = 0; method->in_args != nullptr && method->in_args[i] != nullptr; ++i) {
    if (i > 0) out += ',';
    json_append_string(out, method->in_args[i]->name);
    out += ':';
    g_autoptr(GVariant) child = g_variant_get_child_value(tuple, i);
    out += shown(child);
  }
  return out + '}';
}

namespace {

// Takes lower-case digits only and appends to `out`, which may hold part of the bytes after a
// failure. "4f" gives hi 4 and lo 15, so 4 << 4 | 15 is the byte 0x4F. With an odd length the last
// lookup meets the string's terminating NUL and fails as a non-digit.
bool unhex(const std::string &hex, std::string &out) {
  auto digit = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi << 4 | lo);
  }
  return true;
}

// The value of a basic type or an array of one, or NULL with `problem`
// set.
GVariant *from_json(const GVariantType *type, const JsonValue &v, std::string &problem) {
  // The first character of the type string picks the branch. The results are floating references,
  // which the builder they are added to takes over, so no caller has to release them one by one.
  char c = g_variant_type_peek_string(type)[0];
  if (c == 'a' && g_variant_type_is_basic(g_variant_type_element(type))) {
    if (v.type != Type::Array) {
      problem = "is not a list";
      return nullptr;
    }
    GVariantBuilder b;
    g_variant_builder_init(&b, type);
    for (const JsonValue &e : v.array) {
      GVariant *element = from_json(g_variant_type_element(type), e, problem);
      if (element == nullptr) {
        // The builder already holds the elements before the bad one; clearing it releases them, as
        // it will never be ended.
        g_variant_builder_clear(&b);
        // Problems are phrases put together from the inside out: "is not an integer from 0 to
        // 65535" becomes "has an element that is not ...", and tuple_from_json puts the argument's
        // name in front.
        problem = "has an element that " + problem;
        return nullptr;
      }
      g_variant_builder_add_value(&b, element);
    }
    return g_variant_builder_end(&b);
  }
  if (c == 'b') {
    if (v.type == Type::Bool) return g_variant_new_boolean(v.boolean);
    problem = "is not true or false";
    return nullptr;
  }
  if (c == 's') {
    // The length is passed on purpose: g_variant_new_string takes a C string and would end the
    // value at an embedded NUL, so such a text has to be refused beforehand.
    if (v.type == Type::String && g_utf8_validate(v.string.data(), v.string.size(), nullptr) &&
        v.string.find('\0') == std::string::npos)
      return g_variant_new_string(v.string.c_str());
    problem = "is not a UTF-8 text without NUL";
    return nullptr;
  }
  struct Range {
    char type;
    int64_t min, max;
  };
  // The bounds are int64_t, so 't' stops at INT64_MAX and larger unsigned values are refused.
  static constexpr Range kRanges[] = {{'y', 0, UINT8_MAX},  {'n', INT16_MIN, INT16_MAX},
                                      {'q', 0, UINT16_MAX}, {'i', INT32_MIN, INT32_MAX},
                                      {'u', 0, UINT32_MAX}, {'x', INT64_MIN, INT64_MAX},
                                      {'t', 0, INT64_MAX}};
  for (const Range &r : kRanges) {
    if (r.type != c) continue;
    // This check is what makes the narrowing casts below lossless: for 'y', 255 passes and 256 is
    // refused, not wrapped to 0.
    if (v.type != Type::Integer || v.integer_overflow || v.integer < r.min || v.integer > r.max) {
      problem = "is not an integer from " + std::to_string(r.min) + " to " + std::to_string(r.max);
      return nullptr;
    }
    switch (c) {
      case 'y': return g_variant_new_byte(static_cast<guint8>(v.integer));
      case 'n': return g_variant_new_int16(static_cast<gint16>(v.integer));
      case 'q': return g_variant_new_uint16(static_cast<guint16>(v.integer));
      case 'i': return g_variant_new_int32(static_cast<gint32>(v.integer));
      case 'u': return g_variant_new_uint32(static_cast<guint32>(v.integer));
      case 'x': return g_variant_new_int64(v.integer);
      default: return g_variant_new_uint64(static_cast<guint64>(v.integer));
    }
  }
  // Reached by types without a row in kRanges, such as 'd', 'v' or a nested container.
  problem = std::string("has the type ") + g_variant_type_peek_string(type) +
            ", which a replay cannot build";
  return nullptr;
}

// The phone-status payload: its recorded bytes, or rebuilt from the
// entries. NULL with an empty `problem` when it was too large to record.
GVariant *phone_status(const JsonValue &v, std::string &problem) {
  std::string bytes;
  // The bytes win over the entries when both are present, because they are recorded just when the
  // entries alone would not rebuild the payload exactly.
  const JsonValue *hex = member(v, "payload_hex");
  if (v.type != Type::Object) {
    problem = "is not a phone-status object";
  } else if (hex != nullptr) {
    if (hex->type != Type::String || hex->string.size() % 2 != 0 ||
        hex->string.size() > 2 * kMaxRecordedPayload || !unhex(hex->string, bytes))
      problem = "has a \"payload_hex\" that is not an even number of hex digits (at most " +
                std::to_string(2 * kMaxRecordedPayload) + ")";
  } else if (member(v, "entries") != nullptr) {
    std::string error;
    if (!build_phone_status_payload(v, bytes, error)) problem = error;
  } else {
    return nullptr;  // not recorded (too large): an empty problem
  }
  if (!problem.empty()) return nullptr;
  // GLib copies the bytes here, so the local string may go out of scope.
  return g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, bytes.data(), bytes.size(), 1);
}

}  // namespace

GVariant *tuple_from_json(GDBusArgInfo *const *args, const JsonValue &json, std::string &problem) {
  // Must start empty: NULL with an empty `problem` tells the caller that the payload was not
  // recorded, while NULL with a text means a bad argument.
  problem.clear();
  GVariantBuilder b;
  g_variant_builder_init(&b, G_VARIANT_TYPE_TUPLE);
  for (GDBusArgInfo *const *a = args; a != nullptr && *a != nullptr; ++a) {
    // The declared order decides the tuple's order, whatever the order of the JSON keys. Keys that
    // no argument declares are ignored.
    const JsonValue *v = member(json, (*a)->name);
    GVariant *value = nullptr;
    if (v == nullptr)
      problem = "is missing";
    else if (std::strcmp((*a)->signature, "ay") == 0)
      value = phone_status(*v, problem);
    else
      value = from_json(G_VARIANT_TYPE((*a)->signature), *v, problem);
    if (value == nullptr) {
      g_variant_builder_clear(&b);
      if (!problem.empty()) problem = std::string("argument \"") + (*a)->name + "\" " + problem;
      return nullptr;
    }
    g_variant_builder_add_value(&b, value);
  }
  // Sinking the floating reference gives the caller one of its own to release. With `args` NULL
  // the result is the empty tuple, not NULL.
  GVariant *tuple = g_variant_ref_sink(g_variant_builder_end(&b));
  // Called for its effect, not its result: it puts the tuple into serialised form now, so that the
  // work is not left to the first later use.
  g_variant_get_data(tuple);
  return tuple;
}

namespace {

template <typename Info>
int index_of(Info *const *list, const std::string &name) {
  for (int i = 0; list[i] != nullptr; ++i)
    if (name == list[i]->name) return i;
  return -1;
}

// The pointer leads into `doc` and is good only while that value stays unchanged.
const std::string *string_of(const JsonValue &doc, std::string_view key) {
  const JsonValue *v = member(doc, key);
  return v != nullptr && v->type == Type::String ? &v->string : nullptr;
}

std::string quoted(std::string_view s) {
  std::string q;
  json_append_string(q, s.substr(0, 80));
  return q;
}

// A missing value, another type or an overflowed number all count as out of range, so callers need
// no check of their own. With the full int64_t range it just asks for an integer.
bool integer_in(const JsonValue *v, int64_t min, int64_t max) {
  return v != nullptr && v->type == Type::Integer && !v->integer_overflow && v->integer >= min &&
         v->integer <= max;
}

// "call, reply, ... or omitted"
std::string kind_list() {
  std::string list;
  const size_t n = std::size(kLineKinds);
  for (size_t i = 0; i < n; ++i)
    list += std::string(i == 0 ? "" : i + 1 == n ? " or " : ", ") + kLineKinds[i].text;
  return list;
}

// Matches the form with a length and the bare "<redacted>" alike, so redacting a line twice
// changes nothing more.
bool is_redacted_form(const std::string &text) {
  return text.starts_with("<redacted") && text.ends_with(">");
}

// The secret arguments of a call of `member` as their length only, as the
// recorder writes them, when a hand-made file holds them in plain text;
// with an undeclared body ("args_raw"), every value that is not a
// placeholder. True when something was replaced.
bool redact(const std::string &member, JsonValue &doc) {
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  const GDBusMethodInfo *method = g_dbus_interface_info_lookup_method(info, member.c_str());
  if (method == nullptr || !has_secret_argument(method->name, method->in_args)) return false;
  bool replaced = false;
  // Goes through all members instead of calling member(), so that a repeated "args" key is
  // redacted too and not just the first one.
  for (JsonMember &m : doc.object) {
    if (m.key == "args" && m.value.type == Type::Object) {
      for (JsonMember &a : m.value.object)
        if (qxcore_dbus_arg_is_secret(method->name, a.key.c_str()) &&
            a.value.type == Type::String && !is_redacted_form(a.value.string)) {
          // The length is in bytes and the wording is the one diff_args builds for a made call;
          // the two must change together, or every secret would be reported as a difference.
          a.value.string = "<redacted, " + std::to_string(a.value.string.size()) + " bytes>";
          replaced = true;
        }
    } else if (m.key == "args_raw" && m.value.type == Type::Array) {
      for (JsonValue &v : m.value.array)
        if (v.type != Type::String || !is_redacted_form(v.string)) {
          // Starting from a fresh value also drops the nested lists or objects the old one may
          // have held.
          v = JsonValue();
          v.type = Type::String;
          v.string = "<redacted>";
          replaced = true;
        }
    }
  }
  return replaced;
}

// The checks of a line that every reader of a recording makes: the time,
// the kind, the member of a call or signal and its arguments, the call an
// answer names, a D-Bus error name, serials and owners. False with
// `problem` saying what is wrong.
bool check_line(RecordingLine &line, std::string &problem) {
  JsonValue &doc = line.doc;
  auto fail = [&](std::string what) {
    problem = std::move(what);
    return false;
  };
  if (doc.type != Type::Object) return fail("not a JSON object");
  const JsonValue *t = member(doc, "t_us");
  if (!integer_in(t, 0, INT64_MAX))
    return fail("no \"t_us\": expected the time in microseconds, an integer from 0");
  line.t_us = t->integer;
  const std::string *kind = string_of(doc, "kind");
  if (kind == nullptr) return fail("no \"kind\" string");
  if (!line_kind_of(*kind, line.kind))
    return fail("unknown \"kind\" " + quoted(*kind) + "; expected " + kind_list());
  // Both serials are optional, but one that is present must be valid; D-Bus does not use 0 as a
  // serial.
  for (const char *key : {"serial", "reply_serial"})
    if (const JsonValue *v = member(doc, key); v != nullptr && !integer_in(v, 1, G_MAXUINT32))
      return fail(std::string("\"") + key + "\" is not a serial, an integer from 1 to 4294967295");
  // Points into line.doc, so it lives no longer than the document. A member the interface does not
  // know keeps the index -1.
  line.member = string_of(doc, "member");
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  if (line.member != nullptr) {
    if (line.kind == LineKind::kSignal)
      line.signal = index_of(info->signals, *line.member);
    else if (line.kind == LineKind::kCall || is_answer(line.kind))
      line.method = index_of(info->methods, *line.member);
  }
  switch (line.kind) {
    case LineKind::kCall:
    case LineKind::kSignal: {
      const bool call = line.kind == LineKind::kCall;
      if (line.member == nullptr) return fail("no \"member\" string");
      // Has to come before tuple_from_json, so that the tuple is built from the placeholder and
      // not from the plain text. It changes values under "args" and "args_raw" only, which leaves
      // line.member pointing at its string.
      if (call) line.redacted = redact(*line.member, doc);
      if (!call && line.signal < 0) return true;  // a replay leaves it out
      const JsonValue *args = member(doc, "args");
      // An undeclared body is valid in a recording but gives no tuple; line.args stays NULL and
      // the replay leaves the line out with a note.
      if (args == nullptr && member(doc, "args_raw") != nullptr) return true;
      if (args == nullptr || args->type != Type::Object)
        return fail("no \"args\" object (arguments by name)");
      // Unlike an unknown signal, an unknown call gets this far only after the check that its
      // arguments are present.
      if (call && line.method < 0) return true;
      GDBusArgInfo *const *declared =
          call ? info->methods[line.method]->in_args : info->signals[line.signal]->args;
      std::string why;
      line.args = tuple_from_json(declared, *args, why);
      if (line.args != nullptr) return true;
      // An empty `why` is no error: the payload was too large to record, and the flag says so.
      if (!why.empty()) return fail(*line.member + ": " + why);
      line.payload_left_out = true;
      return true;
    }
    case LineKind::kReply:
    case LineKind::kError: {
      // Any integer will do here; whether that line is a call is known only to LineReader, which
      // has seen the earlier lines.
      if (!integer_in(member(doc, "call_line"), INT64_MIN, INT64_MAX))
        return fail("no \"call_line\": expected the line of the call it answers");
      if (line.kind == LineKind::kError) {
        const std::string *name = string_of(doc, "error");
        if (name == nullptr) return fail("no \"error\" string");
        // D-Bus error names follow the rules of interface names, hence this function:
        // "org.freedesktop.DBus.Error.Failed" passes, "Failed" without a dot does not.
        if (!g_dbus_is_interface_name(name->c_str()))
          return fail("\"error\" " + quoted(*name) + " is not a D-Bus error name");
        const std::string *text = string_of(doc, "message");
        if (text != nullptr && text->find('\0') != std::string::npos)
          return fail("\"message\" is not a UTF-8 text");
        return true;
      }
      const JsonValue *args = member(doc, "args");
      // The method here comes from the answer's own "member", which may be absent or unknown. Such
      // a reply passes, and LineReader checks it again against the method of the call it answers.
      if (line.method < 0 || args == nullptr || args->type != Type::Object) return true;
      const GDBusMethodInfo *m = info->methods[line.method];
      if (m->out_args != nullptr && m->out_args[0] != nullptr &&
          !integer_in(member(*args, m->out_args[0]->name), INT32_MIN, INT32_MAX))
        return fail(std::string("the reply of ") + m->name + " has no \"" + m->out_args[0]->name +
                    "\" from -2147483648 to 2147483647");
      return true;
    }
    case LineKind::kOwnerChange:
      for (const char *key : {"name", "old_owner", "new_owner"})
        if (string_of(doc, key) == nullptr) return fail(std::string("no \"") + key + "\" string");
      return true;
    case LineKind::kStrayReply:
    case LineKind::kStrayError:
    case LineKind::kOmitted: return true;
  }
  return true;
}

}  // namespace

namespace {

// Reads one line into the recording; false with `error` for a bad line.
class LineReader {
 public:
  // Keeps references to both, so they must outlive the reader.
  LineReader(Recording &out, std::vector<int> &ordinals) : out_(out), ordinals_(ordinals) {}

  // `line` has passed the shared checks of read_recording_lines; what is
  // left is what only a replay needs (the call an answer belongs to).
  bool read(RecordingLine &line, std::string &error) {
    line_ = static_cast<unsigned>(line.number);
    current_ = &line;
    error_ = &error;
    // Runs for every line, also for those left out below, so that pauses are measured between
    // neighbouring lines of the recording. It needs line_ to be set already, as it may write a
    // note.
    bound_gap(line.t_us);
    out_.last_us = std::max(out_.last_us, t_us_);
    switch (line.kind) {
      case LineKind::kCall: return call(line.doc);
      case LineKind::kReply:
      case LineKind::kError: return answer(line.doc, line.kind == LineKind::kError);
      case LineKind::kSignal: return signal(line.doc);
      case LineKind::kOwnerChange: return owner_change(line.doc);
      case LineKind::kStrayReply:
      case LineKind::kStrayError: {
        const std::string *sender = string_of(line.doc, "sender");
        note("an answer from " + (sender != nullptr ? quoted(*sender) : "?") +
             ", not from the connection the call went to; left out");
        return true;
      }
      case LineKind::kOmitted:
        note("a message too large for a recording line; left out");
        return true;
    }
    return true;
  }

 private:
  // The line's time on the replay's clock: a pause after the latest line
  // longer than kMaxReplayedGapUs is cut to that, and every later line
  // moves earlier by what was cut.
  void bound_gap(int64_t recorded) {
    // With the limit of 60 s, lines recorded at 0, 100 and 130 s replay at 0, 60 and 90 s: the
    // second has 40 s cut, and the third moves by the same 40 s. The first line has no line before
    // it, so its time is kept however late it is.
    if (line_count_++ > 0 && recorded - latest_recorded_ > kMaxReplayedGapUs) {
      const int64_t gap = recorded - latest_recorded_;
      cut_us_ += gap - kMaxReplayedGapUs;
      note(seconds(gap) + " after the line before; replayed as " + seconds(kMaxReplayedGapUs));
    }
    // A line out of order must not move the mark back: after times 10 and 5, a line at 12 is 2
    // after the latest, not 7.
    latest_recorded_ = std::max(latest_recorded_, recorded);
    // An out-of-order line can be earlier than the total cut, as 20 s after a cut of 40 s; it
    // replays at 0 instead of a negative time.
    t_us_ = std::max<int64_t>(0, recorded - cut_us_);
  }
  static std::string seconds(int64_t us) {
    // Cuts to tenths and does not round: 61250000 us gives "61.2 s". Meant for values from 0 up.
    return std::to_string(us / G_USEC_PER_SEC) + "." +
           std::to_string(us % G_USEC_PER_SEC / 100000) + " s";
  }
  bool fail(const std::string &what) {
    *error_ = what;
    return false;
  }
  void note(const std::string &what) {
    out_.notes.push_back("line " + std::to_string(line_) + ": " + what);
  }
  bool args_object(const JsonValue &doc, const JsonValue *&args) {
    args = member(doc, "args");
    if (args == nullptr || args->type != Type::Object)
      return fail("no \"args\" object (arguments by name)");
    return true;
  }

  bool call(const JsonValue &doc) {
    const std::string &name = *current_->member;
    // check_line let the line pass without "args", so it has "args_raw" instead.
    if (member(doc, "args") == nullptr) {
      note(quoted(name) + " was called with arguments the interface does not declare; left out");
      return true;
    }
    int method = current_->method;
    if (method < 0) {
      note(quoted(name) + " is not a method of com.halvern.QXCore.dbus; left out");
      return true;
    }
    // With a known method and an "args" object, a missing tuple can only mean the payload that was
    // left out. From here on the recording is the one to release the tuple.
    GVariant *tuple = current_->take_args();
    if (tuple == nullptr) {
      note(name + ": its payload was not recorded (too large); left out");
      return true;
    }
    if (ordinals_.size() <= static_cast<size_t>(method)) ordinals_.resize(method + 1, 0);
    RecordedCall c;
    c.args = tuple;
    c.line = line_;
    c.method = method;
    // Counts the kept calls of this method from 0, so its third call gets 2. Calls left out above
    // have returned by now and use up no number.
    c.ordinal = ordinals_[method]++;
    c.t_us = t_us_;
    // Stores an index, not a pointer, because the vector may move its elements as it grows. It has
    // to be taken before the push_back.
    call_at_line_[line_] = out_.calls.size();
    out_.calls.push_back(std::move(c));
    last_was_signal_ = false;
    return true;
  }

  bool answer(const JsonValue &doc, bool error) {
    const JsonValue *of = member(doc, "call_line");
    // Only lines already read are in the map, so an answer has to come after its call. `of` cannot
    // be NULL, as check_line demands "call_line".
    auto found = call_at_line_.find(of->integer);
    RecordedCall *call = found != call_at_line_.end() ? &out_.calls[found->second] : nullptr;
    if (call == nullptr) {
      // An answer to a call left out, or to none: nothing to replay.
      note("answers line " + std::to_string(of->integer) + ", which is no recorded call; left out");
      return true;
    }
    const GDBusMethodInfo *m = qxcore_dbus_interface_info()->methods[call->method];
    RecordedAnswer &a = call->answer;
    // Both times are on the replay's clock, so cut pauses do not count. An answer dated before its
    // call gets 0.
    call->latency_us = std::max<int64_t>(0, t_us_ - call->t_us);
    // Still needed after bound_gap, which limits single pauses and not their sum: a call at 0 s,
    // another line at 50 s and the answer at 100 s have no long pause, yet the latency is 100 s
    // and is cut to 60 s.
    if (call->latency_us > kMaxReplayedGapUs) {
      note("answered " + seconds(call->latency_us) + " after its call (line " +
           std::to_string(call->line) + "); a replay answers after " + seconds(kMaxReplayedGapUs));
      call->latency_us = kMaxReplayedGapUs;
    }
    // A second answer to the same call passes here as well and replaces the latency and outcome of
    // the first.
    call->answered = true;
    if (error) {
      a.error_name = *string_of(doc, "error");
      const std::string *text = string_of(doc, "message");
      a.error_message = text != nullptr ? *text : "";
      a.error = true;
      return true;
    }
    const JsonValue *args;
    if (!args_object(doc, args)) return false;
    // Only the first out-argument is kept, as the reply's code; a method without one leaves the
    // code untouched.
    if (m->out_args != nullptr && m->out_args[0] != nullptr) {
      const JsonValue *code = member(*args, m->out_args[0]->name);
      if (code == nullptr || code->type != Type::Integer || code->integer_overflow ||
          code->integer < INT32_MIN || code->integer > INT32_MAX)
        return fail(std::string("the reply of ") + m->name + " has no \"" + m->out_args[0]->name +
                    "\" from -2147483648 to 2147483647");
      a.code = static_cast<int32_t>(code->integer);
    }
    a.error = false;
    return true;
  }

  bool signal(const JsonValue &doc) {
    const std::string &name = *current_->member;
    int index = current_->signal;
    if (index < 0) {
      note(quoted(name) + " is not a signal of com.halvern.QXCore.dbus; not sent");
      return true;
    }
    const JsonValue *s = member(doc, "sender");
    // An empty owner_ switches this test off: no owner change has been seen yet, or the name has
    // just lost its owner. A signal without a "sender" passes too.
    if (s != nullptr && s->type == Type::String && !owner_.empty() && s->string != owner_) {
      note(name + " came from " + quoted(s->string) + ", not from the service; not sent");
      return true;
    }
    if (member(doc, "args") == nullptr) {
      note(name + " has arguments the interface does not declare; not sent");
      return true;
    }
    GVariant *tuple = current_->take_args();
    if (tuple == nullptr) {
      note(name + ": its payload was not recorded (too large); not sent");
      return true;
    }
    RecordedSignal r;
    r.line = line_;
    r.signal = index;
    r.t_us = t_us_;
    r.args = tuple;
    // Ties the signal to what came before it, as indexes or -1 for none. For call, signal, signal,
    // call, signal the three signals get after_call 0, 0, 1 and after_signal -1, 0, -1. Both must
    // be computed before the push_back below.
    r.after_call = out_.calls.empty() ? -1 : static_cast<int>(out_.calls.size()) - 1;
    r.after_signal = last_was_signal_ ? static_cast<int>(out_.signals.size()) - 1 : -1;
    out_.signals.push_back(r);
    last_was_signal_ = true;
    return true;
  }

  bool owner_change(const JsonValue &doc) {
    const std::string &name = *string_of(doc, "name"), &new_owner = *string_of(doc, "new_owner");
    if (name != QXCORE_DBUS_BUS_NAME) return true;
    // An empty new owner means that the name was released.
    owner_ = new_owner;
    const JsonValue *initial = member(doc, "initial");
    bool started = !new_owner.empty() &&
                   !(initial != nullptr && initial->type == Type::Bool && initial->boolean);
    // Only a start before the first kept call or signal counts; a restart in the middle of the
    // recording leaves the start time alone.
    if (started && out_.calls.empty() && out_.signals.empty()) out_.service_start_us = t_us_;
    return true;
  }

  Recording &out_;
  // The next ordinal of each method, by method index; grows when a method is first called.
  std::vector<int> &ordinals_;
  unsigned line_ = 0;
  RecordingLine *current_ = nullptr;  // the line being read
  int64_t t_us_ = 0;                  // the line's time, pauses cut
  int64_t latest_recorded_ = 0;       // the latest time of a line so far, as recorded
  int64_t cut_us_ = 0;                // how much of the pauses so far was cut
  // Used only to tell the first line from the later ones.
  int64_t line_count_ = 0;
  std::string *error_ = nullptr;
  std::string owner_;  // the service's owner, once known
  // From the line number of a kept call to its index in out_.calls.
  std::unordered_map<int64_t, size_t> call_at_line_;
  // Whether the latest kept call or signal was a signal; answers and left-out lines do not change
  // it.
  bool last_was_signal_ = false;
};

}  // namespace

namespace {

// Parses line `l` into `line` and checks it; false for a blank line.
bool parse_line(std::string_view l, bool complete, RecordingLine &line) {
  // The same RecordingLine comes back for each line, so each field is set anew, or a value of the
  // line before would show through. `kind` is only a default until check_line sets it, so look at
  // `fault` first.
  line.text = l;
  line.complete = complete;
  line.fault = RecordingLine::Fault::None;
  line.problem.clear();
  line.kind = LineKind::kCall;
  line.t_us = 0;
  line.member = nullptr;
  line.method = line.signal = -1;
  line.clear_args();
  line.payload_left_out = line.redacted = false;
  // Tested before anything else, so that an oversized line is neither scanned nor parsed.
  if (l.size() > kMaxRecordingLine) {
    line.fault = RecordingLine::Fault::TooLong;
    return true;
  }
  // Counting '\r' as blank lets empty lines with CRLF ends pass. The caller still counts them, so
  // line numbers match those of the file.
  if (l.find_first_not_of(" \t\r") == std::string_view::npos) return false;
  if (!json_parse(l, line.doc, line.problem)) {
    line.fault = RecordingLine::Fault::NotJson;
    return true;
  }
  if (!check_line(line, line.problem)) line.fault = RecordingLine::Fault::Invalid;
  return true;
}

}  // namespace

// A newline at the end of the text opens no further line: "a\n" is one complete line, while "a\nb"
// is two, the second with `complete` false. A handler that returns false ends the reading.
LinesRead read_recording_lines(std::string_view text, const RecordingLineHandler &each) {
  LinesRead read;
  RecordingLine line;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    bool complete = end != std::string_view::npos;
    std::string_view l = text.substr(pos, complete ? end - pos : std::string_view::npos);
    pos = complete ? end + 1 : text.size();
    line.number = ++read.lines;
    bool go_on = !parse_line(l, complete, line) || each(line);
    line.doc = JsonValue();
    line.clear_args();
    if (!go_on) {
      read.end = LinesRead::End::Stopped;
      break;
    }
  }
  return read;
}

LinesRead read_recording_lines(const char *path, const RecordingLineHandler &each) {
  // The "e" sets close-on-exec, so a child program started meanwhile does not inherit the file.
  FILE *file = std::fopen(path, "re");
  if (file == nullptr) {
    LinesRead read;
    read.os_error = errno;
    read.end = LinesRead::End::CannotOpen;
    return read;
  }
  LinesRead read = read_recording_lines(file, each);
  std::fclose(file);
  return read;
}

LinesRead read_recording_lines(FILE *file, const RecordingLineHandler &each) {
  LinesRead read;
  RecordingLine line;
  char *buffer = nullptr;
  size_t capacity = 0;
  // getline returns -1 both at the end and on an error; ferror after the loop tells them apart.
  for (ssize_t n; (n = getline(&buffer, &capacity, file)) >= 0;) {
    bool complete = n > 0 && buffer[n - 1] == '\n';
    line.number = ++read.lines;
    bool go_on =
        !parse_line(std::string_view(buffer, complete ? n - 1 : n), complete, line) || each(line);
    // The view leads into `buffer`, which the next getline may overwrite or move.
    line.text = {};
    line.doc = JsonValue();
    line.clear_args();
    // A long line's buffer goes before the next one is read.
    if (capacity > (1u << 16)) {
      std::free(buffer);
      // A NULL buffer with capacity 0 makes getline allocate a new one.
      buffer = nullptr;
      capacity = 0;
    }
    if (!go_on) {
      read.end = LinesRead::End::Stopped;
      break;
    }
  }
  if (read.end == LinesRead::End::Done && std::ferror(file) != 0)
    read.end = LinesRead::End::CannotRead;
  std::free(buffer);
  return read;
}

namespace {

// The error of a line that is no JSON document, else empty.
std::string line_fault(const RecordingLine &line) {
  switch (line.fault) {
    case RecordingLine::Fault::None: return {};
    case RecordingLine::Fault::TooLong:
      return "longer than " + std::to_string(kMaxRecordingLine) + " bytes";
    case RecordingLine::Fault::NotJson:
      // A last line without a newline is an error only if it does not parse; a whole JSON object
      // there is read like any other line.
      return line.complete ? "not JSON (" + line.problem + ")"
                           : "cut off: the recording ends inside this line (" + line.problem + ")";
    case RecordingLine::Fault::Invalid: return line.problem;
  }
  return {};
}

// Reads the lines of a recording into `out`; false with `error` naming the
// line.
bool read_into(Recording &out, std::string &error,
               const std::function<LinesRead(const RecordingLineHandler &)> &lines) {
  // Must outlive `reader`, which refers to it. Results go straight into `out`, which is not
  // cleared first, so after a failure it still holds the lines before the bad one.
  std::vector<int> ordinals;
  LineReader reader(out, ordinals);
  LinesRead read = lines([&](RecordingLine &line) {
    std::string problem = line_fault(line);
    // The reader is asked only about a line without a fault, as it uses fields that check_line has
    // verified without testing them again.
    if (problem.empty() && reader.read(line, problem)) return true;
    error = "line " + std::to_string(line.number) + ": " + problem;
    return false;
  });
  switch (read.end) {
    // The handler has already written the error with its line number.
    case LinesRead::End::Stopped: return false;
    case LinesRead::End::CannotOpen:
      error = std::string("cannot read it: ") + g_strerror(read.os_error);
      return false;
    case LinesRead::End::CannotRead: error = "cannot read it"; return false;
    case LinesRead::End::Done: break;
  }
  // Blank lines count as well, so the error below is for input without a single line, such as a
  // file of 0 bytes.
  if (read.lines > 0) return true;
  error = "the recording is empty";
  return false;
}

}  // namespace

bool parse_recording(std::string_view text, Recording &out, std::string &error) {
  return read_into(out, error, [&](const RecordingLineHandler &each) {
    return read_recording_lines(text, each);
  });
}

bool load_recording(const char *path, Recording &out, std::string &error) {
  return read_into(out, error, [&](const RecordingLineHandler &each) {
    return read_recording_lines(path, each);
  });
}

// Looks at the in-arguments of the methods only; names of signal arguments or reply values do not
// count.
bool is_argument_name(std::string_view name) {
  GDBusMethodInfo **methods = qxcore_dbus_interface_info()->methods;
  for (int i = 0; methods[i] != nullptr; ++i)
    for (GDBusArgInfo **a = methods[i]->in_args; a != nullptr && *a != nullptr; ++a)
      if (name == (*a)->name) return true;
  return false;
}

}  // namespace qxtools
