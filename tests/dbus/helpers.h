// Helpers for the binding tests: a GLib log watch that fails a test on any
// warning or critical it did not expect, a recorder of object-signal
// emissions, and calls that wait on the default main context.
#pragma once

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fake-service.h"
#include "qxcore-dbus.h"
#include "wait.h"

namespace qxtest {

// While alive, GLib warnings and criticals whose text contains `fragment`
// are counted instead of failing the test.
class ExpectLog {
 public:
  explicit ExpectLog(std::string fragment);
  ~ExpectLog();
  ExpectLog(const ExpectLog &) = delete;
  ExpectLog &operator=(const ExpectLog &) = delete;
  int count() const;

 private:
  std::string fragment_;
};

// Text of one GValue: its type name and value, e.g. "gint64 5000000000",
// "gchararray 'road'", "GVariant [byte 0x01, 0x02]".
std::string value_text(const GValue *value);

// Records every emission of one object signal as the text of its values
// after the instance, joined by ", ". `answer` gives the return value of
// signals that have one (default FALSE).
class SignalRecorder {
 public:
  using Answer = std::function<gboolean(const GValue *values, guint n_values)>;
  SignalRecorder(gpointer instance, const char *signal, Answer answer = {});
  ~SignalRecorder();
  SignalRecorder(const SignalRecorder &) = delete;
  SignalRecorder &operator=(const SignalRecorder &) = delete;

  std::vector<std::string> emissions() const;
  size_t count() const;

 private:
  static void marshal(GClosure *closure, GValue *return_value, guint n_values, const GValue *values,
                      gpointer, gpointer);
  gpointer instance_;
  gulong handler_ = 0;
  Answer answer_;
  mutable std::mutex mutex_;
  std::vector<std::string> emissions_;
};

// A FakeService on the shared private bus and a client proxy for it on a
// connection of its own; the test's objects are gone when it ends.
class ProxyFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  QXCoreDbus *make_proxy(const char *name, GDBusProxyFlags flags = G_DBUS_PROXY_FLAGS_NONE);

  std::unique_ptr<FakeService> service_;
  GDBusConnection *connection_ = nullptr;
  QXCoreDbus *proxy_ = nullptr;
};

// A D-Bus text for a tuple of zero values of the method's in arguments
// (0, false, '' and []), for g_variant_parse.
std::string zero_arguments(const GDBusMethodInfo *method);

// Calls a method over `connection` and waits (default context) for the
// answer. Returns the reply or NULL with `error` set.
GVariant *call_and_wait(GDBusConnection *connection, const char *bus_name, const char *method,
                        GVariant *parameters, GError **error);

}  // namespace qxtest
