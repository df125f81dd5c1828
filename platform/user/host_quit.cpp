// Quit requests from the host: counted by signal handlers or taken at once, delivered to the
// main window by the message queue.
#include "platform/user/host_quit.h"

#include <csignal>

#include "platform/kernel/end_program.h"
#include "platform/user/window.h"

namespace platform {
namespace {

// Quit requests: the ones signal handlers counted, the ones taken in, and whether the main
// window was told.
volatile std::sig_atomic_t quitSignals = 0;
struct QuitRequests {
  std::sig_atomic_t signalsTaken = 0;
  int received = 0;
  bool delivered = false;
};

QuitRequests& Quits() {
  static QuitRequests quits;
  return quits;
}

// The program's main window: the oldest overlapped top-level window without an owner.
Window* MainWindow() {
  for (HWND handle : AllWindows()) {
    Window* window = FindWindowObject(handle);
    if (window && !window->IsChild() && !window->owner && !(window->style & WS_POPUP) &&
        !window->destroying)
      return window;
  }
  return nullptr;
}

void CountQuitSignal(int) { NoteQuitSignal(); }

}  // namespace

bool DeliverHostQuit() {
  QuitRequests& quits = Quits();
  while (quits.signalsTaken != quitSignals) {
    ++quits.signalsTaken;
    RequestHostQuit();
  }
  if (quits.received == 0 || quits.delivered) return false;
  Window* main = MainWindow();
  if (main && !AcceptsInput(*main)) return false;
  quits.delivered = true;
  if (!main) {
    EndProgram(0);
    return true;
  }
  return PostMessage(main->handle, WM_CLOSE, 0, 0);
}

void WatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = CountQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

void NoteQuitSignal() { quitSignals = quitSignals + 1; }

void RequestHostQuit() {
  if (++Quits().received > 1) EndProgram(kSecondQuitStatus);
}

void ResetHostQuitForTests() { Quits() = QuitRequests{quitSignals}; }

}  // namespace platform
