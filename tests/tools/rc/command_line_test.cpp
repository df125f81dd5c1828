// The trawl_rc command: what it writes on success, and that a fault writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "tests/support/temp_dir.h"

namespace {

// Runs trawl_rc with ARGUMENTS, its error output going to the file ERRORS; returns its exit
// status.
int RunCompiler(const std::string& arguments, const std::filesystem::path& errors) {
  // The shell parses this line, so the error path is wrapped in single quotes to stay one word,
  // and the callers quote the paths in their arguments in the same way.
  std::string command = std::string(TRAWL_BINARY_DIR) + "/tools/rc/trawl_rc " + arguments +
                        " 2>'" + errors.string() + "'";
  int status = std::system(command.c_str());
  // std::system gives a wait status, not the exit code itself. A run that ended by a signal gives
  // -1, which matches none of the codes the tests expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLine, WritesTheSourceAndADepfileOfEveryFileRead) {
  trawltest::TempDir dir;
  dir.write("ids.h", "#define IDM_EXIT 404\n");
  dir.write("app.rc", "#include \"ids.h\"\nM MENU BEGIN MENUITEM \"E&xit\", IDM_EXIT END\n");
  std::string d = dir.path().string();
  ASSERT_EQ(RunCompiler("-I '" + d + "' -f RegisterTestResources -o '" + d + "/out.cpp' -d '" + d +
                            "/out.d' '" + d + "/app.rc'",
                        dir.path() / "errors"),
            0);
  std::string source = dir.read("out.cpp");
  EXPECT_NE(source.find("void RegisterTestResources() {"), std::string::npos);
  // The 404 comes from ids.h, so this also shows that the include was read and its macro expanded.
  EXPECT_NE(source.find("{\"E&xit\", 404, 0, {}}"), std::string::npos);
  std::string depfile = dir.read("out.d");
  // rfind with position 0 can match only at the start, which makes this a prefix test: the depfile
  // must open with the output file as its target.
  EXPECT_EQ(depfile.rfind(d + "/out.cpp:", 0), 0u) << depfile;
  EXPECT_NE(depfile.find(d + "/app.rc"), std::string::npos);
  EXPECT_NE(depfile.find(d + "/ids.h"), std::string::npos);
  EXPECT_EQ(dir.read("errors"), "");
}

TEST(CommandLine, AFaultIsReportedAndNothingIsWritten) {
  trawltest::TempDir dir;
  dir.write("bad.rc", "M MENU\nBEGIN\n  MENUITEM \"x\" 1\nEND\n");
  std::string d = dir.path().string();
  EXPECT_EQ(RunCompiler("-f F -o '" + d + "/out.cpp' '" + d + "/bad.rc'", dir.path() / "errors"), 1);
  EXPECT_EQ(dir.read("errors"), d + "/bad.rc:3: error: expected ',' after menu item text, found '1'\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.cpp"));
  // No partial output may stay behind under the temporary name either.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.cpp.tmp"));

  // Without -f the command line itself is at fault: status 2 and the usage text, where a faulty
  // script gives 1. The redirection truncates the errors file, so only this run's output is read.
  EXPECT_EQ(RunCompiler("-o '" + d + "/out.cpp' '" + d + "/bad.rc'", dir.path() / "errors"), 2);
  EXPECT_NE(dir.read("errors").find("usage: trawl_rc"), std::string::npos);
}

}  // namespace
