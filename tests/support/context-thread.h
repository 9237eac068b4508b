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
  // What the destructor does with the sources still pending once the loop
  // has stopped: leave them to the context's end, or dispatch them on the
  // destroying thread (completions that came in late still run).
  enum class Pending { discard, dispatch };

  explicit ContextThread(Pending pending = Pending::discard)
      : pending_(pending), context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)) {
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
    if (pending_ == Pending::dispatch) {
      while (g_main_context_iteration(context_, FALSE)) {
      }
    }
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }
  ContextThread(const ContextThread &) = delete;
  ContextThread &operator=(const ContextThread &) = delete;

  GMainContext *context() const { return context_; }
  std::thread::id id() const { return thread_.get_id(); }

 private:
  Pending pending_;
  GMainContext *context_;
  GMainLoop *loop_;
  std::thread thread_;
};

}  // namespace qxtest
