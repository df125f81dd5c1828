// ./run, with cmake replaced by a recorder: it configures build/ without the tests and
// benchmarks, builds the program's own target only and starts the program with its arguments.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

TEST(RunScript, BuildsOnlyTheProgramAndStartsIt) {
  trawltest::TempDir tree;
  namespace fs = std::filesystem;
  fs::copy_file(fs::path(TRAWL_SOURCE_DIR) / "run", tree.path() / "run");
  tree.write("scripts/deps.sh", "BUILD_PACKAGES=(cmake)\n");
  tree.write("scripts/packages.sh", "#!/bin/sh\n");
  // The recorder notes each call and, for the build, leaves a program that says how it started.
  tree.write("bin/cmake",
             "#!/bin/sh\necho \"cmake $*\" >> \"$LOG\"\n"
             "case \" $* \" in *\" --build \"*) mkdir -p build; "
             "printf '#!/bin/sh\\necho \"started $*\" >> \"$LOG\"\\n' > build/trawler; "
             "chmod +x build/trawler;; esac\n");
  for (const char* script : {"run", "scripts/packages.sh", "bin/cmake"})
    fs::permissions(tree.path() / script, fs::perms::owner_all, fs::perm_options::add);
  const std::string log = (tree.path() / "log.txt").string();
  const std::string command = "cd '" + tree.path().string() + "' && LOG='" + log + "' PATH='" +
                              (tree.path() / "bin").string() + ":'\"$PATH\" ./run --flag >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(tree.read("log.txt"),
            "cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAWL_TESTS=OFF\n"
            "cmake --build build --target trawler\n"
            "started --flag\n");
}

}  // namespace
