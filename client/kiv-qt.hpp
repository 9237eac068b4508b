// qxcore for Qt 5 and Qt 6 hosts: header-only, on top of kiv.hpp.
//
// kiv::qt::receiver(object) is a binder (as kiv::Scope is) for a QObject:
// handlers added and requests made through it deliver their events and
// completions to the object's thread as events posted through Qt's own
// queue, so they arrive with any event dispatcher (Qt's GLib one,
// QT_NO_GLIB=1, a Qt built without GLib). The library calls the handlers on
// its bus thread and completes the requests on a thread of this header's;
// both only copy what they got and post it. Once the object is destroyed
// nothing more is delivered: its destruction removes its handlers and
// cancels its requests still in flight.
//
//   kiv::on_navi_focus(kiv::qt::receiver(this), [this](int32_t type) { ... });
//   kiv::set_navi_focus_async(kiv::qt::receiver(this), 1, [this](const kiv::Outcome &o) { ... });
//
// Call receiver() on the object's own thread (it gives the object a child).
#ifndef QXCORE_KIV_QT_HPP
#define QXCORE_KIV_QT_HPP

#include "kiv.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <condition_variable>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#if defined(__SANITIZE_THREAD__)
#define KIV_QT_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KIV_QT_TSAN 1
#endif
#endif
#ifdef KIV_QT_TSAN
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace kiv {
namespace qt {
namespace detail {

// Qt hands a posted event to the receiver's thread under locks of its own,
// which ThreadSanitizer cannot see in an uninstrumented Qt: under it, the
// hand-over is declared on the event, released by the posting thread once
// it has made the event and acquired on the receiver's thread before the
// event is read (its type included) or destroyed.
#ifdef KIV_QT_TSAN
inline void handed_over(void *event) { __tsan_release(event); }
inline void taken_over(void *event) { __tsan_acquire(event); }
#else
inline void handed_over(void *) {}
inline void taken_over(void *) {}
#endif

// The type of the adapter's events, registered once.
inline QEvent::Type job_type() {
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

// What a post gives Qt: an event that owns the job. Qt deletes a posted
// event on the receiver's thread, after delivering it or with the receiver
// (uncalled), so the posting thread never touches it once it is posted.
class Job : public QEvent {
 public:
  Job() : QEvent(job_type()) {}
  virtual void run() = 0;
};
template <typename F>
class Posted final : public Job {
 public:
  explicit Posted(F fn) : f_(std::move(fn)) {}
  Posted(const Posted &) = delete;
  Posted &operator=(const Posted &) = delete;
  ~Posted() override { taken_over(this); }
  void run() override { f_(); }

 private:
  F f_;
};

// The thread on whose context the adapter's requests complete: it always
// iterates it, so no completion waits for a loop that may never run.
class CompletionThread {
 public:
  // Returns once the thread owns its context: a request made before would
  // find the context free and take it for a moment itself.
  CompletionThread() : context_(g_main_context_new()), loop_(g_main_loop_new(context_, FALSE)) {
    thread_ = std::thread([this] {
      g_main_context_push_thread_default(context_);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        ready_ = true;
        owned_.notify_one();
      }
      g_main_loop_run(loop_);
      g_main_context_pop_thread_default(context_);
    });
    std::unique_lock<std::mutex> lock(mutex_);
    owned_.wait(lock, [this] { return ready_; });
  }
  CompletionThread(const CompletionThread &) = delete;
  CompletionThread &operator=(const CompletionThread &) = delete;
  ~CompletionThread() {
    // Quits from the loop itself: a quit before the loop runs would be lost.
    g_main_context_invoke(
        context_,
        [](gpointer data) {
          g_main_loop_quit(static_cast<GMainLoop *>(data));
          return G_SOURCE_REMOVE;
        },
        loop_);
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }
  GMainContext *context() const { return context_; }

 private:
  GMainContext *const context_;
  GMainLoop *const loop_;
  std::mutex mutex_;
  std::condition_variable owned_;
  bool ready_ = false;
  std::thread thread_;
};

inline GMainContext *completion_context() {
  static CompletionThread thread;
  return thread.context();
}

// An event argument's copy, made on the bus thread, and what the callable
// gets from it on the receiver's thread (the same types as kiv.hpp gives).
template <typename T>
struct Kept {
  explicit Kept(T v) : value(v) {}
  T get() { return value; }
  T value;
};
template <>
struct Kept<std::string_view> {
  explicit Kept(std::string_view v) : value(v) {}
  std::string_view get() { return value; }
  std::string value;
};
template <>
struct Kept<MediaPbStatus> {
  explicit Kept(const MediaPbStatus &v) : value(v), source(v.media_source) {}
  MediaPbStatus get() {
    MediaPbStatus s = value;
    s.media_source = source;
    return s;
  }
  MediaPbStatus value;
  std::string source;
};
template <>
struct Kept<MediaPbMeta> {
  explicit Kept(const MediaPbMeta &v)
      : value(v), texts{std::string(v.song), std::string(v.album), std::string(v.artist),
                        std::string(v.album_art), std::string(v.playlist)} {}
  MediaPbMeta get() {
    MediaPbMeta m = value;
    m.song = texts[0];
    m.album = texts[1];
    m.artist = texts[2];
    m.album_art = texts[3];
    m.playlist = texts[4];
    return m;
  }
  MediaPbMeta value;
  std::string texts[5];
};
template <>
struct Kept<PhoneStatus> {
  explicit Kept(const PhoneStatus &v) : info(v.raw()) {
    texts.reserve(4 * v.size());
    for (PhoneStatusEntry e : v)
      for (std::string_view t : {e.text1(), e.text2(), e.text3(), e.text4()}) texts.emplace_back(t);
    entries.assign(v.raw().entries, v.raw().entries + v.size());
  }
  // The entries point into this copy's texts, wherever it was moved to.
  PhoneStatus get() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      entries[i].text1 = &texts[4 * i][0];
      entries[i].text2 = &texts[4 * i + 1][0];
      entries[i].text3 = &texts[4 * i + 2][0];
      entries[i].text4 = &texts[4 * i + 3][0];
    }
    info.entries = entries.empty() ? nullptr : entries.data();
    return PhoneStatus(&info);
  }
  kiv_phone_status_info info;
  std::vector<std::string> texts;
  std::vector<kiv_phone_status_entry> entries;
};

}  // namespace detail

// The binder of one QObject: its child, found or made by receiver().
class Receiver : public QObject {
 public:
  using kiv_binder = void;

  explicit Receiver(QObject *target) : QObject(target) {}
  Receiver(const Receiver &) = delete;
  Receiver &operator=(const Receiver &) = delete;
  // With its receiver (a child goes with its parent), or before. Waits for
  // a post under way on another thread, after which nothing more is posted;
  // the posts already made are Qt's, which deletes them uncalled as this
  // object goes (QObject's destructor removes its posted events).
  ~Receiver() override { scope_.close(); }

  // What the event and request objects call (kiv::on_<event>(receiver, f),
  // kiv::<request>_async(receiver, args..., done)).
  template <typename E, typename F>
  void subscribe(const E &event, F &&f) {
    auto fn = std::make_shared<std::decay_t<F>>(std::forward<F>(f));
    scope_.subscribe(
        event,
        [this, fn](auto... args) {
          post([fn, kept = std::make_tuple(detail::Kept<decltype(args)>(args)...)]() mutable {
            std::apply([&](auto &...k) { (*fn)(k.get()...); }, kept);
          });
        },
        nullptr);
  }
  // (A context given with a receiver plays no part: the outcome goes to the
  // receiver's thread.)
  template <typename R, typename F, typename... A>
  void request(const R &r, F &&done, GMainContext *, A... a) {
    auto fn = std::make_shared<std::decay_t<F>>(std::forward<F>(done));
    scope_.request(
        r,
        [this, fn](const Outcome &outcome) { post([fn, outcome] { (*fn)(outcome); }); },
        detail::completion_context(), a...);
  }

 private:
  // Runs the adapter's events (on this object's thread, which is its
  // parent's). The job may destroy the parent, and this object with it:
  // nothing here touches either afterwards.
  bool event(QEvent *e) override {
    detail::taken_over(e);  // for the adapter's own (a no-op for any other)
    if (e->type() != detail::job_type()) return QObject::event(e);
    static_cast<detail::Job *>(e)->run();
    return true;
  }

  // On the bus thread or the completion thread, while the scope is open (its
  // close waits for this), so this object exists.
  template <typename F>
  void post(F &&f) {
    auto *job = new detail::Posted<std::decay_t<F>>(std::forward<F>(f));
    detail::handed_over(job);
    QCoreApplication::postEvent(this, job);
  }

  Scope scope_;
};

// The binder of `object`, made on first use (on the object's thread).
inline Receiver &receiver(QObject *object) {
  for (QObject *child : object->children()) {
    if (auto *r = dynamic_cast<Receiver *>(child)) return *r;
  }
  return *new Receiver(object);
}

}  // namespace qt
}  // namespace kiv

#endif  // QXCORE_KIV_QT_HPP
