// The program's process entry: registers the compiled resources and runs WinMain.
#include "app/startup.h"
#include "resources/program_resources.h"

int main() {
  RegisterProgramResources();
  // One program per process: its module instance is a fixed, non-null handle.
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(1));
  char noArguments[] = "";
  return WinMain(instance, nullptr, noArguments, SW_SHOWNORMAL);
}
