#include "platform/testing.h"

#include "platform/dos/path_map.h"
#include "platform/kernel/host_environment.h"
#include "platform/text/codepage.h"

namespace platform {

void ResetPlatformForTests() {
  ResetTextState();
  ResetDosState();
  ResetKernelState();
}

}  // namespace platform
