// Built-in modules: LoadLibrary, GetProcAddress and FreeLibrary.
#include "platform/kernel/module_registry.h"

#include "platform/win16.h"
#include "tests/platform/kernel/kernel_fixture.h"

namespace trawltest {
namespace {

// Registers small built-in modules whose two procedures return 7 and 8, so a looked-up pointer is
// identified by calling it. Registering yields a handle but does not load the module: LoadLibrary
// raises its load count, FreeLibrary lowers it, and procedures are found only while the count is
// above zero. Each test registers under its own module name.
int ReturnsSeven() { return 7; }
int ReturnsEight() { return 8; }

const platform::ExportedProcedure kExports[] = {
    {"ExtDeviceMode", ReturnsSeven},
    {"DeviceMode", ReturnsEight},
};

TEST(ModulesTest, LoadsRegisteredModulesByName) {
  HINSTANCE registered = platform::RegisterBuiltinModule("TEST.DRV", kExports, 2);
  struct Case {
    const char* name;
    bool found;
  } cases[] = {
      {"TEST.DRV", true},  {"test.drv", true},   {"C:\\WINDOWS\\SYSTEM\\Test.Drv", true},
      {"TEST", false},     {"TEST.DLL", false},  {"OTHER.DRV", false},
      {"", false},         {nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    HINSTANCE module = LoadLibrary(c.name);
    if (c.found) {
      EXPECT_EQ(module, registered);
      // Balances the load, so that no case leaves the module loaded.
      FreeLibrary(module);
    } else {
      // A failed load returns a small error code in place of a handle, here 2, below
      // HINSTANCE_ERROR.
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(module), 2u);
    }
  }
}

TEST(ModulesTest, FindsProceduresWhileLoaded) {
  HINSTANCE registered = platform::RegisterBuiltinModule("PROCS.DRV", kExports, 2);
  EXPECT_EQ(GetProcAddress(registered, "ExtDeviceMode"), nullptr);  // not loaded yet
  HINSTANCE module = LoadLibrary("PROCS.DRV");
  ASSERT_GE(reinterpret_cast<std::uintptr_t>(module),
            reinterpret_cast<std::uintptr_t>(HINSTANCE_ERROR));
  EXPECT_EQ(LoadLibrary("procs.drv"), module);
  EXPECT_EQ(platform::ModuleLoadCount(module), 2);

  FARPROC extDeviceMode = GetProcAddress(module, "EXTDEVICEMODE");
  ASSERT_NE(extDeviceMode, nullptr);
  EXPECT_EQ(extDeviceMode(), 7);
  // Ordinals count from 1 in table order, so 2 is ReturnsEight and 3 lies past the end.
  EXPECT_EQ(GetProcAddress(module, reinterpret_cast<LPCSTR>(2))(), 8);  // by ordinal
  EXPECT_EQ(GetProcAddress(module, reinterpret_cast<LPCSTR>(3)), nullptr);
  EXPECT_EQ(GetProcAddress(module, "Missing"), nullptr);
  EXPECT_EQ(GetProcAddress(module, nullptr), nullptr);
  EXPECT_EQ(GetProcAddress(reinterpret_cast<HINSTANCE>(0x1234), "DeviceMode"), nullptr);

  FreeLibrary(module);
  FreeLibrary(module);
  // The count stays at 0 instead of going negative, which would spoil the next load.
  FreeLibrary(module);  // one too many is harmless
  EXPECT_EQ(platform::ModuleLoadCount(module), 0);
  EXPECT_EQ(GetProcAddress(module, "DeviceMode"), nullptr);
  FreeLibrary(reinterpret_cast<HINSTANCE>(0x99));
}

TEST(ModulesTest, ProcedureInstancesCallTheProcedure) {
  // The load fails, so the instance passed is an error code, and the thunk still has to reach the
  // procedure.
  FARPROC thunk = MakeProcInstance(ReturnsSeven, LoadLibrary("nothing"));
  EXPECT_EQ(thunk(), 7);
  FreeProcInstance(thunk);
}

}  // namespace
}  // namespace trawltest
