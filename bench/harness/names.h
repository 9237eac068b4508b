// Names shared by the benchmark's host and its service processes.
#pragma once

namespace qxbench {

inline constexpr const char *kCoreName = "com.core.qx";        // our skeleton service
inline constexpr const char *kRawName = "com.core.qxraw";      // raw register_object service
inline constexpr const char *kCorePath = "/com/core/qx";
inline constexpr const char *kInterface = "com.halvern.QXCore.dbus";
// Raw signal bursts go out on this path, so that only the raw subscription
// (and not the library's proxy) receives them.
inline constexpr const char *kRawSignalPath = "/bench/raw";
// The skeleton service's control object: Burst(s what, u count, u entries).
inline constexpr const char *kControlPath = "/bench/control";
inline constexpr const char *kControlInterface = "org.qxbench.Control";

}  // namespace qxbench
