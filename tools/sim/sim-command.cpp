/*
 * Turns one line of simulator script into a Command or an error message that says what was
 * expected. parse_command() checks the raw bytes, splits off the first word and hands the rest to
 * that command's parser. The ParseResult is moved through each parser and comes back either filled
 * in with ok set or through failure(). Names become indexes into the D-Bus interface description
 * here, so running a command needs no further lookup.
 */
#include "sim-command.h"

#include <gio/gio.h>

#include <cstring>

#include "json.h"
#include "numbers.h"
#include "qxcore-dbus.h"

namespace qxsim {

// Each Command owns one reference to args. The old one is dropped and the source is set to null,
// so that the two destructors do not release the same variant. Without the self-check, moving onto
// itself would release the value it keeps.
Command &Command::operator=(Command &&other) noexcept {
  if (this != &other) {
    if (args != nullptr) g_variant_unref(args);
    kind = other.kind;
    index = other.index;
    args = other.args;
    code = other.code;
    ms = other.ms;
    text = std::move(other.text);
    other.args = nullptr;
  }
  return *this;
}

Command::~Command() {
  if (args != nullptr) g_variant_unref(args);
}

namespace {

// A fixed ASCII set, independent of the locale. It includes the carriage return, so trimming also
// handles lines that end in CR LF.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the first blank-separated word; `rest` is trimmed.
std::string_view split_word(std::string_view s, std::string_view &rest) {
  // Expects `s` without leading blanks, since one would give an empty word. "wait  name 50" gives
  // "wait" and the rest "name 50"; a lone word gives an empty rest.
  size_t i = 0;
  while (i < s.size() && !is_space(s[i])) ++i;
  rest = trim(s.substr(i));
  return s.substr(0, i);
}

}  // namespace

// The signal list ends with a null pointer, and the position found is the index that Command
// carries. Returns -1 for an unknown name.
int find_signal(std::string_view name) {
  GDBusInterfaceInfo *info = qxcore_dbus_interface_info();
  for (int i = 0; info->signals[i] != nullptr; ++i)
    if (name == info->signals[i]->name) return i;
  return -1;
}

// Joins the argument types into one tuple type: arguments b and i give "(bi)", and a signal
// without arguments gives "()".
std::string signature_of(const GDBusSignalInfo *signal) {
  std::string sig = "(";
  for (int i = 0; signal->args != nullptr && signal->args[i] != nullptr; ++i)
    sig += signal->args[i]->signature;
  return sig + ")";
}

namespace {

// GDBus allows a null list for no arguments, so the pointer is checked before its entries.
int arg_count(const GDBusSignalInfo *signal) {
  int n = 0;
  while (signal->args != nullptr && signal->args[n] != nullptr) ++n;
  return n;
}

// Parses `text` as a value of `type`; the whole text must be used.
GVariant *parse_exact(const GVariantType *type, std::string_view text, std::string &error) {
  GError *err = nullptr;
  // Passing an end pointer makes g_variant_parse accept text after the value, which is why the
  // remainder is checked below. The explicit limit is needed because a string_view need not end in
  // NUL.
  const gchar *end = nullptr;
  // A non-floating reference, already ours.
  GVariant *v = g_variant_parse(type, text.data(), text.data() + text.size(), &end, &err);
  if (v == nullptr) {
    error = err->message;
    g_error_free(err);
    return nullptr;
  }
  while (end != nullptr && end < text.data() + text.size() && is_space(*end)) ++end;
  if (end != text.data() + text.size()) {
    // The value itself parsed, so it must be released before the leftover text is reported.
    g_variant_unref(v);
    error = "unexpected text after the arguments";
    return nullptr;
  }
  return v;
}

// Keeps r.word, so the caller can name the command in its message. Other fields may be partly
// filled, so the command counts only when ok is true.
ParseResult failure(ParseResult r, std::string error) {
  r.ok = false;
  r.error = std::move(error);
  return r;
}

// Accepts the arguments with or without the outer parentheses. The checks run from the signal name
// to the values, so the message names the first thing that is wrong.
ParseResult parse_emit(ParseResult r, std::string_view rest) {
  std::string_view args;
  std::string_view name = split_word(rest, args);
  const char *usage = "expected emit SIGNAL ARGS, e.g. emit mic_req_cb (true, false, true, -1)";
  if (name.empty()) return failure(std::move(r), std::string("missing signal; ") + usage);
  int index = find_signal(name);
  if (index < 0)
    return failure(std::move(r), "unknown signal \"" + printable_word(name) +
                                     "\"; expected a signal of com.halvern.QXCore.dbus, "
                                     "e.g. mic_req_cb or phone_status_cb");
  const GDBusSignalInfo *signal = qxcore_dbus_interface_info()->signals[index];
  std::string sig = signature_of(signal);
  if (args.empty())
    return failure(std::move(r), "missing arguments; expected emit " + std::string(name) +
                                     " with arguments of type " + sig);
  GVariantType *type = g_variant_type_new(sig.c_str());
  std::string error;
  GVariant *v = nullptr;
  if (args.front() == '(') {
    v = parse_exact(type, args, error);
    // "(5)" for a one-argument signal: the 1-tuple is written "(5,)".
    if (v == nullptr && arg_count(signal) == 1 && args.back() == ')') {
      std::string fixed = std::string(args.substr(0, args.size() - 1)) + ",)";
      // In GVariant text, parentheses around a single value only group it. The retry's own error
      // is dropped, because the first one describes the text as the user typed it.
      std::string ignored;
      v = parse_exact(type, fixed, ignored);
    }
  } else {
    // The bare values without the tuple's parentheses.
    std::string wrapped = "(" + std::string(args) + (arg_count(signal) == 1 ? ",)" : ")");
    // "true, 5" becomes "(true, 5)", and a lone "5" for a one-argument signal becomes "(5,)".
    v = parse_exact(type, wrapped, error);
  }
  // Freed before the result is tested, so the failure path does not leak it.
  g_variant_type_free(type);
  if (v == nullptr)
    return failure(std::move(r), "arguments do not match " + sig + " (" + error +
                                     "); expected emit " + std::string(name) + " " + sig +
                                     " in GVariant text format");
  r.ok = true;
  r.command.kind = Command::Kind::Emit;
  r.command.index = index;
  // Hands over the reference from parse_exact(); the destructor of Command releases it.
  r.command.args = v;
  return r;
}

// A shorthand for emit: it builds the byte payload from the JSON entries and yields an ordinary
// Emit command for phone_status_cb.
ParseResult parse_phone_status(ParseResult r, std::string_view rest) {
  if (rest.empty())
    return failure(std::move(r),
                   "missing entries; expected phone-status [{\"value1\":1,\"text1\":\"...\"}]");
  std::string payload, error;
  if (!build_phone_status_payload(rest, payload, error)) return failure(std::move(r), error);
  GBytes *bytes = g_bytes_new(payload.data(), payload.size());
  // The variant keeps its own reference to the bytes, so ours can go right after. TRUE says that
  // the data is in normal form, which holds for any sequence of bytes read as a byte array.
  GVariant *ay = g_variant_new_from_bytes(G_VARIANT_TYPE_BYTESTRING, bytes, TRUE);
  g_bytes_unref(bytes);
  r.ok = true;
  r.command.kind = Command::Kind::Emit;
  r.command.index = find_signal("phone_status_cb");
  // The new tuple takes over the floating `ay` and is itself floating. Sinking it gives the
  // command a full reference, as parse_emit() does.
  r.command.args = g_variant_ref_sink(g_variant_new_tuple(&ay, 1));
  return r;
}

ParseResult parse_result(ParseResult r, std::string_view rest) {
  std::string_view code_text;
  std::string_view name = split_word(rest, code_text);
  const char *usage = "expected result METHOD CODE, e.g. result report_night_mode_data 3";
  if (name.empty() || code_text.empty())
    return failure(std::move(r), std::string("missing arguments; ") + usage);
  int index = find_method(name);
  if (index < 0)
    return failure(std::move(r), "unknown method \"" + printable_word(name) + "\"; " + usage);
  const GDBusMethodInfo *method = qxcore_dbus_interface_info()->methods[index];
  // A method without a reply value has no code to set. The list may be null or start with a null
  // entry, and both mean no values.
  if (method->out_args == nullptr || method->out_args[0] == nullptr)
    return failure(std::move(r), std::string(method->name) +
                                     " has no kiv_result (it replies \"()\"); expected a method "
                                     "that answers a kiv_result");
  int64_t code;
  // The limits are those of int32_t, so the cast below cannot change the value.
  if (!qxtools::parse_decimal(code_text, INT32_MIN, INT32_MAX, code))
    return failure(std::move(r), "\"" + printable_word(code_text) +
                                     "\" is not a result code; expected an integer from "
                                     "-2147483648 to 2147483647");
  r.ok = true;
  r.command.kind = Command::Kind::Result;
  r.command.index = index;
  r.command.code = static_cast<int32_t>(code);
  return r;
}

// Leaves `ms` as it was when the text is not a number in range.
bool parse_ms(std::string_view text, uint32_t &ms) {
  int64_t v;
  if (!qxtools::parse_decimal(text, 0, kMaxSleepMs, v)) return false;
  ms = static_cast<uint32_t>(v);
  return true;
}

const std::string kMsRange =
    "an integer number of milliseconds from 0 to " + std::to_string(kMaxSleepMs);

ParseResult parse_sleep(ParseResult r, std::string_view rest) {
  std::string_view extra;
  std::string_view ms_text = split_word(rest, extra);
  // "sleep 10 20" leaves "20" in `extra` and is refused, while 0 is accepted.
  if (ms_text.empty() || !extra.empty() || !parse_ms(ms_text, r.command.ms))
    return failure(std::move(r), "expected sleep MS with MS " + kMsRange);
  r.ok = true;
  r.command.kind = Command::Kind::Sleep;
  return r;
}

ParseResult parse_wait(ParseResult r, std::string_view rest) {
  std::string_view tail, extra;
  std::string_view name = split_word(rest, tail);
  std::string_view ms_text = split_word(tail, extra);
  const char *usage = "expected wait METHOD [TIMEOUT_MS], e.g. wait report_phone_action 5000";
  if (name.empty() || !extra.empty()) return failure(std::move(r), usage);
  int index = find_method(name);
  if (index < 0)
    return failure(std::move(r), "unknown method \"" + printable_word(name) + "\"; " + usage);
  // The timeout may be left out, but a written 0 is refused, because ScriptRunner takes 0 to mean
  // a wait without a limit.
  if (!ms_text.empty() && (!parse_ms(ms_text, r.command.ms) || r.command.ms == 0))
    return failure(std::move(r), "\"" + printable_word(ms_text) +
                                     "\" is not a timeout; expected TIMEOUT_MS from 1 to " +
                                     std::to_string(kMaxSleepMs));
  r.ok = true;
  r.command.kind = Command::Kind::Wait;
  r.command.index = index;
  return r;
}

}  // namespace

ParseResult parse_command(std::string_view line) {
  ParseResult r;
  // g_utf8_validate_len() would refuse a NUL as well; testing for it first gives it a message of
  // its own. Both tests come before the comment check, so even a line starting with # must be
  // valid text.
  if (std::memchr(line.data(), '\0', line.size()) != nullptr)
    return failure(std::move(r), "line contains a NUL byte; expected a text line");
  if (!g_utf8_validate_len(line.data(), line.size(), nullptr))
    return failure(std::move(r), "line is not valid UTF-8; expected a UTF-8 text line");
  std::string_view text = trim(line);
  // Blank lines and comments succeed and leave the command as constructed, with the word empty.
  if (text.empty() || text.front() == '#') {
    r.ok = true;
    return r;
  }
  std::string_view rest;
  std::string_view word = split_word(text, rest);
  // Set before any parser runs, so that a failure can be reported under the command's name.
  r.word = std::string(word);
  if (word == "emit") return parse_emit(std::move(r), rest);
  if (word == "phone-status") return parse_phone_status(std::move(r), rest);
  if (word == "result") return parse_result(std::move(r), rest);
  if (word == "sleep") return parse_sleep(std::move(r), rest);
  if (word == "wait") return parse_wait(std::move(r), rest);
  if (word == "echo") {
    r.ok = true;
    r.command.kind = Command::Kind::Echo;
    // The text was trimmed at both ends but keeps its inner spacing; echo on its own prints an
    // empty line.
    r.command.text = std::string(rest);
    return r;
  }
  if (word == "quit") {
    if (!rest.empty()) return failure(std::move(r), "expected quit with no arguments");
    r.ok = true;
    r.command.kind = Command::Kind::Quit;
    return r;
  }
  return failure(std::move(r),
                 "unknown command; expected one of emit, phone-status, result, sleep, wait, echo, "
                 "quit");
}

}  // namespace qxsim
