// qxbench: the library against the raw GDBus paths, on a private bus.
//
//   qxbench [--smoke] [--results=DIR] [--keep] [--no-children] [benchmark flags]
//
// --smoke: every benchmark once with minimal iterations; --keep: keep the
// run's logs; --no-children: skip the memory and callgrind child runs;
// --no-callgrind: skip only the callgrind runs.
// Starts a private dbus-daemon and a service process (our skeleton, and a
// raw register_object vtable beside it), attaches the library, runs the Google
// Benchmark families with their repetitions interleaved, then the memory
// and instruction measurements in child processes, and prints the table.
// Standard output of the library (its log lines) goes to a file, as on a
// head unit; the table goes to the original standard output.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "bus-daemon.h"
#include "child-process.h"
#include "harness/config.h"
#include "harness/host.h"
#include "harness/names.h"
#include "harness/process.h"
#include "harness/service.h"
#include "kiv.h"
#include "private-bus.h"

namespace qxbench {

Config &config() {
  static Config c;
  return c;
}

namespace {

bool starts_with(const char *s, const char *prefix) {
  return strncmp(s, prefix, strlen(prefix)) == 0;
}

// Child modes: --serve [NAME], --child=attach|proxy FILE, --child=memory FILE
// REQ MIC PHONE, --child=instr CALLS, --child=rate kiv|kiv-trace|raw FILE EVENTS.
int run_child(int argc, char **argv) {
  const char *mode = argv[1];
  if (strcmp(mode, "--serve") == 0) return run_service(argc >= 3 ? argv[2] : nullptr);
  std::string child = mode + 8;
  Config &c = config();
  if ((child == "attach" || child == "proxy") && argc >= 3)
    return child_attach(child == "attach", argv[2]);
  if (child == "memory" && argc >= 6) {
    c.memory_requests = uint32_t(std::stoul(argv[3]));
    c.memory_events = uint32_t(std::stoul(argv[4]));
    c.memory_phone = uint32_t(std::stoul(argv[5]));
    return child_memory(argv[2]);
  }
  if (child == "rate" && argc >= 5)
    return child_rate(argv[2], argv[3], uint32_t(std::stoul(argv[4])));
  if (child == "instr" && argc >= 3) return child_instructions(unsigned(std::stoul(argv[2])));
  fprintf(stderr, "qxbench: unknown child mode %s\n", mode);
  return 2;
}

void remove_tree(const std::string &dir) {
  std::string cmd = "rm -rf '" + dir + "'";
  if (system(cmd.c_str()) != 0) fprintf(stderr, "qxbench: could not remove %s\n", dir.c_str());
}

int drive(int argc, char **argv) {
  Config &c = config();
  std::vector<std::string> gb_args = {argv[0]};
  bool keep = false, children = true, callgrind = true, filtered = false;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--smoke") == 0)
      c.make_smoke();
    else if (strcmp(argv[i], "--no-children") == 0)
      children = false;
    else if (strcmp(argv[i], "--no-callgrind") == 0)
      callgrind = false;
    else if (starts_with(argv[i], "--results="))
      c.results_dir = argv[i] + 10;
    else if (strcmp(argv[i], "--keep") == 0)
      keep = true;
    else if (starts_with(argv[i], "--benchmark_repetitions="))
      c.repetitions = std::max(1, atoi(argv[i] + 24));
    else
      gb_args.push_back(argv[i]);
    filtered = filtered || starts_with(argv[i], "--benchmark_filter=");
  }
  c.exe = self_exe();
  gchar *tmp = g_dir_make_tmp("qxbench-XXXXXX", nullptr);
  if (tmp == nullptr) return 1;
  c.work_dir = tmp;
  g_free(tmp);

  // The table goes to the terminal; the library's log lines to a file.
  FILE *out = fdopen(dup(STDOUT_FILENO), "w");
  int log_fd = open((c.work_dir + "/stdout.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out == nullptr || log_fd < 0) return 1;
  dup2(log_fd, STDOUT_FILENO);
  close(log_fd);

  int status = 1;
  {
    // A dbus-daemon that lets a connection wait for more replies than a
    // session bus does: the in-flight rows hold 50,000 requests.
    qxtest::BusDaemon bus(100000);
    if (!bus.start()) {
      fprintf(out, "qxbench: cannot start dbus-daemon\n");
      return 1;
    }
    g_setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), TRUE);
    // The daemon ends before this process: the shared connection must not
    // end the process when it closes.
    struct Survive {
      ~Survive() { qxtest::session_bus_survives_close(); }
    } survive;
    qxtest::ChildProcess service({c.exe, "--serve"}, {}, c.work_dir + "/service.log");
    c.service_pid = service.pid();
    GDBusConnection *probe = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    bool up = probe != nullptr && wait_for_name(probe, kCoreName, 20000);
    if (probe != nullptr) g_object_unref(probe);
    register_kiv_callbacks();
    if (!up || !host_connect() || kiv_attach_dbus() != 0 || !wait_loop_running(10000)) {
      fprintf(out, "qxbench: set-up failed (services, bus or attach); logs in %s\n",
              c.work_dir.c_str());
      return 1;
    }
    Samples samples;
    Collector collector(samples, stderr);
    {
      RawReceiver receiver;
      register_request_benchmarks();
      register_event_benchmarks();
      register_attach_benchmarks();
      gb_args.push_back("--benchmark_repetitions=" + std::to_string(c.repetitions));
      gb_args.push_back("--benchmark_enable_random_interleaving=true");
      if (!c.results_dir.empty()) {
        gb_args.push_back("--benchmark_out=" + c.results_dir + "/qxbench.json");
        gb_args.push_back("--benchmark_out_format=json");
      }
      std::vector<char *> gb_argv;
      for (auto &a : gb_args) gb_argv.push_back(a.data());
      int gb_argc = int(gb_argv.size());
      benchmark::Initialize(&gb_argc, gb_argv.data());
      fprintf(stderr, "qxbench: %d repetitions, interleaved\n", c.repetitions);
      benchmark::RunSpecifiedBenchmarks(&collector);
      fputc('\n', stderr);
      benchmark::Shutdown();
    }
    Table table(c.smoke);
    add_request_rows(table, samples);
    add_event_rows(table, samples);
    add_attach_rows(table, samples);
    if (children) {
      fprintf(stderr, "qxbench: heap growth (child process)\n");
      measure_memory(table);
    }
    if (children && callgrind) {
      fprintf(stderr, "qxbench: instruction counts (callgrind child)\n");
      measure_instructions(table);
    }

    std::string title = "qxbench: medians of " + std::to_string(c.repetitions) +
                        " interleaved repetitions; A vs B is the median of per-repetition ratios";
    table.print(out, title);
    if (!c.results_dir.empty()) {
      table.write_markdown(c.results_dir + "/qxbench.md", title);
      table.write_json(c.results_dir + "/qxbench-table.json");
    }
    service.kill_and_reap(SIGTERM);
    // A filtered or partial run leaves rows without data on purpose.
    bool complete = table.complete() || filtered || !children || !callgrind;
    status = complete && collector.errors() == 0 ? 0 : 1;
    if (status != 0) fprintf(out, "qxbench: incomplete table; logs in %s\n", c.work_dir.c_str());
  }
  if (status == 0 && !keep) remove_tree(c.work_dir);
  fclose(out);
  // The library's bus thread is never joined: end without running its teardown.
  fflush(stdout);
  _exit(status);
}

}  // namespace

}  // namespace qxbench

int main(int argc, char **argv) {
  if (argc >= 2 && (strcmp(argv[1], "--serve") == 0 || strncmp(argv[1], "--child=", 8) == 0))
    return qxbench::run_child(argc, argv);
  return qxbench::drive(argc, argv);
}
