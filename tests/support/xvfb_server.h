// An Xvfb server of 1024x768x24 for the tests that run the SDL backend on a real X display, and
// xdotool run against it.
#ifndef TRAWL_TESTS_SUPPORT_XVFB_SERVER_H
#define TRAWL_TESTS_SUPPORT_XVFB_SERVER_H

#include <sys/types.h>

#include <string>

namespace trawltest {

class XvfbServer {
 public:
  // Starts the server when both Xvfb and xdotool are installed; display() is empty otherwise or
  // when it did not start.
  XvfbServer();
  // Ends the server.
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // The display name (":3"), empty without a server.
  const std::string& display() const { return display_; }
  // Runs xdotool with ARGUMENTS on this display (for at most ten seconds) and returns its
  // standard output, empty when it fails.
  std::string Xdotool(const std::string& arguments) const;

 private:
  pid_t server_ = -1;
  int numberPipe_ = -1;
  std::string display_;
};

}  // namespace trawltest

#endif
