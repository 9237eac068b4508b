// The environment of the C++ header's tests: a fake core service, attached
// to before the first test. At exit the private bus goes away while the
// library's connection is still open, which must not end the process.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "client-env.h"
#include "kiv.h"

namespace qxtest {

inline std::unique_ptr<FakeService> g_service;

class AttachedToFakeService : public ::testing::Environment {
 public:
  void SetUp() override {
    g_service = std::make_unique<FakeService>();
    ASSERT_EQ(kiv_attach_dbus(), 0);
  }
  void TearDown() override {
    session_bus_survives_close();
    g_service.reset();
  }
};

inline const auto *const g_attached_environment =
    ::testing::AddGlobalTestEnvironment(new AttachedToFakeService);

}  // namespace qxtest
