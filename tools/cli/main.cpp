// qxcore-cli: the host side of qxcore from the command line, built on the
// kiv_ API only.
//
//   qxcore-cli [--address ADDRESS] monitor [--count N] [--presence]
//   qxcore-cli [--address ADDRESS] send [--json] REQUEST ARG...
//   qxcore-cli [--address ADDRESS] record [--output FILE] [--duration S]
//
// The tool's own output goes to standard output; the library's trace lines,
// which the library writes to standard output, are moved to standard error
// so that the JSON lines stay clean.
#include <glib-unix.h>
#include <glib.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "json.h"
#include "kiv.h"
#include "monitor.h"
#include "numbers.h"
#include "record.h"
#include "replay.h"
#include "requests.h"
#include "view.h"

namespace {

const char kUsage[] =
    "Usage:\n"
    "  qxcore-cli [--address ADDRESS] monitor [--count N] [--presence]\n"
    "      Attach, register all 22 callbacks and print every event as one JSON line\n"
    "      until interrupted (SIGINT, SIGTERM) or until N events have been printed.\n"
    "      --presence also prints service_status events: whether a core service\n"
    "      owns com.core.qx, once after attaching and then on each change.\n"
    "  qxcore-cli [--address ADDRESS] send [--json] REQUEST ARG...\n"
    "      Make one request, by its kiv_ name or D-Bus method name. Exit status 0\n"
    "      when it returned 0, 1 when it returned -1, 2 for bad arguments. Prints\n"
    "      the outcome on success, the reason (and the kiv_result of a service that\n"
    "      answered) on failure; --json prints either as one JSON object (request,\n"
    "      result, reason, kiv_result) on standard output.\n"
    "  qxcore-cli [--address ADDRESS] record [--output FILE] [--pcap FILE] [--duration S]\n"
    "      Monitor the bus and write one JSON line per message between head units\n"
    "      and the core service (to FILE or standard output) until interrupted or\n"
    "      for S seconds; qxcore-sim --replay FILE plays the service's side back.\n"
    "      --pcap FILE writes the messages as a capture for Wireshark as well.\n"
    "  qxcore-cli [--address ADDRESS] pcap RECORDING FILE\n"
    "      Write a recording of record as a capture (libpcap, DLT_DBUS) to FILE.\n"
    "  qxcore-cli [--address ADDRESS] replay RECORDING [--speed X] [--strict]\n"
    "             [--report-json FILE] [--report-junit FILE]\n"
    "      Make the recorded calls against the running core service at their\n"
    "      recorded pace and report how its answers and signals diverge.\n"
    "  qxcore-cli [--address ADDRESS] view RECORDING [--report REPORT.json] [--output FILE]\n"
    "      Write the recording as a self-contained HTML sequence diagram, marking the\n"
    "      divergences of a replay's JSON report.\n"
    "  qxcore-cli --help | send --help | record --help | replay --help | --version\n"
    "\n"
    "Options:\n"
    "  --address ADDRESS   use the message bus at ADDRESS as the session bus\n"
    "                      (default: $DBUS_SESSION_BUS_ADDRESS)\n"
    "\n"
    "Library trace lines go to standard error (coloured only on a terminal and\n"
    "when NO_COLOR is not set); JSON goes to standard output.\n";

int usage_error(const std::string &message) {
  std::fprintf(stderr, "qxcore-cli: %s\n(run qxcore-cli --help for usage)\n", message.c_str());
  return 2;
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

bool attach() {
  if (kiv_attach_dbus() == 0) return true;
  const char *addr = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  std::fprintf(stderr,
               "\nqxcore-cli: cannot attach: no session bus reachable (DBUS_SESSION_BUS_ADDRESS"
               "=%s)\n",
               addr != nullptr ? addr : "unset");
  return false;
}

GMainLoop *g_main_loop_for_monitor = nullptr;

gboolean quit_monitor(gpointer) {
  g_main_loop_quit(g_main_loop_for_monitor);
  return G_SOURCE_REMOVE;
}

int run_monitor(const std::vector<std::string> &args) {
  uint64_t count = 0;
  bool presence = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (args[i] == "--presence") {
      presence = true;
      continue;
    }
    if (args[i] == "--count") {
      if (i + 1 >= args.size())
        return usage_error("monitor --count needs a value: a positive integer");
      const std::string &n = args[++i];
      if (!qxtools::parse_decimal(n, uint64_t(1), UINT64_MAX, count))
        return usage_error("monitor --count " + n + ": expected a positive integer");
      continue;
    }
    return usage_error("monitor: unexpected argument \"" + args[i] + "\"");
  }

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
  qxcli::monitor_register(out, count,
                          [context] { g_main_context_invoke(context, quit_monitor, nullptr); });
  if (presence) qxcli::monitor_register_presence();
  if (!attach()) leave(1);
  std::fprintf(stderr, "qxcore-cli: monitor: attached; printing events\n");
  std::fflush(stderr);
  g_main_loop_run(g_main_loop_for_monitor);
  qxcli::monitor_close();
  std::fclose(out);
  leave(0);
}

// Whether the failed request reached a service, which then answered (or
// not) for itself; only then is there a kiv_result to speak of.
bool reached_a_service(kiv_error reason) {
  return reason == KIV_ERROR_TIMEOUT || reason == KIV_ERROR_DBUS || reason == KIV_ERROR_RESULT;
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

int run_send(std::vector<std::string> args) {
  bool json = !args.empty() && args[0] == "--json";
  if (json) args.erase(args.begin());
  if (args.empty()) return usage_error("send: missing REQUEST (see qxcore-cli send --help)");
  if (args[0] == "--help" || args[0] == "-h") {
    std::fputs("Usage: qxcore-cli [--address ADDRESS] send [--json] REQUEST ARG...\n\n", stdout);
    qxcli::print_requests(stdout);
    return 0;
  }
  const qxcli::Request *request = qxcli::find_request(args[0]);
  if (request == nullptr)
    return usage_error("send: unknown request \"" + args[0] +
                       "\"; expected a kiv_ name or D-Bus method (see qxcore-cli send --help)");
  std::vector<std::string> rest(args.begin() + 1, args.end());
  std::vector<qxcli::Value> values;
  std::string error;
  if (!qxcli::parse_arguments(*request, rest, values, error))
    return usage_error(std::string("send ") + qxcli::request_kiv_name(*request) + ": " + error);

  FILE *out = take_stdout();
  if (out == nullptr) return usage_error("cannot set up standard output");
  if (!attach()) {
    if (json) print_outcome_json(out, *request, -1, "no session bus reachable");
    leave(1);
  }
  int result = qxcli::call_request(*request, values);
  if (json) {
    print_outcome_json(out, *request, result, result != 0 ? kiv_last_error_text() : nullptr);
    leave(result != 0 ? 1 : 0);
  }
  if (result != 0) {
    std::string answered;
    if (reached_a_service(kiv_last_error()))
      answered = " (kiv_result " + std::to_string(kiv_last_error_result()) + ")";
    std::fprintf(stderr, "\nqxcore-cli: %s returned %d: %s%s\n", qxcli::request_kiv_name(*request),
                 result, kiv_last_error_text(), answered.c_str());
    leave(1);
  }
  std::fprintf(out, "%s returned 0: ok\n", qxcli::request_kiv_name(*request));
  leave(0);
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  size_t i = 0;
  while (i < args.size()) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs("\n", stdout);
      qxcli::print_requests(stdout);
      return 0;
    }
    if (args[i] == "--version") {
      std::printf("qxcore-cli %s\n", QXCORE_VERSION);
      return 0;
    }
    if (args[i] == "--address") {
      if (i + 1 >= args.size()) return usage_error("--address: expected a D-Bus address");
      g_setenv("DBUS_SESSION_BUS_ADDRESS", args[i + 1].c_str(), TRUE);
      i += 2;
      continue;
    }
    break;
  }
  if (i >= args.size())
    return usage_error("missing command: expected monitor, send, record, pcap, replay or view");
  std::string command = args[i];
  std::vector<std::string> rest(args.begin() + i + 1, args.end());
  if (command == "monitor") return run_monitor(rest);
  if (command == "send") return run_send(rest);
  if (command == "record") return qxcli::run_record(rest);
  if (command == "pcap") return qxcli::run_pcap(rest);
  if (command == "replay") return qxcli::run_replay(rest);
  if (command == "view") return qxcli::run_view(rest);
  return usage_error("unknown command \"" + command +
                     "\"; expected monitor, send, record, pcap, replay or view");
}
