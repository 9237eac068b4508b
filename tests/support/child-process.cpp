#include "child-process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "wait.h"

namespace qxtest {

namespace {

// Runs in the child between fork and exec: the child gets SIGTERM when the
// thread that started it ends, and ends at once if that already happened.
void die_with_parent(gpointer parent) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != GPOINTER_TO_INT(parent)) _exit(126);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string> &argv,
                           const std::vector<std::string> &extra_env,
                           const std::string &output_path) {
  GSubprocessLauncher *launcher = g_subprocess_launcher_new(G_SUBPROCESS_FLAGS_NONE);
  for (const auto &entry : extra_env) {
    auto eq = entry.find('=');
    if (eq != std::string::npos)
      g_subprocess_launcher_setenv(launcher, entry.substr(0, eq).c_str(), entry.c_str() + eq + 1,
                                   TRUE);
  }
  g_subprocess_launcher_set_child_setup(launcher, die_with_parent, GINT_TO_POINTER(getpid()),
                                        nullptr);
  // The child's ends go to the launcher, which closes them once it started
  // the child; ours are close-on-exec, so no other child inherits them.
  if (output_path.empty()) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe: " << strerror(errno);
      g_object_unref(launcher);
      return;
    }
    g_subprocess_launcher_take_stdin_fd(launcher, in[0]);
    g_subprocess_launcher_take_stdout_fd(launcher, out[1]);
    stdin_fd_ = in[1];
    stdout_fd_ = out[0];
  } else {
    int out = open(output_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out < 0) {
      ADD_FAILURE() << "cannot open " << output_path << ": " << strerror(errno);
      g_object_unref(launcher);
      return;
    }
    g_subprocess_launcher_take_stdout_fd(launcher, out);
    g_subprocess_launcher_take_stderr_fd(launcher, fcntl(out, F_DUPFD_CLOEXEC, 3));
  }

  std::vector<const char *> args;
  for (const auto &a : argv) args.push_back(a.c_str());
  args.push_back(nullptr);
  GError *error = nullptr;
  process_ = g_subprocess_launcher_spawnv(launcher, args.data(), &error);
  g_object_unref(launcher);
  if (process_ == nullptr) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": " << error->message;
    g_error_free(error);
    return;
  }
  // GLib forgets the pid once its worker thread has reaped the child, which
  // for a child that ends at once can be before this line.
  if (const char *id = g_subprocess_get_identifier(process_))
    pid_ = pid_t(g_ascii_strtoll(id, nullptr, 10));

  // GLib reaps the child (its worker thread watches it); the end is reported
  // to our own context, which only the waits below iterate.
  context_ = g_main_context_new();
  cancel_wait_ = g_cancellable_new();
  g_main_context_push_thread_default(context_);
  wait_pending_ = true;
  g_subprocess_wait_async(
      process_, cancel_wait_,
      [](GObject *source, GAsyncResult *result, gpointer data) {
        g_subprocess_wait_finish(G_SUBPROCESS(source), result, nullptr);
        static_cast<ChildProcess *>(data)->wait_pending_ = false;
      },
      this);
  g_main_context_pop_thread_default(context_);
}

ChildProcess::~ChildProcess() {
  if (process_ != nullptr) {
    kill_and_reap();
    if (wait_pending_) {
      // Not reaped even after SIGKILL: stop waiting, so that the callback
      // (which points at this object) has run before it goes.
      ADD_FAILURE() << "child " << pid_ << " not reaped after SIGKILL";
      g_cancellable_cancel(cancel_wait_);
      while (wait_pending_) g_main_context_iteration(context_, TRUE);
    }
    g_object_unref(process_);
    g_object_unref(cancel_wait_);
    g_main_context_unref(context_);
  }
  close_stdin();
  if (stdout_fd_ >= 0) close(stdout_fd_);
}

bool ChildProcess::wait_reaped(std::chrono::milliseconds timeout) {
  if (process_ == nullptr) return false;
  return wait_until([this] { return !wait_pending_; }, timeout, context_);
}

bool ChildProcess::send_line(const std::string &line) {
  if (stdin_fd_ < 0) return false;
  std::string data = line + "\n";
  // A child that died must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  return write(stdin_fd_, data.data(), data.size()) == ssize_t(data.size());
}

void ChildProcess::close_stdin() {
  if (stdin_fd_ >= 0) close(stdin_fd_);
  stdin_fd_ = -1;
}

bool ChildProcess::read_line(std::string &line, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto nl = buffer_.find('\n');
    if (nl != std::string::npos) {
      line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return true;
    }
    if (eof_ || stdout_fd_ < 0) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{stdout_fd_, POLLIN, 0};
    int n = poll(&p, 1, int(left.count()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    char buf[4096];
    ssize_t got = read(stdout_fd_, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      eof_ = true;
      continue;
    }
    buffer_.append(buf, size_t(got));
  }
}

bool ChildProcess::wait_for_line(const std::string &prefix, std::string &line,
                                 std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (!read_line(line, left)) return false;
    if (line.compare(0, prefix.size(), prefix) == 0) return true;
  }
}

std::string ChildProcess::read_rest(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string out, line;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !read_line(line, left)) break;
    out += line + "\n";
  }
  out += buffer_;  // a last line without its end
  buffer_.clear();
  return out;
}

void ChildProcess::kill_and_reap(int sig, std::chrono::milliseconds grace) {
  if (!running()) return;
  g_subprocess_send_signal(process_, sig);
  if (!wait_reaped(grace) && sig != SIGKILL) {
    g_subprocess_force_exit(process_);
    wait_reaped(std::chrono::seconds(10));
  }
}

int ChildProcess::wait_exit(std::chrono::milliseconds timeout) {
  if (!running()) return -1;
  if (!wait_reaped(timeout)) {
    kill_and_reap();
    return -1;
  }
  return g_subprocess_get_status(process_);
}

std::vector<std::string> target_command(const std::vector<std::string> &argv) {
  std::vector<std::string> command;
#ifdef QXCORE_TEST_EMULATOR
  std::istringstream words(QXCORE_TEST_EMULATOR);
  for (std::string word; words >> word;) command.push_back(word);
#endif
  command.insert(command.end(), argv.begin(), argv.end());
  return command;
}

std::string helper_path(const char *name) {
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = n > 0 ? std::string(self, size_t(n)) : std::string("./x");
  return dir.substr(0, dir.rfind('/') + 1) + name;
}

std::vector<std::string> helper_command(const char *name, std::vector<std::string> args) {
  args.insert(args.begin(), helper_path(name));
  return target_command(args);
}

namespace {

// The state letter of /proc/PID/task/TID/stat: after the command, which is in
// parentheses and may itself hold any character.
char task_state(const std::string &stat_path) {
  gchar *text = nullptr;
  if (!g_file_get_contents(stat_path.c_str(), &text, nullptr, nullptr)) return '?';
  const char *end = strrchr(text, ')');
  const char state = end != nullptr && end[1] == ' ' ? end[2] : '?';
  g_free(text);
  return state;
}

bool all_tasks_stopped(pid_t pid) {
  const std::string dir = "/proc/" + std::to_string(pid) + "/task";
  GDir *tasks = g_dir_open(dir.c_str(), 0, nullptr);
  if (tasks == nullptr) return false;
  bool stopped = true, any = false;
  while (const char *tid = g_dir_read_name(tasks)) {
    any = true;
    const char state = task_state(dir + "/" + tid + "/stat");
    stopped = stopped && (state == 'T' || state == 't');
  }
  g_dir_close(tasks);
  return any && stopped;
}

}  // namespace

bool stop_process(pid_t pid) {
  if (pid <= 0 || ::kill(pid, SIGSTOP) != 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!all_tasks_stopped(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    g_usleep(1000);
  }
  return true;
}

}  // namespace qxtest
