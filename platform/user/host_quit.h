// Quit requests from the host. Internal to the platform.
//
// A quit request comes from a signal (SIGINT, SIGTERM), the end of the session or the window
// manager. The first one closes the program as Alt+F4 on its main window does: WM_CLOSE is posted
// to the main window (the oldest overlapped top-level window without an owner) as soon as that
// window takes input, so that a modal dialog or a running search, which disable it, end first.
// Without a main window the program ends with status 0. A second request ends the program at
// once with kSecondQuitStatus.
#ifndef TRAWL_PLATFORM_USER_HOST_QUIT_H
#define TRAWL_PLATFORM_USER_HOST_QUIT_H

namespace platform {

constexpr int kSecondQuitStatus = 1;

// Takes one quit request. Not for signal handlers: they only count (see NoteQuitSignal).
void RequestHostQuit();
// Async-signal-safe: counts one quit request, which the next DeliverHostQuit hands on to
// RequestHostQuit.
void NoteQuitSignal();
// Makes SIGINT, SIGTERM and SIGHUP quit requests (NoteQuitSignal). The display layer does this
// for a headless program that runs a script from $TRAWLER_SCRIPT; SDL makes its own quit events
// of SIGINT and SIGTERM.
void WatchQuitSignals();

// Called by the message queue before it asks the display driver for input: takes in the
// requests signal handlers counted and hands a waiting first request to the main window once it
// takes input. Returns true when it posted something or ended the program.
bool DeliverHostQuit();

// Forgets quit requests, for tests.
void ResetHostQuitForTests();

}  // namespace platform

#endif
