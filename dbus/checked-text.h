// Strings that library code has checked itself before it calls the binding.
//
// The kiv_ requests refuse a NULL or non-UTF-8 string with -1 and no
// warning, so they check their strings before they call. While a
// CheckedText lives, the binding's argument check on the same thread takes
// exactly those pointers as checked and does not walk the text again: each
// string is validated once on its way to the wire.
#pragma once

#include <glib.h>

#include <cstddef>

namespace qxcore::dbus {

class CheckedText {
 public:
  // Every text must be non-NULL and valid UTF-8 (the caller has checked).
  template <typename... Texts>
  explicit CheckedText(Texts... texts) noexcept : texts_{texts...}, outer_(current()) {
    static_assert(sizeof...(Texts) <= kMax);
    g_private_set(&slot_, this);
  }
  ~CheckedText() { g_private_set(&slot_, const_cast<CheckedText *>(outer_)); }
  CheckedText(const CheckedText &) = delete;
  CheckedText &operator=(const CheckedText &) = delete;

  // Whether `text` is one of the texts vouched for on this thread.
  static bool vouched(const char *text) noexcept {
    for (const CheckedText *c = current(); c != nullptr; c = c->outer_)
      for (const char *t : c->texts_)
        if (t == text && t != nullptr) return true;
    return false;
  }

 private:
  static constexpr std::size_t kMax = 2;
  static const CheckedText *current() noexcept {
    return static_cast<const CheckedText *>(g_private_get(&slot_));
  }

  const char *texts_[kMax] = {};
  const CheckedText *outer_;
  static inline GPrivate slot_ = G_PRIVATE_INIT(nullptr);
};

}  // namespace qxcore::dbus
