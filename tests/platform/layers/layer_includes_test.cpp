// The build-time check of the platform layers' includes (cmake/CheckLayerIncludes.cmake), run on
// small files the way platform/CMakeLists.txt runs it before a layer compiles.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

struct CheckResult {
  bool passed;
  std::string output;
};

// Runs the check for a layer "gdi" that may use ALLOWED (folders, "|"-separated) and the single
// headers EXCEPTIONS, over one source file holding SOURCE.
CheckResult RunCheck(const std::string& source, const std::string& allowed,
                     const std::string& exceptions = "") {
  trawltest::TempDir dir;
  std::filesystem::path file = dir.write("gdi/shapes.cpp", source);
  std::filesystem::path stamp = dir.path() / "layer.stamp";
  std::string command = "cmake -DLAYER=gdi -DFILES=" + file.string() + " \"-DALLOWED=gdi|" +
                        allowed + "\" \"-DEXCEPTIONS=" + exceptions + "\" -DSTAMP=" +
                        stamp.string() + " -P " TRAWL_SOURCE_DIR "/cmake/CheckLayerIncludes.cmake 2>&1";
  CheckResult result{false, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
  int status = pclose(pipe);
  result.passed = status == 0 && std::filesystem::exists(stamp);
  return result;
}

// The header between the quotes of LINE.
std::string QuotedHeader(const std::string& line) {
  std::size_t open = line.find('"');
  return line.substr(open + 1, line.find('"', open + 1) - open - 1);
}

TEST(LayerIncludes, AllowsOwnLowerAndPublicHeadersAndRefusesHigherOnes) {
  struct Case {
    const char* include;
    bool passes;
  };
  const Case cases[] = {
      {"#include \"platform/gdi/raster.h\"", true},          // its own folder
      {"#include \"platform/text/codepage.h\"", true},       // a layer below
      {"#include \"platform/win16.h\"", true},               // the public API
      {"#include \"platform/win16/user/windows.h\"", true},  // a part of it
      {"  #  include \"platform/support/handle_table.h\"", true},
      {"#include <cairo.h>", true},                          // not the platform's
      {"#include \"platform/user/window.h\"", false},        // a layer above
      {"#include \"platform/display/display.h\"", false},
      {"#include \"platform/testing.h\"", false},            // the test hooks at the top
      {"#  include \"platform/kernel/clock.h\"", false},     // a folder not allowed, spaced
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.include);
    CheckResult result = RunCheck(std::string("// shapes\n") + c.include + "\n", "text|support");
    EXPECT_EQ(result.passed, c.passes) << result.output;
    if (!c.passes) {
      // The failure names the file and the include.
      EXPECT_NE(result.output.find("gdi/shapes.cpp"), std::string::npos) << result.output;
      EXPECT_NE(result.output.find(QuotedHeader(c.include)), std::string::npos) << result.output;
    }
  }
}

TEST(LayerIncludes, AllowsOnlyTheNamedHeadersOfAHigherLayer) {
  const std::string exception = "platform/kernel/host_environment.h";
  EXPECT_TRUE(RunCheck("#include \"platform/kernel/host_environment.h\"\n", "text", exception).passed);
  CheckResult other = RunCheck("#include \"platform/drivers/driver_setup.h\"\n", "text", exception);
  EXPECT_FALSE(other.passed);
  EXPECT_NE(other.output.find("platform/drivers/driver_setup.h"), std::string::npos) << other.output;
}

TEST(LayerIncludes, ReportsEveryWrongIncludeOfEveryFile) {
  CheckResult result = RunCheck(
      "#include \"platform/user/window.h\"\n#include \"platform/text/utf8.h\"\n"
      "#include \"platform/display/screen.h\"\n",
      "text");
  EXPECT_FALSE(result.passed);
  EXPECT_NE(result.output.find("platform/user/window.h"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("platform/display/screen.h"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("platform/text/utf8.h"), std::string::npos) << result.output;
}

}  // namespace
