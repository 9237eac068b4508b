// The binding's one generic implementation of the method calls. The
// exported qxcore_dbus_call_* functions (calls.cpp) forward to it with the
// C types of their prototypes, so every string they are given is checked
// in full. Library code that has checked its strings itself (the kiv_
// requests) calls it directly and passes them as CheckedString, which the
// argument check takes as they are: each string is walked once on its way
// to the wire.
#pragma once

#include <cstddef>
#include <type_traits>

#include "table-derived.h"

namespace qxcore::dbus {

namespace detail {

// The out parameter is a gint* exactly for the methods that reply kiv_result;
// the others pass nullptr.
template <typename Out>
constexpr bool out_matches(const Member &m) {
  return m.replies_result ? std::is_same_v<Out, gint *> : std::is_same_v<Out, std::nullptr_t>;
}

// The proxy through GLib's type-verifying cast, which warns about an object
// that is not a GDBusProxy; any GDBusProxy will do, not only ours. NULL
// when the proxy or an argument is refused: the floating arguments are
// consumed all the same, and a refused argument sets `error` if given.
template <std::size_t I, typename... A>
GDBusProxy *accepted(const char *func, QXCoreDbus *proxy, GError **error, A... args) noexcept {
  GDBusProxy *base = G_DBUS_PROXY(proxy);
  if (!G_IS_DBUS_PROXY(base)) {
    (release_if_floating(args), ...);
    return nullptr;
  }
  return arguments_ok(func, kMethods[I], error, args...) ? base : nullptr;
}

// Reads the reply into `out` and releases it. The reply must be of the
// method's reply type: a proxy with our description has had GDBus check
// it, any other GDBusProxy has not, and a wrong type fails as GDBus fails
// it (G_IO_ERROR_INVALID_ARGUMENT, `out` untouched). A reply "(i)" gives
// its child (a NULL `out` skips it), as g_variant_get with "(i)" would.
template <std::size_t I, typename Out>
gboolean take_reply(GVariant *reply, Out out, GError **error) noexcept {
  if (reply == nullptr) return FALSE;
  const char *type = g_variant_get_type_string(reply);
  if (kReplyFormats[I].view() != type) {
    g_set_error(error, G_IO_ERROR, G_IO_ERROR_INVALID_ARGUMENT,
                "Method '%s' returned type '%s', but expected '%s'", kMethods[I].name, type,
                kReplyFormats[I].c_str());
    g_variant_unref(reply);
    return FALSE;
  }
  if constexpr (kMethods[I].replies_result) {
    if (out != nullptr) {
      GVariant *result = g_variant_get_child_value(reply, 0);
      *out = g_variant_get_int32(result);
      g_variant_unref(result);
    }
  }
  g_variant_unref(reply);
  return TRUE;
}

}  // namespace detail

template <iface::Name M, typename... A>
void call(QXCoreDbus *proxy, GCancellable *cancellable, GAsyncReadyCallback callback,
          gpointer user_data, A... args) noexcept {
  constexpr std::size_t I = kMethod<M>;
  static_assert(binds_all<A...>(kMethods[I]), "arguments do not match the interface table");
  GDBusProxy *base = detail::accepted<I>(kCallNames[I].c_str(), proxy, nullptr, args...);
  if (base == nullptr) {
    // GLib's own warning for a refused proxy (none for a refused argument).
    if (!G_IS_DBUS_PROXY(proxy))
      g_dbus_proxy_call(nullptr, kMethods[I].name, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, cancellable,
                        callback, user_data);
    return;
  }
  g_dbus_proxy_call(base, kMethods[I].name, new_tuple(kMethods[I], args...), G_DBUS_CALL_FLAGS_NONE,
                    -1, cancellable, callback, user_data);
}

template <iface::Name M, typename Out>
gboolean call_finish(QXCoreDbus *proxy, Out out, GAsyncResult *res, GError **error) noexcept {
  constexpr std::size_t I = kMethod<M>;
  static_assert(detail::out_matches<Out>(kMethods[I]), "out parameter does not match the table");
  // A refused proxy: GLib's own warning, and no reply.
  return detail::take_reply<I>(
      g_dbus_proxy_call_finish(detail::accepted<I>(kFinishNames[I].c_str(), proxy, nullptr), res,
                               error),
      out, error);
}

template <iface::Name M, typename Out, typename... A>
gboolean call_sync(QXCoreDbus *proxy, Out out, GCancellable *cancellable, GError **error,
                   A... args) noexcept {
  constexpr std::size_t I = kMethod<M>;
  static_assert(binds_all<A...>(kMethods[I]), "arguments do not match the interface table");
  static_assert(detail::out_matches<Out>(kMethods[I]), "out parameter does not match the table");
  GDBusProxy *base = detail::accepted<I>(kSyncNames[I].c_str(), proxy, error, args...);
  if (base == nullptr) {
    // GLib's own warning for a refused proxy (a refused argument has had
    // its warning and its error).
    if (!G_IS_DBUS_PROXY(proxy))
      g_dbus_proxy_call_sync(nullptr, kMethods[I].name, nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                             cancellable, error);
    return FALSE;
  }
  return detail::take_reply<I>(
      g_dbus_proxy_call_sync(base, kMethods[I].name, new_tuple(kMethods[I], args...),
                             G_DBUS_CALL_FLAGS_NONE, -1, cancellable, error),
      out, error);
}

}  // namespace qxcore::dbus
