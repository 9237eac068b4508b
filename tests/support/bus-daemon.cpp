/*
 * Runs dbus-daemon as a child process on a configuration and socket path fixed in the constructor,
 * so each start() listens where the last one did. Both start() and the destructor go through
 * kill(), so an object has at most one daemon.
 */
#include "bus-daemon.h"

#include <glib/gstdio.h>
#include <signal.h>

#include <fstream>

#include <gtest/gtest.h>

namespace qxtest {

BusDaemon::BusDaemon(int max_replies_per_connection, const std::string &extra_policy) {
  gchar *dir = g_dir_make_tmp("qxtest-bus-XXXXXX", nullptr);
  dir_ = dir != nullptr ? dir : "/tmp";
  g_free(dir);
  socket_ = dir_ + "/bus";
  config_ = dir_ + "/bus.conf";
  address_ = "unix:path=" + socket_;
  // The temporary stream closes at the end of this statement, so the file is complete before
  // start() passes it on.
  std::ofstream(config_) << "<busconfig><type>session</type><listen>" << address_
                         << "</listen><policy context=\"default\"><allow send_destination=\"*\""
                            " eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                         << extra_policy << "</policy><limit name=\"max_replies_per_connection\">"
                         << max_replies_per_connection << "</limit></busconfig>\n";
}

BusDaemon::~BusDaemon() {
  kill();
  g_unlink(config_.c_str());
  // Removes only an empty directory, so the socket (in kill()) and the configuration go first.
  g_rmdir(dir_.c_str());
}

bool BusDaemon::start() {
  kill();
  // --nofork keeps the daemon as the direct child, so pid() is the process that pause() and
  // resume() signal.
  process_ = std::make_unique<ChildProcess>(std::vector<std::string>{
      "dbus-daemon", "--nofork", "--print-address", "--config-file=" + config_});
  std::string line;
  return process_->read_line(line, std::chrono::seconds(20)) && line.rfind("unix:", 0) == 0;
}

void BusDaemon::kill() {
  // A daemon stopped by pause() acts on no catchable signal, such as SIGTERM, until it is
  // continued.
  if (process_ != nullptr) signal(SIGCONT);
  process_.reset();
  g_unlink(socket_.c_str());
}

void BusDaemon::pause() {
  if (running() && process_->pid() > 0) {
    EXPECT_TRUE(stop_process(process_->pid()));
  }
}

void BusDaemon::resume() { signal(SIGCONT); }

// Never kill(-1, ...): a daemon that has ended has no pid.
void BusDaemon::signal(int sig) {
  if (running() && process_->pid() > 0) ::kill(process_->pid(), sig);
}

}  // namespace qxtest
