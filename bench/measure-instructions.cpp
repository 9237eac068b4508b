// Instructions per request and per event, counted by callgrind in a client
// child process (all of its threads: caller, GDBus worker, bus thread), and
// per call answered in the two kinds of service process. Each phase zeroes
// the counters, runs its operations and dumps them under its own name; the
// parent reads the dumps.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include "benchmarks.h"
#include "child-process.h"
#include "harness/config.h"
#include "harness/host.h"
#include "harness/names.h"
#include "harness/process.h"
#include "kiv.h"

namespace qxbench {

namespace {

constexpr Method kMethods[] = {Method::kNaviFocus, Method::kLocation, Method::kTouch};
constexpr Path kPaths[] = {Path::kRaw, Path::kProxy, Path::kBinding, Path::kKiv};
constexpr unsigned kEventFactor = 4;  // events per phase = calls * kEventFactor

// reserve_send_for_debug with a text of each size; fewer calls for the
// larger ones (calls / divisor), which cost in proportion to their size.
struct TextSize {
  const char *name;
  size_t bytes;
  unsigned divisor;
};
constexpr TextSize kTextSizes[] = {
    {"1 KB", 1024, 1}, {"10 KB", 10240, 2}, {"100 KB", 102400, 10}, {"1 MB", 1048576, 50}};
constexpr Path kTextPaths[] = {Path::kProxy, Path::kBinding, Path::kKiv};
unsigned text_calls(unsigned calls, const TextSize &t) {
  return calls / t.divisor > 0 ? calls / t.divisor : 1;
}
std::string text_phase(const TextSize &t, Path p) {
  return std::string("text ") + t.name + "/" + path_name(p);
}

std::string phase(Method m, Path p) { return std::string(method_name(m)) + "/" + path_name(p); }

// Instruction totals by phase name from the callgrind dumps in `dir`.
std::map<std::string, double> read_dumps(const std::string &dir) {
  std::map<std::string, double> totals;
  DIR *d = opendir(dir.c_str());
  if (d == nullptr) return totals;
  while (dirent *e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::istringstream in(read_text(dir + "/" + e->d_name));
    std::string line, name;
    double total = -1;
    const std::string trigger = "desc: Trigger: Client Request: ";
    while (std::getline(in, line)) {
      if (line.rfind(trigger, 0) == 0) name = line.substr(trigger.size());
      // "totals:" is the cost of this dump's period over all threads;
      // "summary:" also counts threads that ended before the counters were
      // zeroed.
      if (line.rfind("totals: ", 0) == 0) total = std::stod(line.substr(8));
    }
    if (!name.empty() && total >= 0) totals[name] = total;
  }
  closedir(d);
  return totals;
}

bool have_valgrind() { return system("valgrind --version >/dev/null 2>&1") == 0; }

std::vector<std::string> callgrind(const std::string &out_file) {
  return {"valgrind",         "--tool=callgrind", "--callgrind-out-file=" + out_file,
          "--dump-instr=no",  "--dump-line=no",   "--compress-strings=no",
          "--compress-pos=no"};
}

bool control(const char *name, const char *method, GVariant *params) {
  GVariant *r =
      g_dbus_connection_call_sync(host().connection, name, kControlPath, kControlInterface, method,
                                  params, nullptr, G_DBUS_CALL_FLAGS_NONE, 60000, nullptr, nullptr);
  if (r != nullptr) g_variant_unref(r);
  return r != nullptr;
}

// A service process under callgrind, under a bus name of its own; the host
// sends `calls` blocking set_navi_focus calls to the skeleton and to the
// raw vtable, each between Zero and Dump.
bool count_service(const std::string &dir, unsigned calls) {
  const Config &c = config();
  const char *name = "com.core.qxcg";
  std::vector<std::string> argv = callgrind(dir + "/service");
  argv.insert(argv.end(), {c.exe, "--serve", name});
  qxtest::ChildProcess service(argv, {}, c.work_dir + "/callgrind-service.log");
  bool ok = wait_for_name(host().connection, name, 120000);
  const std::pair<const char *, const char *> phases[] = {{"service/skeleton", kCorePath},
                                                          {"service/raw", kRawObjectPath}};
  for (auto [phase, path] : phases) {
    for (unsigned i = 0; ok && i < 20; ++i) ok = raw_navi_focus(name, path);  // warm-up
    ok = ok && control(name, "Zero", nullptr);
    for (unsigned i = 0; ok && i < calls; ++i) ok = raw_navi_focus(name, path);
    ok = ok && control(name, "Dump", g_variant_new("(s)", phase));
  }
  // callgrind writes its last dump on SIGTERM.
  service.kill_and_reap(SIGTERM, std::chrono::seconds(60));
  return ok;
}

}  // namespace

int child_instructions(unsigned calls) {
  register_kiv_callbacks();
  if (kiv_attach_dbus() != 0 || !wait_loop_running(30000) || !host_connect()) return 1;
  RawReceiver receiver;
  for (Method m : kMethods) {
    for (Path p : kPaths) {
      for (unsigned i = 0; i < 20; ++i) request(m, p);  // warm-up
      CALLGRIND_ZERO_STATS;
      for (unsigned i = 0; i < calls; ++i)
        if (!request(m, p)) return 1;
      // The name must outlive the client request: not a temporary.
      const std::string name = phase(m, p);
      CALLGRIND_DUMP_STATS_AT(name.c_str());
    }
  }
  for (const TextSize &t : kTextSizes) {
    // Every byte but the last few ASCII, then a two-byte character: the
    // whole text is checked.
    std::string text(t.bytes - 2, 'x');
    text += "\xc3\xa9";
    for (Path p : kTextPaths) {
      for (unsigned i = 0; i < 5; ++i) text_request(p, text.c_str());  // warm-up
      CALLGRIND_ZERO_STATS;
      const unsigned n = text_calls(calls, t);
      for (unsigned i = 0; i < n; ++i)
        if (!text_request(p, text.c_str())) return 1;
      const std::string name = text_phase(t, p);
      CALLGRIND_DUMP_STATS_AT(name.c_str());
    }
  }
  struct Burst {
    const char *name, *what;
    Countdown *countdown;
    uint32_t entries;
  };
  const Burst bursts[] = {{"mic/kiv", "mic", &g_kiv_mic, 0},
                          {"mic/raw", "mic-raw", &g_raw_mic, 0},
                          {"phone/kiv", "phone", &g_kiv_phone, config().phone_entries},
                          {"phone/raw", "phone-raw", &g_raw_phone, config().phone_entries},
                          {"mic/proxy", "mic-proxy", &g_proxy_mic, 0},
                          {"phone/proxy", "phone-proxy", &g_proxy_phone, config().phone_entries}};
  for (const Burst &b : bursts) {
    if (run_burst(*b.countdown, b.what, 20, b.entries) == 0) return 1;  // warm-up
    CALLGRIND_ZERO_STATS;
    if (run_burst(*b.countdown, b.what, calls * kEventFactor, b.entries) == 0) return 1;
    CALLGRIND_DUMP_STATS_AT(b.name);
  }
  fflush(stdout);
  _exit(0);
}

void measure_instructions(Table &table) {
  const Config &c = config();
  const std::string sec =
      "Instructions per operation (callgrind, all threads of the process; proxy call = "
      "g_dbus_proxy_call_sync, raw call = g_dbus_connection_call_sync)";
  if (!have_valgrind()) {
    table.add_note(sec, "valgrind not installed: not counted", "", "", "", "skipped");
    return;
  }
  std::string dir = c.work_dir + "/callgrind";
  g_mkdir_with_parents(dir.c_str(), 0755);
  std::vector<std::string> argv = callgrind(dir + "/client");
  argv.insert(argv.end(), {c.exe, "--child=instr", std::to_string(c.instr_calls)});
  int code = run_to_end(argv, c.work_dir + "/callgrind.log", 900000);
  bool service_ok = count_service(dir, c.instr_calls);
  // Attach in the two C hosts, each dumping the attachment alone.
  bool attach_ok = true;
  for (const char *host : {QXBENCH_ATTACH_KIV, QXBENCH_ATTACH_RAW}) {
    std::vector<std::string> a = callgrind(dir + "/" + std::string(strrchr(host, '/') + 1));
    a.insert(a.end(), {host, c.work_dir + "/callgrind-host-result"});
    attach_ok = run_to_end(a, c.work_dir + "/callgrind-host.log", 300000) == 0 && attach_ok;
  }
  std::map<std::string, double> totals = read_dumps(dir);
  auto per_op = [&](const std::string &name, double ops) {
    auto it = totals.find(name);
    return code == 0 && it != totals.end() ? it->second / ops : -1.0;
  };
  auto count = [](double v) { return format_number(v / 1000.0, 1) + "k"; };
  auto add = [&](const std::string &measure, double a, double b, double target, bool judged) {
    if (a < 0 || b < 0) {
      table.add_note(sec, measure, "", "", "", "no data");
      return;
    }
    table.add_value(sec, measure, count(a), count(b), a / b, format_number(a / b, 3), target, true,
                    judged);
  };
  double calls = c.instr_calls;
  for (Method m : kMethods) {
    std::string n = method_name(m);
    double kiv = per_op(phase(m, Path::kKiv), calls);
    double binding = per_op(phase(m, Path::kBinding), calls);
    double proxy = per_op(phase(m, Path::kProxy), calls);
    double raw = per_op(phase(m, Path::kRaw), calls);
    // Per request the library may add 1% over GDBusProxy for the one
    // request the targets name (set_navi_focus); 5% for the others.
    add(n + ": kiv_ / proxy call", kiv, proxy, m == Method::kNaviFocus ? 1.01 : 1.05, true);
    add(n + ": binding _sync / proxy call", binding, proxy, 0, false);
    add(n + ": proxy call / raw call", proxy, raw, 0, false);
  }
  for (const TextSize &t : kTextSizes) {
    const double n = text_calls(c.instr_calls, t);
    const double proxy = per_op(text_phase(t, Path::kProxy), n);
    add(std::string("reserve_send_for_debug, text of ") + t.name + ": kiv_ / proxy call",
        per_op(text_phase(t, Path::kKiv), n), proxy, 1.02, true);
    add(std::string("reserve_send_for_debug, text of ") + t.name + ": binding _sync / proxy call",
        per_op(text_phase(t, Path::kBinding), n), proxy, 0, false);
  }
  double events = calls * kEventFactor;
  add("mic_req_cb: kiv_ callback / raw subscription", per_op("mic/kiv", events),
      per_op("mic/raw", events), 0, false);
  add("phone_status_cb 10 KB: kiv_ / raw", per_op("phone/kiv", events), per_op("phone/raw", events),
      0, false);
  add("mic_req_cb: kiv_ callback / raw GDBusProxy host", per_op("mic/kiv", events),
      per_op("mic/proxy", events), 1.02, true);
  add("phone_status_cb 10 KB: kiv_ / raw GDBusProxy host", per_op("phone/kiv", events),
      per_op("phone/proxy", events), 1.02, true);
  auto attach = [&](const char *name) {
    auto it = totals.find(name);
    return attach_ok && it != totals.end() ? it->second : -1.0;
  };
  add("attach: kiv_attach_dbus host / raw GDBusProxy host", attach("attach/kiv"),
      attach("attach/raw"), 1.10, true);
  double skeleton = service_ok ? per_op("service/skeleton", calls) : -1;
  add("service, set_navi_focus: skeleton / register_object", skeleton,
      service_ok ? per_op("service/raw", calls) : -1, 0, false);
}

}  // namespace qxbench
