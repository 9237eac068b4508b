// qxcore-sim: a development core service. Owns com.core.qx on the session
// bus (or the bus given by --address), serves /com/core/qx with every
// method of com.halvern.QXCore.dbus, logs each call as one JSON line and
// runs commands from standard input or a script.
#include <gio/gio.h>
#include <gio/gunixinputstream.h>
#include <glib-unix.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "control.h"
#include "numbers.h"
#include "printable-word.h"
#include "qxcore-dbus.h"
#include "replay.h"
#include "request-names.h"
#include "script-runner.h"
#include "sim-service.h"

namespace {

constexpr const char *kBusName = "com.core.qx";

struct App {
  GMainLoop *loop = nullptr;
  int status = 0;
  GInputStream *input = nullptr;
  std::unique_ptr<qxsim::SimService> service;
  std::unique_ptr<qxsim::SimControl> control;
  std::unique_ptr<qxsim::ScriptRunner> runner;
  std::unique_ptr<qxsim::Replayer> replayer;  // --replay: instead of the runner
  std::string bus_label;
  // Stopped by SIGINT or SIGTERM rather than by quit or Quit, which answer
  // the late calls as set.
  bool interrupted = false;

  App() = default;
  App(const App &) = delete;
  App &operator=(const App &) = delete;
  ~App() {
    if (input != nullptr) g_object_unref(input);
    if (loop != nullptr) g_main_loop_unref(loop);
  }
};

void stop(App *app, int status) {
  if (status != 0) app->status = status;
  g_main_loop_quit(app->loop);
}

// Parses METHOD=NUMBER options; prints the problem and returns false.
bool method_value(const char *option, const char *text, int64_t min, int64_t max, int &method,
                  int64_t &value) {
  std::string s = text;
  size_t eq = s.find('=');
  method = qxtools::find_method(s.substr(0, eq));
  if (eq == std::string::npos || method < 0 ||
      !qxtools::parse_decimal(std::string_view(s).substr(eq + 1), min, max, value)) {
    std::fprintf(stderr,
                 "qxcore-sim: %s %s: expected METHOD=NUMBER with a method of "
                 "com.halvern.QXCore.dbus and a number from %lld to %lld\n",
                 option, text, static_cast<long long>(min), static_cast<long long>(max));
    return false;
  }
  return true;
}

void on_name_acquired(GDBusConnection *, const gchar *, gpointer data) {
  auto *app = static_cast<App *>(data);
  std::fprintf(stderr, "qxcore-sim: ready: %s at /com/core/qx on %s\n", kBusName,
               app->bus_label.c_str());
  std::fflush(stderr);
  if (app->replayer != nullptr) {
    app->replayer->start();
  } else if (app->runner == nullptr) {
    app->runner =
        std::make_unique<qxsim::ScriptRunner>(app->input, *app->service, [app] { stop(app, 0); });
    app->runner->start();
  }
}

void on_name_lost(GDBusConnection *connection, const gchar *, gpointer data) {
  auto *app = static_cast<App *>(data);
  if (connection == nullptr || g_dbus_connection_is_closed(connection))
    std::fprintf(stderr, "qxcore-sim: lost the bus connection\n");
  else
    std::fprintf(stderr, "qxcore-sim: cannot own %s: another core service owns it\n", kBusName);
  stop(app, 1);
}

gboolean on_unix_signal(gpointer data) {
  static_cast<App *>(data)->interrupted = true;
  stop(static_cast<App *>(data), 0);
  return G_SOURCE_CONTINUE;
}

// The command line, as GOption leaves it.
struct Options {
  gchar *address = nullptr;
  gchar *log_path = nullptr;
  gchar *script_path = nullptr;
  GStrv results = nullptr;
  GStrv errors = nullptr;
  GStrv delays = nullptr;
  gchar *replay_path = nullptr;
  double speed = 1.0;
  GStrv ignores = nullptr;
  gboolean strict = FALSE;
  gboolean latency = FALSE;
  gboolean order = FALSE;
  gchar *report_json = nullptr;
  gchar *report_junit = nullptr;
  gboolean version = FALSE;

  Options() = default;
  Options(const Options &) = delete;
  Options &operator=(const Options &) = delete;
  ~Options() {
    g_free(address);
    g_free(log_path);
    g_free(script_path);
    g_strfreev(results);
    g_strfreev(errors);
    g_strfreev(delays);
    g_free(replay_path);
    g_strfreev(ignores);
    g_free(report_json);
    g_free(report_junit);
  }
};

// Exit status of a step that ends the program; kContinue when it does not.
constexpr int kContinue = -1;

int parse_options(int &argc, char **&argv, Options &o) {
  const GOptionEntry entries[] = {
      {"address", 0, 0, G_OPTION_ARG_STRING, &o.address,
       "Connect to the message bus at ADDRESS instead of the session bus", "ADDRESS"},
      {"result", 0, 0, G_OPTION_ARG_STRING_ARRAY, &o.results,
       "Answer METHOD with kiv_result CODE (methods that reply kiv_result; default 0)",
       "METHOD=CODE"},
      {"error", 0, 0, G_OPTION_ARG_STRING_ARRAY, &o.errors, "Answer METHOD with a D-Bus error",
       "METHOD"},
      {"delay", 0, 0, G_OPTION_ARG_STRING_ARRAY, &o.delays,
       "Answer METHOD after MS milliseconds (other calls are answered meanwhile)", "METHOD=MS"},
      {"log", 0, 0, G_OPTION_ARG_FILENAME, &o.log_path,
       "Write the JSON call log to FILE instead of standard output", "FILE"},
      {"script", 0, 0, G_OPTION_ARG_FILENAME, &o.script_path,
       "Read commands from FILE instead of standard input", "FILE"},
      {"replay", 0, 0, G_OPTION_ARG_FILENAME, &o.replay_path,
       "Play the service's side of a recording of qxcore-cli record and report how the "
       "head unit's calls diverge from it",
       "FILE"},
      {"speed", 0, 0, G_OPTION_ARG_DOUBLE, &o.speed,
       "Replay X times as fast (0.01 to 100; default 1)", "X"},
      {"ignore", 0, 0, G_OPTION_ARG_STRING_ARRAY, &o.ignores,
       "Leave the argument FIELD out when a replay compares calls (timestamp always is)", "FIELD"},
      {"strict", 0, 0, G_OPTION_ARG_NONE, &o.strict,
       "Be strict: answer requests whose array lengths differ from their counts with a "
       "D-Bus error, and exit 1 when a replay finds any divergence",
       nullptr},
      {"latency", 0, 0, G_OPTION_ARG_NONE, &o.latency,
       "Answer each replayed call after its recorded latency (divided by --speed)", nullptr},
      {"order", 0, 0, G_OPTION_ARG_NONE, &o.order,
       "Count a signal that a replay sends on the other side of a call than recorded as a "
       "divergence",
       nullptr},
      {"report-json", 0, 0, G_OPTION_ARG_FILENAME, &o.report_json,
       "Also write the replay's divergence report to FILE as JSON", "FILE"},
      {"report-junit", 0, 0, G_OPTION_ARG_FILENAME, &o.report_junit,
       "Also write the replay's divergence report to FILE as JUnit XML", "FILE"},
      {"version", 0, 0, G_OPTION_ARG_NONE, &o.version, "Print the version and exit", nullptr},
      {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr}};
  g_autoptr(GOptionContext) ctx = g_option_context_new("- development core service for qxcore");
  g_option_context_set_summary(
      ctx,
      "Owns com.core.qx and serves /com/core/qx (interface com.halvern.QXCore.dbus).\n"
      "Every call received is printed as one JSON line. Commands, one per line:\n"
      "  emit SIGNAL ARGS       e.g. emit mic_req_cb (true, false, true, -1)\n"
      "  phone-status JSON      e.g. phone-status [{\"value1\":1,\"text1\":\"Alice\"}]\n"
      "  result METHOD CODE     e.g. result report_night_mode_data 3\n"
      "  sleep MS               pause the commands; calls are still answered\n"
      "  wait METHOD [MS]       pause until a call of METHOD arrives\n"
      "  echo TEXT              print TEXT on standard error\n"
      "  quit                   stop the service\n"
      "Lines starting with # are comments.\n"
      "Control interface: com.halvern.QXCore.Sim at /com/core/qx/sim (see qxcore-sim(1)).");
  g_option_context_add_main_entries(ctx, entries, nullptr);
  g_autoptr(GError) error = nullptr;
  if (!g_option_context_parse(ctx, &argc, &argv, &error)) {
    std::fprintf(stderr, "qxcore-sim: %s (see qxcore-sim --help)\n", error->message);
    return 2;
  }
  if (argc > 1) {
    std::fprintf(stderr, "qxcore-sim: unexpected argument \"%s\" (see qxcore-sim --help)\n",
                 argv[1]);
    return 2;
  }
  if (o.version) {
    std::printf("qxcore-sim %s\n", QXCORE_VERSION);
    return 0;
  }
  return kContinue;
}

// --replay and its companions: the recording read and the replay options set.
int load_replay(const Options &o, qxtools::Recording &recording,
                qxsim::Replayer::Options &replay_options) {
  if (o.replay_path == nullptr) {
    if (o.ignores == nullptr && o.speed == 1.0 && !o.latency && !o.order &&
        o.report_json == nullptr && o.report_junit == nullptr)
      return kContinue;
    std::fprintf(stderr,
                 "qxcore-sim: --speed, --ignore, --latency, --order, --report-json and "
                 "--report-junit need --replay FILE\n");
    return 2;
  }
  if (o.script_path != nullptr) {
    std::fprintf(stderr, "qxcore-sim: --replay and --script exclude each other\n");
    return 2;
  }
  if (!(o.speed >= 0.01 && o.speed <= 100)) {
    std::fprintf(stderr, "qxcore-sim: --speed %g: expected a number from 0.01 to 100\n", o.speed);
    return 2;
  }
  replay_options.speed = o.speed;
  replay_options.latency = o.latency;
  replay_options.order = o.order;
  if (o.report_json != nullptr) replay_options.report_json = o.report_json;
  if (o.report_junit != nullptr) replay_options.report_junit = o.report_junit;
  replay_options.ignore.push_back("timestamp");
  for (gchar **f = o.ignores; f != nullptr && *f != nullptr; ++f) {
    if (!qxtools::is_argument_name(*f)) {
      std::fprintf(stderr,
                   "qxcore-sim: --ignore %s: no method of com.halvern.QXCore.dbus has an "
                   "argument of that name\n",
                   *f);
      return 2;
    }
    replay_options.ignore.push_back(*f);
  }
  std::string problem;
  if (!qxtools::load_recording(o.replay_path, recording, problem)) {
    std::fprintf(stderr, "qxcore-sim: %s: %s\n", qxtools::printable_text(o.replay_path).c_str(),
                 qxtools::printable_text(problem).c_str());
    return 2;
  }
  return kContinue;
}

// --result, --error and --delay: how the service answers.
int configure_answers(const Options &o, qxsim::SimService &service) {
  for (gchar **r = o.results; r != nullptr && *r != nullptr; ++r) {
    int method;
    int64_t code;
    if (!method_value("--result", *r, INT32_MIN, INT32_MAX, method, code)) return 2;
    const GDBusMethodInfo *m = qxcore_dbus_interface_info()->methods[method];
    if (m->out_args == nullptr || m->out_args[0] == nullptr) {
      std::fprintf(stderr,
                   "qxcore-sim: --result %s: %s has no kiv_result (it replies \"()\"); "
                   "use --error to make it fail\n",
                   *r, m->name);
      return 2;
    }
    service.set_result(method, static_cast<int32_t>(code));
  }
  for (gchar **e = o.errors; e != nullptr && *e != nullptr; ++e) {
    int method = qxtools::find_method(*e);
    if (method < 0) {
      std::fprintf(stderr, "qxcore-sim: --error %s: expected a method of com.halvern.QXCore.dbus\n",
                   *e);
      return 2;
    }
    service.set_error(method);
  }
  for (gchar **d = o.delays; d != nullptr && *d != nullptr; ++d) {
    int method;
    int64_t ms;
    if (!method_value("--delay", *d, 0, qxsim::kMaxSleepMs, method, ms)) return 2;
    service.set_delay(method, static_cast<uint32_t>(ms));
  }
  return kContinue;
}

// Where commands come from: the script, standard input, or (replaying) nowhere.
int open_commands(const Options &o, App &app) {
  if (o.replay_path != nullptr) return kContinue;
  if (o.script_path == nullptr) {
    app.input = g_unix_input_stream_new(0, FALSE);
    return kContinue;
  }
  g_autoptr(GError) error = nullptr;
  GFile *file = g_file_new_for_path(o.script_path);
  GFileInputStream *in = g_file_read(file, nullptr, &error);
  g_object_unref(file);
  if (in == nullptr) {
    std::fprintf(stderr, "qxcore-sim: cannot read %s: %s\n", o.script_path, error->message);
    return 2;
  }
  app.input = G_INPUT_STREAM(in);
  return kContinue;
}

// The bus connection, with /com/core/qx and the control object exported.
int connect_and_export(const Options &o, App &app, GDBusConnection *&connection) {
  g_autoptr(GError) error = nullptr;
  if (o.address != nullptr) {
    connection = g_dbus_connection_new_for_address_sync(
        o.address,
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    app.bus_label = o.address;
  } else {
    connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    app.bus_label = "the session bus";
  }
  if (connection == nullptr) {
    std::fprintf(stderr, "qxcore-sim: cannot connect to %s: %s\n", app.bus_label.c_str(),
                 error->message);
    return 1;
  }
  g_dbus_connection_set_exit_on_close(connection, FALSE);
  if (!app.service->export_on(connection, &error)) {
    std::fprintf(stderr, "qxcore-sim: cannot export /com/core/qx: %s\n", error->message);
    return 1;
  }
  app.control = std::make_unique<qxsim::SimControl>(*app.service, [&app] { stop(&app, 0); });
  if (!app.control->export_on(connection, &error)) {
    std::fprintf(stderr, "qxcore-sim: cannot export %s: %s\n", qxsim::kControlPath, error->message);
    return 1;
  }
  return kContinue;
}

// While stopping, every new call to the service's objects is answered at
// once with the stopping error, in GDBus's worker thread, and goes no
// further: dispatched, it would wait for a main loop that no longer runs,
// and after the objects go it would get UnknownMethod.
GDBusMessage *refuse_while_stopping(GDBusConnection *connection, GDBusMessage *message,
                                    gboolean incoming, gpointer) {
  if (!incoming || g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_METHOD_CALL)
    return message;
  const char *path = g_dbus_message_get_path(message);
  if (g_strcmp0(path, QXCORE_DBUS_OBJECT_PATH) != 0 && g_strcmp0(path, qxsim::kControlPath) != 0)
    return message;
  if ((g_dbus_message_get_flags(message) & G_DBUS_MESSAGE_FLAGS_NO_REPLY_EXPECTED) == 0) {
    GDBusMessage *reply = g_dbus_message_new_method_error(
        message, qxsim::SimService::kStoppingError, "qxcore-sim: the service is stopping");
    g_dbus_connection_send_message(connection, reply, G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr,
                                   nullptr);
    g_object_unref(reply);
  }
  g_object_unref(message);
  return nullptr;
}

// Leaves the bus so that no call goes unanswered or is answered wrongly:
// the name goes first (ReleaseName is synchronous, so no new call reaches
// the service by its name after it); calls that come later, to the unique
// name, get the stopping error; the calls already received are served (an
// object that went first would make them UnknownMethod), then the late
// calls are answered (after a signal with an error, not with a success
// before its time), and only then do the objects go.
void leave_the_bus(App &app, GDBusConnection *connection, guint owner) {
  g_bus_unown_name(owner);
  g_dbus_connection_add_filter(connection, refuse_while_stopping, nullptr, nullptr);
  // A round trip to the bus: its reply is read after every call read before
  // the filter was in place, so each of those is dispatched by now.
  g_autoptr(GVariant) pong = g_dbus_connection_call_sync(
      connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.Peer",
      "Ping", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
  // Bounded: nothing new is dispatched now, but a stop must end regardless.
  for (int i = 0; i < 10000 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
  if (app.interrupted)
    app.service->refuse_pending();
  else
    app.service->answer_pending_now();
  app.control.reset();
  app.service->unexport();
  // Closed, not only flushed: the calls that the filter still answers would
  // otherwise be cut off by the exit.
  g_dbus_connection_flush_sync(connection, nullptr, nullptr);
  g_dbus_connection_close_sync(connection, nullptr, nullptr);
}

// Owns the name and runs until quit, then leaves the bus in order.
void run(App &app, GDBusConnection *connection, bool strict) {
  app.loop = g_main_loop_new(nullptr, FALSE);
  g_unix_signal_add(SIGINT, on_unix_signal, &app);
  g_unix_signal_add(SIGTERM, on_unix_signal, &app);
  guint owner =
      g_bus_own_name_on_connection(connection, kBusName, G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
                                   on_name_acquired, on_name_lost, &app, nullptr);
  g_main_loop_run(app.loop);

  if (app.replayer != nullptr && app.replayer->report(stderr) > 0 && strict) app.status = 1;

  // A replay goes on deciding the answers of the calls served while leaving.
  app.runner.reset();
  leave_the_bus(app, connection, owner);
  app.replayer.reset();
  app.service.reset();
}

}  // namespace

int main(int argc, char **argv) {
  std::signal(SIGPIPE, SIG_IGN);
  // GLib writes --help in the terminal's character set.
  std::setlocale(LC_CTYPE, "");

  Options options;
  if (int status = parse_options(argc, argv, options); status != kContinue) return status;
  qxtools::Recording recording;
  qxsim::Replayer::Options replay_options;
  if (int status = load_replay(options, recording, replay_options); status != kContinue)
    return status;

  FILE *log = stdout;
  if (options.log_path != nullptr) {
    log = std::fopen(options.log_path, "w");
    if (log == nullptr) {
      std::fprintf(stderr, "qxcore-sim: cannot write %s: %s\n", options.log_path,
                   std::strerror(errno));
      return 2;
    }
  }

  App app;
  app.service = std::make_unique<qxsim::SimService>(log);
  app.service->set_strict(options.strict);
  int status = configure_answers(options, *app.service);
  app.service->keep_as_start();
  if (status == kContinue) status = open_commands(options, app);
  g_autoptr(GDBusConnection) connection = nullptr;
  if (status == kContinue) status = connect_and_export(options, app, connection);
  if (status != kContinue) return status;

  if (options.replay_path != nullptr)
    app.replayer = std::make_unique<qxsim::Replayer>(std::move(recording), *app.service, connection,
                                                     replay_options, [&app] { stop(&app, 0); });
  run(app, connection, options.strict);
  if (log != stdout) std::fclose(log);
  return app.status;
}
