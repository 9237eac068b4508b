// What the commands of qxcore-cli share: their option parser (GLib's, one
// GOptionContext per command), the bus they use (--address) and how long
// they wait on it (--timeout), and the exit statuses.
#pragma once

#include <gio/gio.h>

#include <string>
#include <vector>

namespace qxcli {

// Exit statuses of every command.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;   // the command failed (said on standard error)
constexpr int kExitUsage = 2;    // bad arguments
constexpr int kExitTimeout = 3;  // the bus or the core service did not answer in time

// --timeout when not given, in seconds (GLib's D-Bus default, as gdbus and
// busctl have it).
constexpr int kDefaultTimeoutSeconds = 25;

// One command's options, on a GOptionContext with GLib's --help.
class CommandOptions {
 public:
  // `parameters` follows "qxcore-cli COMMAND [OPTION...]" in the usage line;
  // `summary` says what the command does.
  CommandOptions(const char *command, const char *parameters, const char *summary);
  ~CommandOptions();
  CommandOptions(const CommandOptions &) = delete;
  CommandOptions &operator=(const CommandOptions &) = delete;

  // A NULL-terminated table, as g_option_context_add_main_entries takes it.
  void add(const GOptionEntry *entries);
  // --timeout S, for a command that waits on the bus; read with timeout_ms().
  void add_timeout();
  // Options only before the first argument: what follows is all arguments,
  // "-1" and "-" included.
  void options_first();
  void set_description(const std::string &text);

  // Parses `args`, the words after the command, leaving the arguments in
  // it; false, with the problem printed, for bad options.
  bool parse(std::vector<std::string> &args);
  // Prints "qxcore-cli: COMMAND: MESSAGE" ("COMMAND --option..." for a
  // message about an option) and where the usage is; returns kExitUsage.
  int usage_error(const std::string &message) const;

 private:
  std::string command_;
  GOptionContext *context_;
};

// The --timeout of the command line, in milliseconds.
int timeout_ms();
// The same in seconds, as said in messages ("2.5").
std::string timeout_text();

// --address: the bus to use; NULL for the session bus of the environment.
void set_bus_address(const char *address);
const char *bus_address();
// The bus as messages name it.
std::string bus_label();

// A connection of our own to the bus, as a message-bus client, made within
// the --timeout; `address` is set to the bus's. On failure NULL, with
// `status` kExitTimeout or kExitFailed and the reason printed after
// "qxcore-cli: COMMAND: ".
GDBusConnection *connect_to_bus(const char *command, std::string &address, int &status);

// Time left of `timeout_ms` since `start_us` (monotonic), at least 1 ms.
int remaining_ms(gint64 start_us, int timeout_ms);

// A positive number of seconds ("2", "0.5") up to `max`.
bool parse_seconds(const std::string &text, double max, double &out);

}  // namespace qxcli
