// qxcore-cli: the host side of qxcore from the command line, built on the
// kiv_ API only.
//
//   qxcore-cli [--address ADDRESS] COMMAND [OPTION...] [ARG...]
//
// with the commands monitor, send, record, pcap, replay and view, each
// with options of its own (options.h).
//
// The tool's own output goes to standard output; the library's trace lines,
// which the library writes to standard output, are moved to standard error
// so that the JSON lines stay clean.
#include <gio/gio.h>
#include <glib-unix.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "json.h"
#include "kiv.h"
#include "monitor.h"
#include "numbers.h"
#include "options.h"
#include "printable-word.h"
#include "record.h"
#include "replay.h"
#include "requests.h"
#include "view.h"

namespace {

// What --help says above the options; the commands' own --help shows
// their options in full.
const char kSummary[] =
    "Commands:\n"
    "  qxcore-cli [--address ADDRESS] monitor [--count N] [--presence] [--timeout S]\n"
    "      Attach, register all 22 callbacks and print every event as one JSON line\n"
    "      until interrupted (SIGINT, SIGTERM) or until N events have been printed.\n"
    "      --presence also prints service_status events: whether a core service\n"
    "      owns com.core.qx, once after attaching and then on each change.\n"
    "  qxcore-cli [--address ADDRESS] send [--json] [--timeout S] REQUEST ARG...\n"
    "      Make one request, by its kiv_ name or D-Bus method name. Prints the\n"
    "      outcome on success, the reason (and the kiv_result of a service that\n"
    "      answered) on failure; --json prints either as one JSON object (request,\n"
    "      result, reason, kiv_result) on standard output.\n"
    "  qxcore-cli [--address ADDRESS] record [--output FILE] [--pcap FILE] [--duration S]\n"
    "             [--timeout S]\n"
    "      Monitor the bus and write one JSON line per message between head units\n"
    "      and the core service (to FILE or standard output) until interrupted or\n"
    "      for S seconds; qxcore-sim --replay FILE plays the service's side back.\n"
    "      --pcap FILE writes the messages as a capture for Wireshark as well.\n"
    "  qxcore-cli [--address ADDRESS] pcap RECORDING FILE\n"
    "      Write a recording of record as a capture (libpcap, DLT_DBUS) to FILE.\n"
    "  qxcore-cli [--address ADDRESS] replay RECORDING [--speed X] [--strict]\n"
    "             [--report-json FILE] [--report-junit FILE] [--timeout S]\n"
    "      Make the recorded calls against the running core service at their\n"
    "      recorded pace and report how its answers and signals diverge.\n"
    "  qxcore-cli [--address ADDRESS] view RECORDING [--report REPORT.json] [--output FILE]\n"
    "      Write the recording as a self-contained HTML sequence diagram, marking the\n"
    "      divergences of a replay's JSON report.\n"
    "  qxcore-cli COMMAND --help shows the options of a command.\n"
    "\n"
    "--timeout S: the commands that wait on the bus wait at most S seconds (default\n"
    "25) for the bus and the core service: send for the attach and the request\n"
    "together, monitor for the attach, record for connecting to the bus and becoming\n"
    "its monitor, replay for connecting and for each answer.";

const char kExitStatus[] =
    "Exit status: 0 done; 1 failed (the request returned -1, no bus, a file that\n"
    "cannot be read or written, a divergence under --strict); 2 bad arguments (and\n"
    "a recording that replay cannot read); 3 timeout (the bus or the core service\n"
    "did not answer within --timeout).\n"
    "\n"
    "Library trace lines go to standard error (coloured only on a terminal and\n"
    "when NO_COLOR is not set); JSON goes to standard output.";

int usage_error(const std::string &message) {
  std::fprintf(stderr, "qxcore-cli: %s\n(run qxcore-cli --help for usage)\n",
               qxtools::printable_text(message).c_str());
  return qxcli::kExitUsage;
}

// Points fd 1 at standard error and returns a stream on the original
// standard output for the tool's own lines.
FILE *take_stdout() {
  std::fflush(stdout);
  int fd = dup(STDOUT_FILENO);
  if (fd < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return nullptr;
  // The library colours its trace lines; ask for plain ones unless they
  // reach a terminal and NO_COLOR is unset (a QXCORE_TRACE of the user's
  // own is kept).
  const char *no_color = g_getenv("NO_COLOR");
  if (!isatty(STDERR_FILENO) || (no_color != nullptr && no_color[0] != '\0'))
    g_setenv("QXCORE_TRACE", "plain", FALSE);
  setvbuf(stdout, nullptr, _IOLBF, 0);
  return fdopen(fd, "w");
}

// The library has no teardown and its bus thread is never joined, so the
// tool leaves with _exit once its own output is flushed.
[[noreturn]] void leave(int status) {
  std::fflush(nullptr);
  _exit(status);
}

// The outcome of a request as one JSON object: request, result, reason (null
// on success), and kiv_result when the service answered one (null otherwise).
void print_outcome_json(FILE *out, const qxcli::Request &request, int result, const char *reason) {
  std::string line = "{\"request\":";
  qxtools::json_append_string(line, qxcli::request_kiv_name(request));
  line += ",\"result\":" + std::to_string(result) + ",\"reason\":";
  if (reason != nullptr)
    qxtools::json_append_cstring(line, reason);
  else
    line += "null";
  line += ",\"kiv_result\":";
  if (result == 0 && qxcli::request_replies_result(request))
    line += "0";
  else if (result != 0 && kiv_last_error() == KIV_ERROR_RESULT)
    line += std::to_string(kiv_last_error_result());
  else
    line += "null";
  line += "}\n";
  std::fputs(line.c_str(), out);
}

// Attaches to the bus of --address within the --timeout. On failure prints
// why and returns the exit status, with the outcome as JSON on `json` for
// `request` when given; 0 once attached.
int attach(FILE *json = nullptr, const qxcli::Request *request = nullptr) {
  // The address was checked as --address was read.
  if (const char *address = qxcli::bus_address()) kiv_set_bus_address(address);
  kiv_set_request_timeout(qxcli::timeout_ms());
  if (kiv_attach_dbus() == 0) return qxcli::kExitOk;
  const bool timed_out = kiv_last_error() == KIV_ERROR_TIMEOUT;
  std::string why = kiv_last_error_text();
  if (timed_out) {
    why += ": no answer from the bus or the core service within " + qxcli::timeout_text() + " s";
  } else if (g_strcmp0(g_getenv("QXCORE_TRACE"), "off") != 0) {
    // The library has written its failure text without a line end (to
    // standard output, which is standard error now): end it.
    std::fflush(stdout);
    std::fputc('\n', stderr);
  }
  std::fprintf(stderr, "qxcore-cli: cannot attach to %s: %s\n", qxcli::bus_label().c_str(),
               qxtools::printable_text(why).c_str());
  if (json != nullptr)
    print_outcome_json(json, *request, -1, timed_out ? "timeout" : "no session bus reachable");
  return timed_out ? qxcli::kExitTimeout : qxcli::kExitFailed;
}

GMainLoop *g_main_loop_for_monitor = nullptr;

gboolean quit_monitor(gpointer) {
  g_main_loop_quit(g_main_loop_for_monitor);
  return G_SOURCE_REMOVE;
}

uint64_t g_count = 0;

// --count: GLib's message for a missing value would not say what it takes.
gboolean take_count(const gchar *, const gchar *value, gpointer, GError **error) {
  if (value == nullptr) {
    g_set_error(error, G_OPTION_ERROR, G_OPTION_ERROR_BAD_VALUE,
                "--count needs a value: a positive integer");
    return FALSE;
  }
  if (!qxtools::parse_decimal(value, uint64_t(1), UINT64_MAX, g_count)) {
    g_set_error(error, G_OPTION_ERROR, G_OPTION_ERROR_BAD_VALUE,
                "--count %s: expected a positive integer", value);
    return FALSE;
  }
  return TRUE;
}

int run_monitor(const std::vector<std::string> &arguments) {
  std::vector<std::string> args = arguments;
  gboolean presence = FALSE;
  const GOptionEntry entries[] = {
      {"count", 0, G_OPTION_FLAG_OPTIONAL_ARG, G_OPTION_ARG_CALLBACK,
       reinterpret_cast<gpointer>(take_count), "Stop after N events (a positive integer)", "N"},
      {"presence", 0, 0, G_OPTION_ARG_NONE, &presence,
       "Also print service_status events: whether a core service owns com.core.qx, once "
       "after attaching and then on each change",
       nullptr},
      {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr}};
  qxcli::CommandOptions options(
      "monitor", "",
      "Attach, register all 22 callbacks and print every event as one JSON line\n"
      "({\"event\":NAME,\"args\":{...}}) until interrupted (SIGINT, SIGTERM) or until N\n"
      "events have been printed. --timeout bounds the attach.");
  options.add(entries);
  options.add_timeout();
  if (!options.parse(args)) return qxcli::kExitUsage;
  if (!args.empty()) return options.usage_error("unexpected argument \"" + args[0] + "\"");

  FILE *out = take_stdout();
  if (out == nullptr) return usage_error("cannot set up standard output");

  // The main thread waits on a context of its own: the library's bus thread
  // iterates the global default context.
  GMainContext *context = g_main_context_new();
  g_main_loop_for_monitor = g_main_loop_new(context, FALSE);
  for (int sig : {SIGINT, SIGTERM}) {
    GSource *s = g_unix_signal_source_new(sig);
    g_source_set_callback(s, quit_monitor, nullptr, nullptr);
    g_source_attach(s, context);
    g_source_unref(s);
  }
  qxcli::monitor_register(out, g_count,
                          [context] { g_main_context_invoke(context, quit_monitor, nullptr); });
  if (presence) qxcli::monitor_register_presence();
  if (int status = attach(); status != qxcli::kExitOk) leave(status);
  std::fprintf(stderr, "qxcore-cli: monitor: attached; printing events\n");
  std::fflush(stderr);
  g_main_loop_run(g_main_loop_for_monitor);
  qxcli::monitor_close();
  std::fclose(out);
  leave(qxcli::kExitOk);
}

// Whether the failed request reached a service, which then answered for
// itself; only then is there a kiv_result to speak of.
bool reached_a_service(kiv_error reason) {
  return reason == KIV_ERROR_DBUS || reason == KIV_ERROR_RESULT;
}

int run_send(const std::vector<std::string> &arguments) {
  std::vector<std::string> args = arguments;
  gboolean json = FALSE;
  const GOptionEntry entries[] = {
      {"json", 0, 0, G_OPTION_ARG_NONE, &json,
       "Print the outcome as one JSON object (request, result, reason, kiv_result) on "
       "standard output",
       nullptr},
      {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr}};
  qxcli::CommandOptions options(
      "send", "REQUEST ARG...",
      "Make one request, by its kiv_ name or D-Bus method name, with one ARG per\n"
      "parameter. Prints the outcome on success, the reason (and the kiv_result of a\n"
      "service that answered) on failure. Exit status 0 when it returned 0, 1 when it\n"
      "returned -1, 2 for bad arguments, 3 when the bus or the service did not answer\n"
      "within --timeout (attaching and the request together).");
  options.add(entries);
  options.add_timeout();
  options.options_first();
  options.set_description(qxcli::requests_help());
  if (!options.parse(args)) return qxcli::kExitUsage;
  if (args.empty()) return options.usage_error("missing REQUEST (see qxcore-cli send --help)");
  const qxcli::Request *request = qxcli::find_request(args[0]);
  if (request == nullptr)
    return options.usage_error("unknown request \"" + args[0] +
                               "\"; expected a kiv_ name or D-Bus method (see qxcore-cli send "
                               "--help)");
  std::vector<std::string> rest(args.begin() + 1, args.end());
  std::vector<qxcli::Value> values;
  std::string error;
  if (!qxcli::parse_arguments(*request, rest, values, error))
    return options.usage_error(std::string(qxcli::request_kiv_name(*request)) + ": " + error);

  FILE *out = take_stdout();
  if (out == nullptr) return usage_error("cannot set up standard output");
  const gint64 start = g_get_monotonic_time();
  if (int status = attach(json ? out : nullptr, request); status != qxcli::kExitOk) leave(status);
  // The attach and the request share the --timeout.
  kiv_set_request_timeout(qxcli::remaining_ms(start, qxcli::timeout_ms()));
  int result = qxcli::call_request(*request, values);
  const kiv_error reason = kiv_last_error();
  const int status = result == 0                   ? qxcli::kExitOk
                     : reason == KIV_ERROR_TIMEOUT ? qxcli::kExitTimeout
                                                   : qxcli::kExitFailed;
  if (json) {
    print_outcome_json(out, *request, result, result != 0 ? kiv_last_error_text() : nullptr);
    leave(status);
  }
  if (result != 0) {
    std::string answered;
    if (reached_a_service(reason))
      answered = " (kiv_result " + std::to_string(kiv_last_error_result()) + ")";
    std::fprintf(stderr, "qxcore-cli: %s returned %d: %s%s\n", qxcli::request_kiv_name(*request),
                 result, kiv_last_error_text(), answered.c_str());
    leave(status);
  }
  std::fprintf(out, "%s returned 0: ok\n", qxcli::request_kiv_name(*request));
  leave(qxcli::kExitOk);
}

// --address: GLib's message for a missing value would not say what it takes.
gboolean take_address(const gchar *, const gchar *value, gpointer, GError **error) {
  if (value == nullptr || !g_dbus_is_address(value)) {
    g_set_error(error, G_OPTION_ERROR, G_OPTION_ERROR_BAD_VALUE,
                "--address%s%s: expected a D-Bus address (such as unix:path=/run/bus)",
                value != nullptr ? " " : "", value != nullptr ? value : "");
    return FALSE;
  }
  qxcli::set_bus_address(value);
  return TRUE;
}

}  // namespace

int main(int argc, char **argv) {
  // GLib writes --help in the terminal's character set.
  std::setlocale(LC_CTYPE, "");
  gboolean version = FALSE;
  const GOptionEntry entries[] = {
      {"address", 0, G_OPTION_FLAG_OPTIONAL_ARG, G_OPTION_ARG_CALLBACK,
       reinterpret_cast<gpointer>(take_address),
       "Use the message bus at ADDRESS (default: the session bus, $DBUS_SESSION_BUS_ADDRESS)",
       "ADDRESS"},
      {"version", 0, 0, G_OPTION_ARG_NONE, &version, "Print the version and exit", nullptr},
      {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr}};
  g_autoptr(GOptionContext) context = g_option_context_new("COMMAND [ARG...]");
  g_option_context_set_summary(context, kSummary);
  const std::string description = qxcli::requests_help() + "\n" + kExitStatus;
  g_option_context_set_description(context, description.c_str());
  g_option_context_add_main_entries(context, entries, nullptr);
  // The command's own options follow the command.
  g_option_context_set_strict_posix(context, TRUE);
  g_autoptr(GError) error = nullptr;
  if (!g_option_context_parse(context, &argc, &argv, &error)) return usage_error(error->message);
  if (version) {
    std::printf("qxcore-cli %s\n", QXCORE_VERSION);
    return qxcli::kExitOk;
  }
  if (argc < 2)
    return usage_error("missing command: expected monitor, send, record, pcap, replay or view");
  const std::string command = argv[1];
  std::vector<std::string> rest(argv + 2, argv + argc);
  static const struct {
    const char *name;
    int (*run)(const std::vector<std::string> &);
  } kCommands[] = {{"monitor", run_monitor},      {"send", run_send},
                   {"record", qxcli::run_record}, {"pcap", qxcli::run_pcap},
                   {"replay", qxcli::run_replay}, {"view", qxcli::run_view}};
  for (const auto &c : kCommands)
    if (command == c.name) return c.run(rest);
  return usage_error("unknown command \"" + command +
                     "\"; expected monitor, send, record, pcap, replay or view");
}
