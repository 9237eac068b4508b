// Shared pieces of the client tests that run against the fake core service.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "capture.h"
#include "fake-service.h"
#include "private-bus.h"

namespace qxtest {

// What the callbacks saw, in arrival order.
class Recorder {
 public:
  void add(std::string event) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      events_.push_back(std::move(event));
    }
    changed_.notify_all();
  }
  bool wait_for(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return events_.size() >= n; });
  }
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.clear();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
};

// Runs `emit` on the service thread with the service's skeleton.
template <typename Emit>
void emit_from(qxtest::FakeService &service, Emit emit) {
  service.invoke([&] { emit(service.skeleton()); });
}

}  // namespace qxtest
