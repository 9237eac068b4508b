#include "requests.h"

#include <gio/gio.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <utility>

#include "kiv.h"
#include "numbers.h"
#include "qxcore-dbus.h"
#include "request-names.h"

namespace qxcli {

namespace {

// A parameter's index in `params` is also its index in the method's in_args and in the vector of
// values, so one count_of serves for all three. With -1, parse_arguments skips the length check.
struct Param {
  const char *name;  // from the interface description
  Kind kind;
  int count_of = -1;    // arrays: index of the parameter that gives the length
  bool secret = false;  // "-" reads it from standard input
};

}  // namespace

struct Request {
  int method;       // index in qxcore_dbus_interface_info()->methods
  std::string kiv;  // the kiv_ function
  std::vector<Param> params;
  int (*call)(const std::vector<Value> &v);
};

namespace {

// A kiv_ parameter's C type: the kind of argument it takes and its value
// from the parsed one. Arrays are never passed as NULL: an empty one points
// at a zero element.
template <typename T>
struct CArg;
template <>
struct CArg<int32_t> {
  static constexpr Kind kind = Kind::Int32;
  static int32_t get(const Value &v) { return static_cast<int32_t>(v.integer); }
};
template <>
struct CArg<uint32_t> {
  static constexpr Kind kind = Kind::Uint32;
  static uint32_t get(const Value &v) { return static_cast<uint32_t>(v.unsigned_integer); }
};
template <>
struct CArg<uint64_t> {
  static constexpr Kind kind = Kind::Uint64;
  static uint64_t get(const Value &v) { return v.unsigned_integer; }
};
template <>
struct CArg<uint8_t> {
  static constexpr Kind kind = Kind::Flag;
  static uint8_t get(const Value &v) { return static_cast<uint8_t>(v.integer); }
};
template <>
struct CArg<const char *> {
  static constexpr Kind kind = Kind::String;
  static const char *get(const Value &v) { return v.text.c_str(); }
};
template <typename E, Kind K, std::vector<E> Value::*member>
struct CArray {
  static constexpr Kind kind = K;
  static const E *get(const Value &v) {
    static const E zero[1] = {};
    return (v.*member).empty() ? zero : (v.*member).data();
  }
};
template <>
struct CArg<const int32_t *> : CArray<int32_t, Kind::Int32Array, &Value::int32s> {};
template <>
struct CArg<const uint32_t *> : CArray<uint32_t, Kind::Uint32Array, &Value::uint32s> {};
template <>
struct CArg<const uint8_t *> : CArray<uint8_t, Kind::FlagArray, &Value::flags> {};

// One kiv_ request function: its name, the kinds of its parameters, and a
// call that passes the parsed arguments in order, each as its C type.
struct Call {
  const char *kiv;
  std::vector<Kind> kinds;
  int (*call)(const std::vector<Value> &v);
};

template <auto function, typename... A, std::size_t... I>
int call_with(const std::vector<Value> &v, std::index_sequence<I...>) {
  return function(CArg<A>::get(v[I])...);
}

template <auto function, typename... A>
Call make_call(const char *kiv, int (*)(A...)) {
  return {kiv, {CArg<A>::kind...}, [](const std::vector<Value> &v) {
            return call_with<function, A...>(v, std::index_sequence_for<A...>{});
          }};
}

#define KIV_CALL(function) make_call<function>(#function, function)

// What the interface description cannot say about a request: the kiv_
// function that makes it. Each is matched to its method by name, and its
// parameters to the method's arguments by kind (requests()).
const std::vector<Call> &calls() {
  static const std::vector<Call> table = {
      KIV_CALL(kiv_set_video_focus),        KIV_CALL(kiv_set_audio_focus),
      KIV_CALL(kiv_send_key_event),         KIV_CALL(kiv_send_key_event_lp),
      KIV_CALL(kiv_send_touch_event),       KIV_CALL(kiv_set_navi_focus),
      KIV_CALL(kiv_set_call_avail),         KIV_CALL(kiv_report_location),
      KIV_CALL(kiv_report_gps_satellite),   KIV_CALL(kiv_report_speed),
      KIV_CALL(kiv_report_driving_status),  KIV_CALL(kiv_report_night_mode),
      KIV_CALL(kiv_report_sensor_err),      KIV_CALL(kiv_set_bt_Info),
      KIV_CALL(kiv_req_bt_delayed_pair),    KIV_CALL(kiv_bt_on_ready_for_pair),
      KIV_CALL(kiv_send_bt_auth_data),      KIV_CALL(kiv_report_phone_action),
      KIV_CALL(kiv_report_media_pb_action), KIV_CALL(kiv_set_navi_status),
      KIV_CALL(kiv_send_share_message),     KIV_CALL(kiv_reserve_send_for_debug),
  };
  return table;
}

#undef KIV_CALL

// The kind of a kiv_ parameter of D-Bus type `signature` (booleans are
// 8-bit flags in the kiv_ functions).
Kind kind_of(const char *signature) {
  static const struct {
    const char *signature;
    Kind kind;
  } kKinds[] = {
      {"i", Kind::Int32},        {"u", Kind::Uint32},     {"t", Kind::Uint64},
      {"b", Kind::Flag},         {"s", Kind::String},     {"ai", Kind::Int32Array},
      {"au", Kind::Uint32Array}, {"ab", Kind::FlagArray},
  };
  // The whole signature is compared, so "a" followed by a letter does not match the plain type of
  // that letter.
  for (const auto &k : kKinds)
    if (std::strcmp(k.signature, signature) == 0) return k.kind;
  // g_error logs and then aborts the process, so no return follows. A new D-Bus type needs a row
  // here, a Kind, and a case in the switches over Kind.
  g_error("qxcore-cli: no parameter kind for D-Bus type %s", signature);
}

Request make_request(int index) {
  const GDBusMethodInfo *method = qxcore_dbus_interface_info()->methods[index];
  Request r{index, qxtools::kiv_name(index), {}, nullptr};
  for (GDBusArgInfo **a = method->in_args; a != nullptr && *a != nullptr; ++a) {
    Param p{(*a)->name, kind_of((*a)->signature)};
    p.secret = qxcore_dbus_arg_is_secret(method->name, p.name);
    if (const char *count = qxcore_dbus_arg_get_count(method->name, p.name)) {
      for (int k = 0; method->in_args[k] != nullptr; ++k)
        if (std::strcmp(method->in_args[k]->name, count) == 0) p.count_of = k;
    }
    r.params.push_back(p);
  }
  // The function of that name, with the method's arguments in order.
  for (const Call &c : calls()) {
    if (r.kiv != c.kiv) continue;
    std::vector<Kind> kinds;
    for (const Param &p : r.params) kinds.push_back(p.kind);
    if (kinds != c.kinds)
      g_error("qxcore-cli: the parameters of %s do not match %s", c.kiv, method->name);
    r.call = c.call;
  }
  if (r.call == nullptr)
    g_error("qxcore-cli: no kiv_ function %s for %s", r.kiv.c_str(), method->name);
  return r;
}

const char *method_name(const Request &r) {
  return qxcore_dbus_interface_info()->methods[r.method]->name;
}

const std::vector<Request> &requests() {
  static const std::vector<Request> table = [] {
    std::vector<Request> t;
    for (int i = 0; i < qxtools::method_count(); ++i) t.push_back(make_request(i));
    if (t.size() != calls().size()) g_error("qxcore-cli: a kiv_ function has no method");
    return t;
  }();
  return table;
}

// The words are matched exactly, in lower case; other text has to be a number from 0 to 255 and is
// kept as it is, not reduced to 0 or 1.
bool parse_flag(const std::string &s, int64_t &out) {
  if (s == "true") {
    out = 1;
    return true;
  }
  if (s == "false") {
    out = 0;
    return true;
  }
  return qxtools::parse_signed(s, 0, 255, out);
}

// These texts repeat the limits used in parse_value and parse_flag, so a changed range has to be
// changed here too.
std::string expectation(Kind kind) {
  switch (kind) {
    case Kind::Int32: return "an integer from -2147483648 to 2147483647";
    case Kind::Uint32: return "an integer from 0 to 4294967295";
    case Kind::Uint64: return "an integer from 0 to 18446744073709551615";
    case Kind::Flag: return "true, false or an integer from 0 to 255";
    case Kind::String: return "a UTF-8 text";
    case Kind::Int32Array: return "comma-separated integers from -2147483648 to 2147483647";
    case Kind::Uint32Array: return "comma-separated integers from 0 to 4294967295";
    case Kind::FlagArray: return "comma-separated flags (true, false, 0 to 255)";
  }
  return "";
}

// Splits "[1, 2]" into "1" and "2"; the brackets go just when both are there. Empty or blank text
// gives no items. An empty item between commas is kept: "1,,2" yields three, so the number parser
// gets to judge the middle one.
std::vector<std::string> split_list(std::string s) {
  if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
  std::vector<std::string> items;
  auto trim = [](std::string t) {
    size_t b = t.find_first_not_of(" \t");
    size_t e = t.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
  };
  if (trim(s).empty()) return items;
  size_t start = 0;
  for (;;) {
    size_t comma = s.find(',', start);
    // For the last item `comma` is npos, and substr clamps the huge length to the end of the text.
    // After a trailing comma `start` equals s.size(), which substr accepts, giving one more empty
    // item.
    items.push_back(trim(s.substr(start, comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

// Expects a fresh `v`, since array elements are appended. After a failure `v` may hold the
// elements before the bad one and should not be used.
bool parse_value(const Param &p, const std::string &text, Value &v, std::string &error) {
  auto bad = [&](const std::string &what) {
    error =
        std::string(p.name) + ": \"" + what + "\" is not valid; expected " + expectation(p.kind);
    return false;
  };
  switch (p.kind) {
    case Kind::Int32:
      // `bad` sets the message and returns false, so the || reports and fails in one expression.
      return qxtools::parse_signed(text, INT32_MIN, INT32_MAX, v.integer) || bad(text);
    case Kind::Uint32:
      return qxtools::parse_unsigned(text, 0, UINT32_MAX, v.unsigned_integer) || bad(text);
    case Kind::Uint64:
      return qxtools::parse_unsigned(text, 0, UINT64_MAX, v.unsigned_integer) || bad(text);
    case Kind::Flag: return parse_flag(text, v.integer) || bad(text);
    case Kind::String:
      // This call also refuses a NUL byte, which would otherwise cut the text short when it is
      // passed on as a C string. The message leaves the text out, so a secret is not echoed.
      if (!g_utf8_validate_len(text.data(), text.size(), nullptr)) {
        error = std::string(p.name) + ": the text is not valid UTF-8; expected a UTF-8 text";
        return false;
      }
      v.text = text;
      return true;
    case Kind::Int32Array:
    case Kind::Uint32Array:
    case Kind::FlagArray:
      for (const std::string &item : split_list(text)) {
        int64_t i;
        uint64_t u;
        if (p.kind == Kind::Int32Array) {
          if (!qxtools::parse_signed(item, INT32_MIN, INT32_MAX, i)) return bad(item);
          v.int32s.push_back(static_cast<int32_t>(i));
        } else if (p.kind == Kind::Uint32Array) {
          if (!qxtools::parse_unsigned(item, 0, UINT32_MAX, u)) return bad(item);
          v.uint32s.push_back(static_cast<uint32_t>(u));
        } else {
          // The message quotes the one bad element, not the whole list: "1,x,0" is reported as
          // "x".
          if (!parse_flag(item, i)) return bad(item);
          v.flags.push_back(static_cast<uint8_t>(i));
        }
      }
      return true;
  }
  return false;
}

size_t array_length(const Param &p, const Value &v) {
  switch (p.kind) {
    case Kind::Int32Array: return v.int32s.size();
    case Kind::Uint32Array: return v.uint32s.size();
    case Kind::FlagArray: return v.flags.size();
    default: return 0;
  }
}

// "-" for a secret argument reads it from standard input, so that it need
// not appear on a command line.
bool read_secret(std::string &out) {
  std::string line;
  // One line is taken, without its newline; a carriage return from a CRLF ending goes too. An
  // empty line counts as an empty secret, whereas end of input before a line fails.
  if (!std::getline(std::cin, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  out = line;
  return true;
}

// The names of the secret arguments, e.g. "authData".
std::string secret_names() {
  std::string names;
  for (const Request &r : requests())
    for (const Param &p : r.params)
      if (p.secret) names += (names.empty() ? "" : "/") + std::string(p.name);
  return names;
}

// `text` in lines of at most `width` columns, indented by two, broken at
// spaces.
std::string wrapped(const std::string &text, size_t width) {
  std::string out;
  size_t column = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    if (column > 0 && column + 1 + word.size() > width) {
      out += "\n";
      column = 0;
    }
    out += (column == 0 ? "  " : " ") + word;
    column += (column == 0 ? 2 : 1) + word.size();
    start = end + 1;
  }
  return out + "\n";
}

}  // namespace

const char *kind_name(Kind kind) {
  switch (kind) {
    case Kind::Int32: return "int32";
    case Kind::Uint32: return "uint32";
    case Kind::Uint64: return "uint64";
    case Kind::Flag: return "flag";
    case Kind::String: return "string";
    case Kind::Int32Array: return "int32[]";
    case Kind::Uint32Array: return "uint32[]";
    case Kind::FlagArray: return "flag[]";
  }
  return "?";
}

bool parse_arguments(const Request &request, const std::vector<std::string> &args,
                     std::vector<Value> &values, std::string &error) {
  // The number of arguments is settled first, because the loops below index `args`, `params` and
  // `values` together.
  if (args.size() != request.params.size()) {
    error = "takes " + std::to_string(request.params.size()) + " argument" +
            (request.params.size() == 1 ? "" : "s") + ", got " + std::to_string(args.size()) +
            "; expected: " + request_synopsis(request);
    return false;
  }
  values.assign(args.size(), Value{});
  for (size_t i = 0; i < args.size(); ++i) {
    const Param &p = request.params[i];
    std::string text = args[i];
    // For a parameter that is not secret, "-" is ordinary text. Two secrets given as "-" would
    // take successive lines, in parameter order.
    if (p.secret && text == "-") {
      if (!read_secret(text)) {
        error = std::string(p.name) + ": \"-\" reads it from standard input, which gave no line";
        return false;
      }
    }
    if (!parse_value(p, text, values[i], error)) return false;
  }
  // The library reads exactly `count` elements of each array: the lengths
  // must match, or it would read past the end.
  for (size_t i = 0; i < args.size(); ++i) {
    const Param &p = request.params[i];
    // Lengths wait for a second loop because a count may follow its array and would not be parsed
    // yet in the first. With count 3, "1,2" is refused; with count 0 or -1 just an empty array
    // passes.
    if (p.count_of < 0) continue;
    int64_t count = values[p.count_of].integer;
    size_t expected = count > 0 ? static_cast<size_t>(count) : 0;
    size_t got = array_length(p, values[i]);
    if (got != expected) {
      error = std::string(p.name) + " has " + std::to_string(got) + " element" +
              (got == 1 ? "" : "s") + " but " + request.params[p.count_of].name + " is " +
              std::to_string(count) + "; expected exactly " + request.params[p.count_of].name +
              " elements (none when it is 0 or less)";
      return false;
    }
  }
  return true;
}

// `values` has to come from a successful parse_arguments for this same request; neither their
// number nor the array lengths are checked again.
int call_request(const Request &request, const std::vector<Value> &values) {
  return request.call(values);
}

const Request *find_request(const std::string &name) {
  int method = qxtools::find_method(name);
  return method < 0 ? nullptr : &requests()[method];
}

const char *request_kiv_name(const Request &request) { return request.kiv.c_str(); }

size_t request_param_count(const Request &request) { return request.params.size(); }

bool request_replies_result(const Request &request) {
  const GDBusMethodInfo *method = qxcore_dbus_interface_info()->methods[request.method];
  return method->out_args != nullptr && method->out_args[0] != nullptr;
}

std::string request_synopsis(const Request &request) {
  std::string s = request.kiv + " (" + method_name(request) + ")";
  if (request.params.empty()) s += " (no arguments)";
  for (const Param &p : request.params) s += std::string(" ") + p.name + ":" + kind_name(p.kind);
  return s;
}

std::string requests_help() {
  std::string text = "Requests (kiv_ name, D-Bus method in brackets; either may be used):\n";
  for (const Request &r : requests()) {
    text += "  " + r.kiv + " (" + method_name(r) + ")\n     ";
    if (r.params.empty()) text += " (no arguments)";
    for (const Param &p : r.params) text += std::string(" ") + p.name + ":" + kind_name(p.kind);
    text += "\n";
  }
  text +=
      "\nArgument syntax:\n"
      "  int32, uint32, uint64  decimal, or hexadecimal with 0x (no sign for unsigned)\n"
      "  flag                   true, false, or 0 to 255 (any non-zero value is true)\n"
      "  string                 UTF-8 text (quote it for the shell); " +
      secret_names() +
      " \"-\"\n"
      "                         reads the secret from standard input\n"
      "  T[]                    comma-separated elements, e.g. 1,2,3 or [1,2,3];\n"
      "                         \"\" or [] for an empty array\n";
  std::string counts = "An array's length must equal the count it goes with: ";
  for (const Request &r : requests()) {
    // One entry per count of the request, in the order of its arrays.
    std::vector<std::pair<int, std::string>> groups;
    for (const Param &p : r.params) {
      if (p.count_of < 0) continue;
      auto g = std::find_if(groups.begin(), groups.end(),
                            [&](const auto &e) { return e.first == p.count_of; });
      if (g == groups.end())
        groups.emplace_back(p.count_of, p.name);
      else
        g->second += std::string("/") + p.name;
    }
    for (const auto &[count, arrays] : groups)
      counts += std::string(r.params[count].name) + " for " + arrays + ", ";
  }
  counts.resize(counts.size() - 2);
  counts += " (empty when the count is 0 or less).";
  return text + wrapped(counts, 76);
}

}  // namespace qxcli
