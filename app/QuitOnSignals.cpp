// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program as its Quit command does when the session or a terminal asks it to end.
#include "app/QuitOnSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace app {

namespace {

constexpr std::array<int, 3> QuitSignals{SIGTERM, SIGHUP, SIGINT};

// The handler's end and the event loop's; -1 while no object is alive. The handler's is
// atomic (and lock-free) for it to be read from a signal handler.
std::atomic<int> signalEnd{-1};
int loopEnd = -1;

void NoteSignal(int /*signal*/) {
  // Only async-signal-safe calls here: one byte, and errno as it was.
  const int saved = errno;
  const char byte = 1;
  const int end = signalEnd.load();
  // A full socket already holds a byte that wakes the loop, so a failed write loses nothing.
  if (end >= 0) {
    [[maybe_unused]] const ssize_t written = ::write(end, &byte, 1);
  }
  errno = saved;
}

}  // namespace

QuitOnSignals::QuitOnSignals() {
  std::array<int, 2> ends{};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0) {
    return;  // no socket: the signals keep their default, ending the program at once
  }
  signalEnd = ends[0];
  loopEnd = ends[1];
  notifier_ = new QSocketNotifier(loopEnd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [] {
    char bytes[16];
    while (::read(loopEnd, bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = &NoteSignal;
  sigemptyset(&action.sa_mask);
  // Restarted system calls, and the default back once the signal has come.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal : QuitSignals) {
    // A signal ignored when the program started (nohup) stays ignored.
    struct sigaction before {};
    if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

QuitOnSignals::~QuitOnSignals() {
  if (notifier_ == nullptr) return;
  for (const int signal : QuitSignals) {
    struct sigaction now {};
    if (::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == &NoteSignal) {
      std::signal(signal, SIG_DFL);
    }
  }
  ::close(signalEnd.exchange(-1));
  delete notifier_;
  ::close(loopEnd);
  loopEnd = -1;
}

}  // namespace app
