/*
 * Exits the process, or, under a hook, calls it and posts the quit message, so EndProgram returns
 * to its caller.
 */
#include "platform/kernel/end_program.h"

#include <cstdlib>
#include <utility>

#include "platform/win16.h"

namespace platform {
namespace {

std::function<void(int)>& EndProgramHook() {
  // Constructed on first use.
  static std::function<void(int)> hook;
  return hook;
}

}  // namespace

void EndProgram(int status) {
  if (EndProgramHook()) {
    EndProgramHook()(status);
    PostQuitMessage(status);
    return;
  }
  std::exit(status);
}

void SetEndProgramHookForTests(std::function<void(int status)> hook) {
  EndProgramHook() = std::move(hook);
}

}  // namespace platform
