#include "record.h"

#include <gio/gio.h>
#include <glib-unix.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "json.h"
#include "options.h"
#include "pcap.h"
#include "printable-word.h"
#include "qxcore-dbus.h"
#include "record-format.h"

namespace qxcli {

namespace {

constexpr const char *kInterface = "com.halvern.QXCore.dbus";
constexpr const char *kBusName = "com.core.qx";
// Calls still waiting for their answer that the recorder remembers; older
// ones are forgotten (a caller that never gets answers cannot grow it).
constexpr size_t kMaxPendingCalls = 4096;

const char kRecordSummary[] =
    "Monitor the bus and write one JSON line per message between head units and\n"
    "the core service (calls, replies, errors, signals, owner changes of\n"
    "com.core.qx) to FILE or standard output, until interrupted (SIGINT, SIGTERM)\n"
    "or for S seconds. Replay the file with qxcore-sim --replay FILE.\n"
    "--pcap FILE also writes the same messages as a libpcap capture (DLT_DBUS)\n"
    "for Wireshark and tshark, the pairing secret replaced by a placeholder of\n"
    "its length; without --output, only the capture is written. --timeout bounds\n"
    "the connection to the bus and becoming its monitor.";

// A monitored message with the time it arrived.
struct Arrival {
  GDBusMessage *message = nullptr;
  gint64 time_us = 0;
  gint64 real_us = 0;  // wall-clock time, for a capture
};

class Recorder {
 public:
  // `out` (JSON lines) or `pcap` may be NULL.
  Recorder(FILE *out, FILE *pcap, GMainLoop *loop) : out_(out), pcap_(pcap), loop_(loop) {
    if (pcap_ != nullptr) put(pcap_, qxtools::pcap_file_header());
  }

  // Writes the owner of com.core.qx at the start, so that a replay knows
  // who speaks for the service.
  void initial_owner(const char *owner) {
    owner_ = owner;
    std::string line = "{\"t_us\":0,\"kind\":\"" +
                       std::string(qxtools::line_kind_text(qxtools::LineKind::kOwnerChange)) +
                       "\",\"name\":";
    qxtools::json_append_string(line, kBusName);
    line += ",\"old_owner\":\"\",\"new_owner\":";
    qxtools::json_append_string(line, owner);
    line += ",\"initial\":true}";
    write(line);
  }

  void take(const Arrival &a) {
    GDBusMessage *m = a.message;
    gint64 t = a.time_us - start_us_;
    current_ = &a;
    switch (g_dbus_message_get_message_type(m)) {
      case G_DBUS_MESSAGE_TYPE_METHOD_CALL: call(m, t); break;
      case G_DBUS_MESSAGE_TYPE_METHOD_RETURN:
      case G_DBUS_MESSAGE_TYPE_ERROR: answer(m, t); break;
      case G_DBUS_MESSAGE_TYPE_SIGNAL: signal(m, t); break;
      default: break;
    }
    current_ = nullptr;
  }

  void set_start(gint64 us) { start_us_ = us; }
  bool failed() const { return failed_; }

 private:
  struct PendingCall {
    unsigned line;
    std::string member;
    const GDBusMethodInfo *info;  // NULL for a method the interface lacks
    std::string responder;        // the connection the call was delivered to
  };
  using CallKey = std::pair<std::string, guint32>;  // sender, serial

  static std::string head(gint64 t, qxtools::LineKind kind, const char *member) {
    std::string line = "{\"t_us\":" + std::to_string(t) + ",\"kind\":\"" +
                       qxtools::line_kind_text(kind) + "\",\"member\":";
    qxtools::json_append_cstring(line, member);
    return line;
  }
  static void field(std::string &line, const char *key, const char *value) {
    line += ",\"";
    line += key;
    line += "\":";
    qxtools::json_append_cstring(line, value);
  }
  // "args" by name when the body matches the declaration, else "args_raw".
  // A member with a secret argument whose body is not the declared one, and
  // a body nested too deeply, are written as types and sizes only.
  static void body(std::string &line, const char *member, GDBusArgInfo *const *args,
                   GVariant *tuple, bool known) {
    g_autoptr(GVariant) empty = nullptr;
    if (tuple == nullptr) tuple = empty = g_variant_ref_sink(g_variant_new("()"));
    std::string named;
    if (known && qxtools::append_args_json(named, member, args, tuple)) {
      line += ",\"args\":" + named;
      return;
    }
    line += ",\"args_raw\":";
    // Too deeply nested values would make a line the reader refuses.
    if (qxtools::has_secret_argument(member, args) ||
        qxtools::variant_depth(tuple) > qxtools::kMaxRecordedDepth)
      qxtools::append_redacted_json(line, tuple);
    else
      qxtools::json_append_variant(line, tuple);
  }

  void call(GDBusMessage *m, gint64 t) {
    if (g_strcmp0(g_dbus_message_get_interface(m), kInterface) != 0) return;
    const char *member = g_dbus_message_get_member(m);
    const char *sender = g_dbus_message_get_sender(m);
    const GDBusMethodInfo *info =
        g_dbus_interface_info_lookup_method(qxcore_dbus_interface_info(), member);
    std::string line = head(t, qxtools::LineKind::kCall, member);
    field(line, "sender", sender);
    line += ",\"serial\":" + std::to_string(g_dbus_message_get_serial(m));
    body(line, member, info != nullptr ? info->in_args : nullptr, g_dbus_message_get_body(m),
         info != nullptr);
    line += '}';
    write(line);
    if (sender != nullptr) callers_.insert(sender);
    if (sender == nullptr ||
        (g_dbus_message_get_flags(m) & G_DBUS_MESSAGE_FLAGS_NO_REPLY_EXPECTED) != 0)
      return;
    // Sent to the well-known name, the call goes to its owner of this moment.
    const char *destination = g_dbus_message_get_destination(m);
    std::string responder = g_strcmp0(destination, kBusName) == 0 ? owner_
                            : destination != nullptr              ? destination
                                                                  : "";
    CallKey key{sender, g_dbus_message_get_serial(m)};
    if (pending_
            .emplace(key, PendingCall{lines_, member != nullptr ? member : "", info,
                                      std::move(responder)})
            .second)
      order_.push_back(key);
    while (order_.size() > kMaxPendingCalls) {
      pending_.erase(order_.front());
      order_.pop_front();
    }
  }

  void answer(GDBusMessage *m, gint64 t) {
    const char *destination = g_dbus_message_get_destination(m);
    if (destination == nullptr) return;
    auto it = pending_.find(CallKey{destination, g_dbus_message_get_reply_serial(m)});
    if (it == pending_.end()) return;  // not an answer to a recorded call
    const PendingCall &c = it->second;
    bool error = g_dbus_message_get_message_type(m) == G_DBUS_MESSAGE_TYPE_ERROR;
    // Only the connection the call went to answers it (or the bus itself,
    // when it could not deliver the call); GDBus takes the first reply with
    // the right serial from anyone, so another peer's is written as what
    // it is and the call still waits for its answer.
    const char *sender = g_dbus_message_get_sender(m);
    bool genuine = sender != nullptr &&
                   (c.responder == sender || std::strcmp(sender, "org.freedesktop.DBus") == 0);
    const qxtools::LineKind kind = error ? qxtools::LineKind::kError : qxtools::LineKind::kReply;
    std::string line = head(t, genuine ? kind : qxtools::stray_of(kind), c.member.c_str());
    field(line, "sender", sender);
    field(line, "destination", destination);
    line += ",\"reply_serial\":" + std::to_string(g_dbus_message_get_reply_serial(m));
    if (genuine) line += ",\"call_line\":" + std::to_string(c.line);
    if (error) {
      field(line, "error", g_dbus_message_get_error_name(m));
      GVariant *b = g_dbus_message_get_body(m);
      const char *text = nullptr;
      if (b != nullptr && g_variant_is_of_type(b, G_VARIANT_TYPE("(s)")))
        g_variant_get(b, "(&s)", &text);
      field(line, "message", text != nullptr ? text : "");
    } else {
      body(line, c.member.c_str(), c.info != nullptr ? c.info->out_args : nullptr,
           g_dbus_message_get_body(m), c.info != nullptr);
    }
    line += '}';
    write(line);
    if (!genuine) return;
    std::erase(order_, it->first);
    pending_.erase(it);
  }

  void signal(GDBusMessage *m, gint64 t) {
    const char *interface = g_dbus_message_get_interface(m);
    const char *member = g_dbus_message_get_member(m);
    if (g_strcmp0(interface, "org.freedesktop.DBus") == 0 &&
        g_strcmp0(member, "NameOwnerChanged") == 0) {
      owner_change(m, t);
      return;
    }
    if (g_strcmp0(interface, kInterface) != 0) return;
    const GDBusSignalInfo *info =
        g_dbus_interface_info_lookup_signal(qxcore_dbus_interface_info(), member);
    std::string line = head(t, qxtools::LineKind::kSignal, member);
    field(line, "sender", g_dbus_message_get_sender(m));
    body(line, member, info != nullptr ? info->args : nullptr, g_dbus_message_get_body(m),
         info != nullptr);
    line += '}';
    write(line);
  }

  void owner_change(GDBusMessage *m, gint64 t) {
    if (g_strcmp0(g_dbus_message_get_sender(m), "org.freedesktop.DBus") != 0) return;
    GVariant *b = g_dbus_message_get_body(m);
    if (b == nullptr || !g_variant_is_of_type(b, G_VARIANT_TYPE("(sss)"))) return;
    const char *name, *old_owner, *new_owner;
    g_variant_get(b, "(&s&s&s)", &name, &old_owner, &new_owner);
    // The service's name, and callers leaving the bus (a head unit's detach).
    bool caller_left = callers_.count(name) != 0 && new_owner[0] == '\0';
    if (std::strcmp(name, kBusName) != 0 && !caller_left) return;
    std::string line = "{\"t_us\":" + std::to_string(t) + ",\"kind\":\"" +
                       qxtools::line_kind_text(qxtools::LineKind::kOwnerChange) + '"';
    field(line, "name", name);
    field(line, "old_owner", old_owner);
    field(line, "new_owner", new_owner);
    line += '}';
    write(line);
    if (caller_left) callers_.erase(name);
    if (std::strcmp(name, kBusName) == 0) owner_ = new_owner;
  }

  void write(std::string &line) {
    if (failed_) return;
    if (line.size() >= qxtools::kMaxRecordingLine) {
      // Never reached with the bus's message limit; the replayer takes
      // every line up to this length, so none longer is written.
      std::string t = line.substr(0, line.find(",\"kind\""));
      line = t + ",\"kind\":\"" + qxtools::line_kind_text(qxtools::LineKind::kOmitted) +
             "\",\"bytes\":" + std::to_string(line.size()) + '}';
    }
    line += '\n';
    ++lines_;
    if (out_ != nullptr) put(out_, line);
    // The message the line stands for, in the capture too.
    std::string bytes;
    if (pcap_ != nullptr && current_ != nullptr &&
        qxtools::capture_bytes(current_->message, bytes)) {
      std::string packet;
      qxtools::pcap_append_packet(packet, current_->real_us,
                                  reinterpret_cast<const guchar *>(bytes.data()), bytes.size());
      put(pcap_, packet);
    }
  }

  void put(FILE *file, const std::string &data) {
    if (failed_) return;
    if (std::fwrite(data.data(), 1, data.size(), file) != data.size() || std::fflush(file) != 0) {
      std::fprintf(stderr, "qxcore-cli: record: cannot write the recording: %s\n",
                   std::strerror(errno));
      failed_ = true;
      g_main_loop_quit(loop_);
    }
  }

  FILE *out_;
  FILE *pcap_;
  GMainLoop *loop_;
  const Arrival *current_ = nullptr;  // the message being recorded
  gint64 start_us_ = 0;
  unsigned lines_ = 0;
  bool failed_ = false;
  std::map<CallKey, PendingCall> pending_;
  std::deque<CallKey> order_;
  std::set<std::string> callers_;
  std::string owner_;  // of com.core.qx, as the recorded messages say
};

// Shared between the connection's worker thread (the filter) and the main
// thread (the recorder). `own_name` is set before the filter is installed
// and published by `ready`; `arrivals` is guarded by `mutex`.
struct Shared {
  GMainContext *context = nullptr;
  Recorder *recorder = nullptr;  // main thread only
  std::string own_name;
  std::atomic<bool> ready{false};
  std::mutex mutex;
  std::deque<Arrival> arrivals;
};

gboolean drain(gpointer data) {
  auto *s = static_cast<Shared *>(data);
  for (;;) {
    Arrival a;
    {
      std::lock_guard<std::mutex> lock(s->mutex);
      if (s->arrivals.empty()) break;
      a = s->arrivals.front();
      s->arrivals.pop_front();
    }
    if (s->recorder != nullptr) s->recorder->take(a);
    g_object_unref(a.message);
  }
  return G_SOURCE_REMOVE;
}

// Runs on the worker thread. A monitor must never send anything, so every
// monitored message is taken away from GDBus (which would otherwise answer
// the method calls it sees with errors); only answers to our own calls
// (GetNameOwner, BecomeMonitor) pass. Before BecomeMonitor the bus sends
// us nothing but messages addressed to us.
GDBusMessage *filter(GDBusConnection *, GDBusMessage *message, gboolean incoming, gpointer data) {
  auto *s = static_cast<Shared *>(data);
  if (!incoming || !s->ready.load(std::memory_order_acquire)) return message;
  if (g_strcmp0(s->own_name.c_str(), g_dbus_message_get_destination(message)) == 0) {
    GDBusMessageType type = g_dbus_message_get_message_type(message);
    if (type == G_DBUS_MESSAGE_TYPE_METHOD_RETURN || type == G_DBUS_MESSAGE_TYPE_ERROR)
      return message;
    g_object_unref(message);  // NameAcquired and the like
    return nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(s->mutex);
    s->arrivals.push_back(Arrival{message, g_get_monotonic_time(), g_get_real_time()});
  }
  g_main_context_invoke(s->context, drain, s);
  return nullptr;
}

gboolean quit_loop(gpointer loop) {
  g_main_loop_quit(static_cast<GMainLoop *>(loop));
  return G_SOURCE_REMOVE;
}

void on_closed(GDBusConnection *, gboolean, GError *, gpointer loop) {
  std::fprintf(stderr, "qxcore-cli: record: the bus connection closed\n");
  g_main_loop_quit(static_cast<GMainLoop *>(loop));
}

// The match rules: the interface's calls and signals, every answer (the
// recorder keeps those to recorded calls) and the bus's owner changes.
const char *const kRules[] = {
    "type='method_call',interface='com.halvern.QXCore.dbus'",
    "type='signal',interface='com.halvern.QXCore.dbus'",
    "type='method_return'",
    "type='error'",
    "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
    "member='NameOwnerChanged'",
    nullptr};

// Whether a bus call failed for want of an answer in time.
bool timed_out(const GError *error) {
  return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT);
}

}  // namespace

int run_record(const std::vector<std::string> &arguments) {
  std::vector<std::string> args = arguments;
  g_autofree gchar *output_option = nullptr, *pcap_option = nullptr, *duration_option = nullptr;
  const GOptionEntry entries[] = {
      {"output", 0, 0, G_OPTION_ARG_FILENAME, &output_option,
       "Write the recording to FILE instead of standard output", "FILE"},
      {"pcap", 0, 0, G_OPTION_ARG_FILENAME, &pcap_option,
       "Also write the messages to FILE as a libpcap capture (DLT_DBUS)", "FILE"},
      {"duration", 0, 0, G_OPTION_ARG_STRING, &duration_option,
       "Stop after S seconds (default: when interrupted)", "S"},
      {nullptr, 0, 0, G_OPTION_ARG_NONE, nullptr, nullptr, nullptr}};
  CommandOptions options("record", "", kRecordSummary);
  options.add(entries);
  options.add_timeout();
  if (!options.parse(args)) return kExitUsage;
  if (!args.empty()) return options.usage_error("unexpected argument \"" + args[0] + "\"");
  const std::string output = output_option != nullptr ? output_option : "";
  const std::string pcap_path = pcap_option != nullptr ? pcap_option : "";
  double duration = 0;
  if (duration_option != nullptr && !parse_seconds(duration_option, 31.0 * 24 * 3600, duration))
    return options.usage_error(std::string("--duration ") + duration_option +
                               ": expected a positive number of seconds");

  g_autoptr(GError) error = nullptr;
  const gint64 start = g_get_monotonic_time();
  std::string address;
  int status = kExitFailed;
  // Our own connection: once it is a monitor it can do nothing else.
  g_autoptr(GDBusConnection) connection = connect_to_bus("record", address, status);
  if (connection == nullptr) return status;
  GMainContext *context = g_main_context_default();
  g_autoptr(GMainLoop) loop = g_main_loop_new(context, FALSE);
  Shared shared;
  shared.context = context;
  g_dbus_connection_set_exit_on_close(connection, FALSE);
  shared.own_name = g_dbus_connection_get_unique_name(connection);
  shared.ready.store(true, std::memory_order_release);
  g_dbus_connection_add_filter(connection, filter, &shared, nullptr);

  g_autoptr(GVariant) owner = g_dbus_connection_call_sync(
      connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "GetNameOwner", g_variant_new("(s)", kBusName), G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE,
      remaining_ms(start, timeout_ms()), nullptr, &error);
  if (timed_out(error)) {
    std::fprintf(stderr, "qxcore-cli: record: timeout: the bus at %s did not answer within %s s\n",
                 address.c_str(), timeout_text().c_str());
    return kExitTimeout;
  }
  g_clear_error(&error);

  FILE *out = output.empty() && !pcap_path.empty() ? nullptr : stdout;
  FILE *pcap = nullptr;
  for (auto [path, file] : {std::pair{&output, &out}, std::pair{&pcap_path, &pcap}}) {
    if (path->empty()) continue;
    *file = std::fopen(path->c_str(), "w");
    if (*file == nullptr) {
      std::fprintf(stderr, "qxcore-cli: record: cannot write %s: %s\n", path->c_str(),
                   std::strerror(errno));
      if (out != nullptr && out != stdout) std::fclose(out);
      return 1;
    }
  }
  Recorder recorder(out, pcap, loop);
  shared.recorder = &recorder;

  recorder.set_start(g_get_monotonic_time());
  g_autoptr(GVariant) became = g_dbus_connection_call_sync(
      connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
      "org.freedesktop.DBus.Monitoring", "BecomeMonitor", g_variant_new("(^asu)", kRules, 0u),
      G_VARIANT_TYPE("()"), G_DBUS_CALL_FLAGS_NONE, remaining_ms(start, timeout_ms()), nullptr,
      &error);
  if (became == nullptr && timed_out(error)) {
    std::fprintf(stderr, "qxcore-cli: record: timeout: the bus at %s did not answer within %s s\n",
                 address.c_str(), timeout_text().c_str());
    if (out != nullptr && out != stdout) std::fclose(out);
    if (pcap != nullptr) std::fclose(pcap);
    return kExitTimeout;
  }
  if (became == nullptr) {
    g_dbus_error_strip_remote_error(error);
    std::fprintf(stderr, "qxcore-cli: record: the bus at %s refuses monitoring: %s\n",
                 address.c_str(), error->message);
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    if (out != nullptr && out != stdout) std::fclose(out);
    if (pcap != nullptr) std::fclose(pcap);
    return 1;
  }
  if (owner != nullptr) {
    const char *name;
    g_variant_get(owner, "(&s)", &name);
    recorder.initial_owner(name);
  }
  std::fprintf(stderr, "qxcore-cli: record: monitoring %s on %s\n", kBusName, address.c_str());
  std::fflush(stderr);

  g_signal_connect(connection, "closed", G_CALLBACK(on_closed), loop);
  for (int sig : {SIGINT, SIGTERM}) g_unix_signal_add(sig, quit_loop, loop);
  if (duration > 0) g_timeout_add(static_cast<guint>(duration * 1000), quit_loop, loop);
  g_main_loop_run(loop);

  // What arrived before the end is still written; after the close the
  // filter runs no more.
  g_dbus_connection_close_sync(connection, nullptr, nullptr);
  drain(&shared);
  bool failed = recorder.failed();
  if (out != nullptr && out != stdout && std::fclose(out) != 0) failed = true;
  if (pcap != nullptr && std::fclose(pcap) != 0) failed = true;
  std::fprintf(stderr, "qxcore-cli: record: stopped\n");
  return failed ? 1 : 0;
}

int run_pcap(const std::vector<std::string> &arguments) {
  std::vector<std::string> args = arguments;
  CommandOptions options(
      "pcap", "RECORDING FILE",
      "Write the JSON recording of qxcore-cli record as a libpcap capture (DLT_DBUS)\n"
      "to FILE, one D-Bus message per call, answer, signal and owner change, at the\n"
      "recorded times counted from the epoch; the pairing secret as a placeholder of\n"
      "its recorded length.");
  if (!options.parse(args)) return kExitUsage;
  if (args.size() != 2) return options.usage_error("expected RECORDING FILE");
  size_t left_out = 0;
  std::string error;
  if (!qxtools::recording_to_pcap(args[0].c_str(), args[1].c_str(), left_out, error)) {
    std::fprintf(stderr, "qxcore-cli: pcap: %s\n", qxtools::printable_text(error).c_str());
    return 1;
  }
  if (left_out > 0)
    std::fprintf(stderr, "qxcore-cli: pcap: %zu lines left out (arguments not recorded by name)\n",
                 left_out);
  return 0;
}

}  // namespace qxcli
