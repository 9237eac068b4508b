// Names shared by the benchmark's host and its service processes.
#pragma once

namespace qxbench {

inline constexpr const char *kCoreName = "com.core.qx";
inline constexpr const char *kCorePath = "/com/core/qx";  // our skeleton
// The same interface answered by a raw register_object vtable, in the same
// service process.
inline constexpr const char *kRawObjectPath = "/com/core/qx/raw";
inline constexpr const char *kInterface = "com.halvern.QXCore.dbus";
// Raw signal bursts go out on this path, so that only the raw subscription
// (and not the library's proxy) receives them.
inline constexpr const char *kRawSignalPath = "/bench/raw";
// Bursts for the raw GDBusProxy host go out on this path (its proxy's object).
inline constexpr const char *kProxySignalPath = "/bench/proxy";
// The skeleton service's control object: Burst(s what, u count, u entries).
inline constexpr const char *kControlPath = "/bench/control";
inline constexpr const char *kControlInterface = "org.qxbench.Control";

}  // namespace qxbench
