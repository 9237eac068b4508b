// Core services written without the binding, from an interface description
// of their own: a broken or hostile service, or one whose answers a test
// holds back. Each is served on its own connection, thread and main
// context; the calls go to `answer` there.
#pragma once

#include <gio/gio.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace qxtest {

class RawService {
 public:
  // Answers (or keeps) the invocation of `method`.
  using Answer =
      std::function<void(const char *method, GVariant *parameters, GDBusMethodInvocation *)>;

  // `interface_xml`: a <node> with one interface, registered at
  // /com/core/qx; with `own_name` the service owns com.core.qx. On the bus
  // at `address`, the shared private bus when empty (as FakeService).
  RawService(const char *interface_xml, Answer answer, bool own_name = true,
             const std::string &address = {});
  ~RawService();
  RawService(const RawService &) = delete;
  RawService &operator=(const RawService &) = delete;

  const char *name() const { return g_dbus_connection_get_unique_name(connection_); }
  GDBusConnection *connection() const { return connection_; }
  // Calls received so far.
  int answered() const { return answered_.load(); }

 private:
  static void on_call(GDBusConnection *, const gchar *, const gchar *, const gchar *,
                      const gchar *method, GVariant *parameters, GDBusMethodInvocation *invocation,
                      gpointer self);
  void run(const char *interface_xml, bool own_name, const std::string &address);

  Answer answer_;
  std::thread thread_;
  GMainContext *context_ = nullptr;
  GMainLoop *loop_ = nullptr;
  GDBusConnection *connection_ = nullptr;
  std::mutex mutex_;
  std::condition_variable ready_cv_;
  bool ready_ = false;
  std::atomic<int> answered_{0};
};

// A core service that answers every call with a reply of the wrong type for
// the interface (or an error), as a broken service does:
//   set_navi_focus              (i)   where () is declared
//   report_driving_status_data  (s)   where (i) is
//   send_key_event              (ii)  where (i) is
//   report_sensor_error         the error com.core.qx.Error.Failed
class WrongReplyService : public RawService {
 public:
  explicit WrongReplyService(bool own_name = true);
};

}  // namespace qxtest
