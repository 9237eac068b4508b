// The bus thread, attach and detach.
//
// The bus thread cycles: create the proxy, connect every handler to it,
// publish it in Proxy_qx, run a main loop on the global default context
// until kiv_detach_dbus quits it, release loop and proxy, and start again.
// It ends only when proxy creation fails.
//
// The handlers are connected before the proxy is published, so once
// kiv_attach_dbus has returned 0 every signal the service emits reaches the
// callbacks registered before the attach, even when the host itself
// iterates the default main context.
#include "attach.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdio>

#include "kiv.h"
#include "registry.h"

std::atomic<QXCoreDbus *> Proxy_qx{nullptr};
std::atomic<int32_t> kiv_thread_flag{0};

extern "C" {
GMainLoop *loop = nullptr;
}

namespace {

constexpr const char *kBusName = "com.core.qx";
constexpr const char *kObjectPath = "/com/core/qx";
constexpr useconds_t kPollStep = 10000;  // 10 ms

// Guards taking a reference on Proxy_qx or loop against the bus thread
// clearing them. Held only for a pointer swap plus a reference count step.
GMutex swap_lock;

// Serialises kiv_attach_dbus calls, so two of them never start two bus
// threads.
GMutex attach_lock;

// True from the start of a bus thread until its very last action.
std::atomic<bool> bus_thread_alive{false};

// `loop` is an exported plain pointer (the host may read it): every access
// of the library goes through an atomic view of it.
std::atomic_ref<GMainLoop *> loop_ref() { return std::atomic_ref<GMainLoop *>(loop); }

void publish_proxy(QXCoreDbus *proxy) {
  g_mutex_lock(&swap_lock);
  Proxy_qx.store(proxy);
  g_mutex_unlock(&swap_lock);
}

void publish_loop(GMainLoop *main_loop) {
  g_mutex_lock(&swap_lock);
  loop_ref().store(main_loop);
  g_mutex_unlock(&swap_lock);
}

// Clears the variable first, then drops the bus thread's reference: a
// reader either took its own reference before, or sees NULL.
void release_loop() {
  g_mutex_lock(&swap_lock);
  GMainLoop *main_loop = loop_ref().exchange(nullptr);
  g_mutex_unlock(&swap_lock);
  if (main_loop != nullptr) g_main_loop_unref(main_loop);
}

void release_proxy() {
  g_mutex_lock(&swap_lock);
  QXCoreDbus *proxy = Proxy_qx.exchange(nullptr);
  g_mutex_unlock(&swap_lock);
  if (proxy != nullptr) g_object_unref(proxy);
}

// One cycle: false when proxy creation failed.
bool run_one_attachment() {
  QXCoreDbus *proxy = qxcore_dbus_proxy_new_for_bus_sync(
      G_BUS_TYPE_SESSION, G_DBUS_PROXY_FLAGS_NONE, kBusName, kObjectPath, nullptr, nullptr);
  if (proxy == nullptr) {
    // Written before the flag is set, so an attach that sees the failure
    // finds the text already in the stdout buffer.
    printf("Proxy_qx == NULL ");
    kiv_thread_flag.store(1);
    return false;
  }
  connect_all_signals(proxy);
  publish_proxy(proxy);

  GMainLoop *main_loop = g_main_loop_new(nullptr, FALSE);
  publish_loop(main_loop);
  g_main_loop_run(main_loop);

  release_loop();
  release_proxy();
  return true;
}

bool start_bus_thread() {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  // Nobody joins the bus thread.
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_t thread;
  bool started = pthread_create(&thread, &attr, dbus_thread, nullptr) == 0;
  pthread_attr_destroy(&attr);
  return started;
}

// Waits until the bus thread has created a proxy or failed; 0 or -1.
int wait_for_outcome() {
  while (kiv_thread_flag.load() == 0 && Proxy_qx.load() == nullptr) usleep(kPollStep);
  return kiv_thread_flag.load() != 0 ? -1 : 0;
}

}  // namespace

QXCoreDbus *proxy_acquire() {
  g_mutex_lock(&swap_lock);
  QXCoreDbus *proxy = Proxy_qx.load();
  if (proxy != nullptr) g_object_ref(proxy);
  g_mutex_unlock(&swap_lock);
  return proxy;
}

GMainLoop *loop_acquire() {
  g_mutex_lock(&swap_lock);
  GMainLoop *main_loop = loop_ref().load();
  if (main_loop != nullptr) g_main_loop_ref(main_loop);
  g_mutex_unlock(&swap_lock);
  return main_loop;
}

void *dbus_thread(void *) {
  while (kiv_thread_flag.load() == 0) run_one_attachment();
  bus_thread_alive.store(false);
  return nullptr;
}

extern "C" {

int kiv_attach_dbus(void) {
  g_mutex_lock(&attach_lock);
  int result;
  if (bus_thread_alive.load() && kiv_thread_flag.load() == 0) {
    // A bus thread is attached or connecting: never start a second one.
    result = wait_for_outcome();
  } else {
    // A failed bus thread may still be ending: let it end before the flag
    // is cleared, so clearing it cannot revive that thread.
    while (bus_thread_alive.load()) usleep(kPollStep);
    kiv_thread_flag.store(0);
    bus_thread_alive.store(true);
    if (start_bus_thread()) {
      result = wait_for_outcome();
    } else {
      bus_thread_alive.store(false);
      result = -1;
    }
  }
  g_mutex_unlock(&attach_lock);
  return result;
}

int kiv_detach_dbus(void) {
  // Quits a loop that is still alive; a loop that has not started running
  // yet forgets the quit when it starts (the attachment then stays).
  if (GMainLoop *main_loop = loop_acquire()) {
    g_main_loop_quit(main_loop);
    g_main_loop_unref(main_loop);
  }
  return 0;
}

}  // extern "C"
