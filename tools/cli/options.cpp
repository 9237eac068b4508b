#include "options.h"

#include <cerrno>
#include <cstdio>

#include "printable-word.h"

namespace qxcli {

namespace {

// One command runs per process: its --timeout and the --address before it.
int g_timeout_ms = kDefaultTimeoutSeconds * 1000;
std::string g_timeout_text = std::to_string(kDefaultTimeoutSeconds);
std::string g_address;  // empty: the session bus of the environment

// At most a day: the milliseconds fit the int32 of kiv_set_request_timeout
// and of GDBus's call timeouts.
constexpr double kMaxTimeoutSeconds = 24 * 3600;

gboolean take_timeout(const gchar *, const gchar *value, gpointer, GError **error) {
  double seconds = 0;
  if (!parse_seconds(value, kMaxTimeoutSeconds, seconds) || seconds < 0.001) {
    g_set_error(error, G_OPTION_ERROR, G_OPTION_ERROR_BAD_VALUE,
                "--timeout %s: expected a number of seconds from 0.001 to %.0f", value,
                kMaxTimeoutSeconds);
    return FALSE;
  }
  g_timeout_ms = static_cast<int>(seconds * 1000 + 0.5);
  g_timeout_text = value;
  return TRUE;
}

}  // namespace

CommandOptions::CommandOptions(const char *command, const char *parameters, const char *summary)
    : command_(command), context_(g_option_context_new(parameters)) {
  g_option_context_set_summary(context_, summary);
}

CommandOptions::~CommandOptions() { g_option_context_free(context_); }

void CommandOptions::add(const GOptionEntry *entries) {
  g_option_context_add_main_entries(context_, entries, nullptr);
}

void CommandOptions::add_timeout() {
  static const GOptionEntry entries[] = {
      {"timeout", 0, 0, G_OPTION_ARG_CALLBACK, reinterpret_cast<gpointer>(take_timeout),
       "Wait at most S seconds for the bus and the core service (default 25); exit 3 when "
       "they do not answer in time",
       "S"},
      {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr}};
  add(entries);
}

void CommandOptions::options_first() { g_option_context_set_strict_posix(context_, TRUE); }

void CommandOptions::set_description(const std::string &text) {
  g_option_context_set_description(context_, text.c_str());
}

bool CommandOptions::parse(std::vector<std::string> &args) {
  // The usage line of --help reads "qxcore-cli COMMAND [OPTION...] ...".
  const std::string name = "qxcore-cli " + command_;
  g_set_prgname(name.c_str());
  GStrv argv = g_new0(gchar *, args.size() + 2);
  argv[0] = g_strdup(name.c_str());
  for (size_t i = 0; i < args.size(); ++i) argv[i + 1] = g_strdup(args[i].c_str());
  g_autoptr(GError) error = nullptr;
  bool ok = g_option_context_parse_strv(context_, &argv, &error);
  if (ok) args.assign(argv + 1, argv + g_strv_length(argv));
  g_strfreev(argv);
  g_set_prgname("qxcore-cli");
  if (!ok) usage_error(error->message);
  return ok;
}

int CommandOptions::usage_error(const std::string &message) const {
  // "qxcore-cli: record --duration x: ...", "qxcore-cli: record: Unknown option ..."
  const char *joint = message.starts_with("--") ? " " : ": ";
  std::fprintf(stderr, "qxcore-cli: %s%s%s\n(run qxcore-cli %s --help for usage)\n",
               command_.c_str(), joint, qxtools::printable_text(message).c_str(), command_.c_str());
  return kExitUsage;
}

int timeout_ms() { return g_timeout_ms; }

std::string timeout_text() { return g_timeout_text; }

void set_bus_address(const char *address) { g_address = address != nullptr ? address : ""; }

const char *bus_address() { return g_address.empty() ? nullptr : g_address.c_str(); }

std::string bus_label() {
  if (!g_address.empty()) return "the bus at " + g_address;
  const char *env = g_getenv("DBUS_SESSION_BUS_ADDRESS");
  return std::string("the session bus (DBUS_SESSION_BUS_ADDRESS=") +
         (env != nullptr ? env : "unset") + ")";
}

namespace {

struct Connecting {
  GDBusConnection *connection = nullptr;
  GError *error = nullptr;
  bool done = false;
};

void on_connected(GObject *, GAsyncResult *result, gpointer data) {
  auto *c = static_cast<Connecting *>(data);
  c->connection = g_dbus_connection_new_for_address_finish(result, &c->error);
  c->done = true;
}

gboolean on_deadline(gpointer flag) {
  *static_cast<bool *>(flag) = true;
  return G_SOURCE_REMOVE;
}

}  // namespace

GDBusConnection *connect_to_bus(const char *command, std::string &address, int &status) {
  status = kExitFailed;
  g_autoptr(GError) error = nullptr;
  if (bus_address() != nullptr) {
    address = bus_address();
  } else {
    g_autofree gchar *session =
        g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (session == nullptr) {
      std::fprintf(stderr, "qxcore-cli: %s: no session bus: %s\n", command, error->message);
      return nullptr;
    }
    address = session;
  }
  // Connecting and the Hello call block as long as the bus does not answer
  // (a stopped dbus-daemon): made on GLib's worker, waited for with a bound.
  // On the global default context, which the commands that connect iterate
  // afterwards: the connection emits "closed" there.
  GCancellable *cancellable = g_cancellable_new();
  // Static: a completion that comes after the timeout still has somewhere
  // to go (one connection is made per process).
  static Connecting state;
  Connecting *connecting = &state;
  g_dbus_connection_new_for_address(
      address.c_str(),
      GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                           G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, cancellable, on_connected, connecting);
  bool late = false;
  guint deadline = g_timeout_add(static_cast<guint>(timeout_ms()), on_deadline, &late);
  while (!connecting->done && !late) g_main_context_iteration(nullptr, TRUE);
  GDBusConnection *connection = nullptr;
  if (!connecting->done) {
    // The attempt may stay blocked (GDBus cannot cancel its Hello call);
    // the exit cuts it short.
    g_cancellable_cancel(cancellable);
    std::fprintf(stderr, "qxcore-cli: %s: timeout: the bus at %s did not answer within %s s\n",
                 command, address.c_str(), timeout_text().c_str());
    status = kExitTimeout;
  } else {
    if (!late) g_source_remove(deadline);
    connection = connecting->connection;
    if (connection == nullptr)
      std::fprintf(stderr, "qxcore-cli: %s: cannot connect to %s: %s\n", command, address.c_str(),
                   connecting->error->message);
    g_clear_error(&connecting->error);
  }
  g_object_unref(cancellable);
  return connection;
}

int remaining_ms(gint64 start_us, int timeout) {
  gint64 left = timeout - (g_get_monotonic_time() - start_us) / 1000;
  return left < 1 ? 1 : static_cast<int>(left);
}

bool parse_seconds(const std::string &text, double max, double &out) {
  char *end = nullptr;
  errno = 0;
  out = g_ascii_strtod(text.c_str(), &end);
  return !text.empty() && text[0] >= '0' && text[0] <= '9' && *end == '\0' && errno == 0 &&
         out > 0 && out <= max;
}

}  // namespace qxcli
