/*
 * Starts a child process with pipes on its stdin and stdout and lets a test talk to it in lines,
 * with a deadline on each read. Output collects in one buffer that the line readers share, so what
 * one call leaves over serves the next. A positive pid means a child not yet reaped; reaping sets
 * it to -1, after which killing or waiting again does nothing. The destructor kills what still
 * runs before it closes the pipes.
 */
#include "child-process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "target-command.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <thread>

extern char **environ;

namespace qxrel {

ChildProcess::ChildProcess(const std::vector<std::string> &argv,
                           const std::vector<std::string> &extra_env) {
  int in[2], out[2];
  // Close-on-exec keeps the parent's pipe ends out of the child. If the child inherited the write
  // end of its own stdin, closing ours would never give it end of file. The dup2 actions below
  // yield descriptors 0 and 1 without that flag.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << strerror(errno);
    return;
  }
  // Keyed by name, so an entry added later replaces an inherited one. The map must stay unchanged
  // once envp points into its strings.
  std::map<std::string, std::string> env;
  auto add = [&](const std::string &entry) {
    auto eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry;
  };
  for (char **e = environ; *e != nullptr; ++e) add(*e);
  for (const auto &e : extra_env) add(e);
  std::vector<char *> envp, args;
  for (auto &kv : env) envp.push_back(const_cast<char *>(kv.second.c_str()));
  envp.push_back(nullptr);
  for (const auto &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  stdin_fd_ = in[1];
  stdout_fd_ = out[0];
  // posix_spawn returns the error number itself, hence strerror(rc) and not errno.
  if (rc != 0) {
    pid_ = -1;
    ADD_FAILURE() << "cannot start " << argv[0] << ": " << strerror(rc);
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) kill_and_reap();
  close_stdin();
  if (stdout_fd_ >= 0) close(stdout_fd_);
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
    // Buffered lines go out before the deadline or end of file is checked. With "a\nb" buffered,
    // this call returns "a" and keeps "b".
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
  // One deadline covers all skipped lines; each read gets only the time left.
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

// Blocks until the child has ended, so `sig` must be one that ends it.
void ChildProcess::kill_and_reap(int sig) {
  if (pid_ <= 0) return;
  ::kill(pid_, sig);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
}

int ChildProcess::wait_exit(std::chrono::milliseconds timeout) {
  if (pid_ <= 0) return -1;
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      pid_ = -1;
      // The raw wait status: an exit code of 2 comes back as 512.
      return status;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      kill_and_reap();
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::string helper_path(const char *name) {
  char self[4096];
  // readlink adds no terminating null, so the length comes from n. "/a/b/test" is cut after its
  // last slash to "/a/b/"; if the link can't be read, the result is "./" plus the name.
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = n > 0 ? std::string(self, size_t(n)) : std::string("./x");
  return dir.substr(0, dir.rfind('/') + 1) + name;
}

std::vector<std::string> helper_command(const char *name, std::vector<std::string> args) {
  args.insert(args.begin(), helper_path(name));
  return qxtest::target_command(args);
}

}  // namespace qxrel
