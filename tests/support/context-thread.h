// A main loop on a context of its own, run by a thread of its own: the
// worker thread or window of a host.
#pragma once

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <thread>

#include "wait.h"

namespace qxtest {

class ContextThread {
 public:
  ContextThread() : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)) {
    thread_ = std::thread([this] {
      g_main_context_push_thread_default(context_);
      g_main_loop_run(loop_);
      g_main_context_pop_thread_default(context_);
    });
    EXPECT_TRUE(wait_until([this] { return g_main_loop_is_running(loop_); }))
        << "the context's thread did not start its loop";
  }
  ~ContextThread() {
    g_main_loop_quit(loop_);
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }
  ContextThread(const ContextThread &) = delete;
  ContextThread &operator=(const ContextThread &) = delete;

  GMainContext *context() const { return context_; }
  std::thread::id id() const { return thread_.get_id(); }

 private:
  GMainContext *context_;
  GMainLoop *loop_;
  std::thread thread_;
};

}  // namespace qxtest
