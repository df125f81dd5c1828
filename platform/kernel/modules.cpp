// LoadLibrary, GetProcAddress and FreeLibrary over the registry of built-in modules, and the
// procedure-instance thunks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/module_registry.h"
#include "platform/kernel/profile_text.h"
#include "platform/support/printer_driver.h"

namespace {

// A module's index in the vector is its identity: InstanceOf turns the index into the handle
// callers hold.
struct Module {
  std::string name;
  const platform::ExportedProcedure* exports;
  std::size_t count;
  int loads = 0;
};

// Grows only at the end and never shrinks, so a handle once given out keeps naming the same
// module. A pointer from Find is good only until the next registration, which may move the
// elements.
std::vector<Module> modules;

// Instance handles are spaced apart well above HINSTANCE_ERROR, so none reads as a load error.
constexpr std::uintptr_t kFirstInstance = 0x1000;
constexpr std::uintptr_t kInstanceStep = 0x10;

HINSTANCE InstanceOf(std::size_t index) {
  return reinterpret_cast<HINSTANCE>(kFirstInstance + index * kInstanceStep);
}

// Reverses InstanceOf: 0x1020 gives index 2, while 0x1028 falls between two handles and gives
// null. The lower bound is tested first because the unsigned subtraction would wrap for smaller
// values.
Module* Find(HINSTANCE instance) {
  std::uintptr_t value = reinterpret_cast<std::uintptr_t>(instance);
  if (value < kFirstInstance || (value - kFirstInstance) % kInstanceStep != 0) return nullptr;
  std::size_t index = (value - kFirstInstance) / kInstanceStep;
  return index < modules.size() ? &modules[index] : nullptr;
}

// The module name of PATH: the folder part dropped, ".DLL" added when there is no extension.
std::string ModuleName(std::string_view path) {
  // The folder goes first so that a dot in a folder name is not taken for an extension:
  // "C:\\SYS.1\\PDF" becomes "PDF.DLL".
  std::size_t cut = path.find_last_of("\\/:");
  if (cut != std::string_view::npos) path.remove_prefix(cut + 1);
  std::string name(path);
  if (name.find('.') == std::string::npos) name += ".DLL";
  return name;
}

std::size_t IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < modules.size(); ++i) {
    if (platform::EqualNoCase(modules[i].name, name)) return i;
  }
  return modules.size();
}

}  // namespace

namespace platform {

HINSTANCE RegisterBuiltinModule(const char* name, const ExportedProcedure* exports,
                                std::size_t count) {
  std::string moduleName = ModuleName(name);
  std::size_t index = IndexOf(moduleName);
  // A new entry lands exactly at INDEX, the old size. For a known name only the table is replaced;
  // the handle and the load count stay.
  if (index == modules.size()) modules.push_back(Module{moduleName, exports, count});
  modules[index].exports = exports;
  modules[index].count = count;
  return InstanceOf(index);
}

int ModuleLoadCount(HINSTANCE module) {
  const Module* found = Find(module);
  return found != nullptr ? found->loads : 0;
}

}  // namespace platform

HINSTANCE LoadLibrary(LPCSTR name) {
  constexpr std::uintptr_t kFileNotFound = 2;
  if (name == nullptr) return reinterpret_cast<HINSTANCE>(kFileNotFound);
  // Must come before the lookup, or a driver registered here would be missed by the first load.
  platform::RegisterPrinterDrivers();
  std::size_t index = IndexOf(ModuleName(name));
  if (index == modules.size()) return reinterpret_cast<HINSTANCE>(kFileNotFound);
  ++modules[index].loads;
  return InstanceOf(index);
}

FARPROC GetProcAddress(HINSTANCE module, LPCSTR name) {
  const Module* found = Find(module);
  // A registered module gives out no routines until LoadLibrary has raised its count.
  if (found == nullptr || found->loads == 0 || name == nullptr) return nullptr;
  // NAME may be a number in pointer form, so it is tested as an integer before anything reads it
  // as a string. Ordinal 1 is exports[0]; 0 and numbers above the count give null.
  std::uintptr_t ordinal = reinterpret_cast<std::uintptr_t>(name);
  if (ordinal <= 0xFFFF) {
    // MAKEINTRESOURCE-style ordinal: the high word is zero.
    return ordinal >= 1 && ordinal <= found->count ? found->exports[ordinal - 1].procedure
                                                   : nullptr;
  }
  for (std::size_t i = 0; i < found->count; ++i) {
    if (platform::EqualNoCase(found->exports[i].name, name)) return found->exports[i].procedure;
  }
  return nullptr;
}

void FreeLibrary(HINSTANCE module) {
  Module* found = Find(module);
  // Surplus calls stop at zero. The entry stays registered, so a later LoadLibrary returns the
  // same handle.
  if (found != nullptr && found->loads > 0) --found->loads;
}

// No thunk is built: the routine itself is the result, which leaves FreeProcInstance nothing to
// release.
FARPROC MakeProcInstance(FARPROC procedure, HINSTANCE instance) { return procedure; }

void FreeProcInstance(FARPROC procedure) {}
