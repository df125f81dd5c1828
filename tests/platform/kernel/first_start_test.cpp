// The Windows directory and the files the platform writes into it on first start.
#include <unistd.h>

#include "platform/kernel/first_start.h"
#include "platform/kernel/host_environment.h"
#include "platform/win16.h"
#include "tests/platform/kernel/kernel_fixture.h"

namespace trawltest {
namespace {

using platform::ProfileEntries;

// Reads one key of the [intl] section of WIN.INI. The default "(absent)" lets a test tell a
// missing key from one that is there but empty.
std::string Intl(const char* key) {
  char buffer[64];
  GetProfileString("intl", key, "(absent)", buffer, sizeof(buffer));
  return buffer;
}

class FirstStartTest : public KernelTest {};

TEST_F(FirstStartTest, WritesWinIniAndSystemIni) {
  // LC_ALL overrides the other locale variables, so the expected values below do not depend on the
  // host's language settings.
  ScopedEnv all("LC_ALL", "C");
  EXPECT_EQ(platform::WindowsDirectoryHostPath(), (root_.path() / "windows").string());
  struct Case {
    const char* key;
    const char* expected;
  } classic[] = {{"iDate", "0"},    {"sDate", "/"},   {"sShortDate", "M/d/yy"},
                 {"sLongDate", "dddd, MMMM d, yyyy"}, {"iTime", "0"},
                 {"iTLZero", "0"},  {"sTime", ":"},   {"s1159", "AM"},
                 {"s2359", "PM"},   {"sThousand", ","}};
  for (const Case& c : classic) EXPECT_EQ(Intl(c.key), c.expected) << c.key;

  // The printer has to agree in three places: the default device here, its driver and port under
  // [devices], and the same with two more numbers under [PrinterPorts].
  char buffer[64];
  GetProfileString("windows", "device", "", buffer, sizeof(buffer));
  EXPECT_STREQ(buffer, "PDF Printer,PDF,FILE:");
  GetProfileString("windows", "Programs", "", buffer, sizeof(buffer));
  EXPECT_STREQ(buffer, "com exe bat pif");
  GetProfileString("Extensions", "txt", "", buffer, sizeof(buffer));
  EXPECT_STREQ(buffer, "xdg-open ^.txt");
  GetProfileString("devices", "PDF Printer", "", buffer, sizeof(buffer));
  EXPECT_STREQ(buffer, "PDF,FILE:");
  GetProfileString("PrinterPorts", "PDF Printer", "", buffer, sizeof(buffer));
  EXPECT_STREQ(buffer, "PDF,FILE:,15,45");

  // SYSTEM.INI documents every setting, all commented out, so the defaults hold.
  std::string system = root_.read("windows/SYSTEM.INI");
  for (const char* text : {"[Platform]", ";GlobalHeapLimit=", ";Mode=", "[DOS]", ";LongNames=",
                           "[Drives]", "[Codepages]", ";OEM=", ";ANSI="}) {
    EXPECT_NE(system.find(text), std::string::npos) << text;
  }
  // The caller's default comes back, which shows that the line starting with ";Mode=" is read as a
  // comment and not as an empty setting.
  EXPECT_EQ(platform::SystemSetting("Platform", "Mode", "dflt"), "dflt");
}

TEST_F(FirstStartTest, NeverOverwritesExistingFiles) {
  root_.write("windows/WIN.INI", "[intl]\nsDate=.\n");
  root_.write("windows/SYSTEM.INI", "[Platform]\nMode=Real\n");
  EXPECT_EQ(Intl("sDate"), ".");
  // The existing WIN.INI holds only sDate. A missing key stays missing: defaults are not merged
  // into a file that is already there.
  EXPECT_EQ(Intl("iDate"), "(absent)");
  // Section and key are written in another case than in the file, so this also checks that the
  // lookup ignores case.
  EXPECT_EQ(platform::SystemSetting("platform", "MODE", ""), "Real");
  EXPECT_EQ(root_.read("windows/SYSTEM.INI"), "[Platform]\nMode=Real\n");
}

TEST_F(FirstStartTest, FallsBackToTheConfigFolder) {
  ScopedEnv windir("TRAWLER_WINDIR", std::nullopt);
  ScopedEnv config("XDG_CONFIG_HOME", (root_.path() / "config").string());
  // The reset drops the Windows directory settled on under the earlier environment, so the next
  // lookup works it out from the two variables set above.
  platform::ResetPlatformForTests();
  EXPECT_EQ(platform::WindowsDirectoryHostPath(), (root_.path() / "config" / "trawler").string());
  EXPECT_TRUE(std::filesystem::exists(root_.path() / "config" / "trawler" / "WIN.INI"));
}

// A TRAWLER_WINDIR that cannot be the Windows directory gives way to the default folder, and a
// folder that cannot be written is used for reading; either is said on standard error.
TEST_F(FirstStartTest, SaysWhichWindowsDirectoryItCannotUse) {
  ScopedEnv config("XDG_CONFIG_HOME", (root_.path() / "config").string());
  const std::string fallback = (root_.path() / "config" / "trawler").string();
  const std::string file = root_.write("plain.txt", "x").string();
  const std::string locked = (root_.path() / "locked").string();
  std::filesystem::create_directories(locked);
  // Read and execute without write: the folder can be entered and its files read, but none can be
  // created in it.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
  // Permission bits do not hold root back, so under root the locked folder is writable and no
  // message is expected. Asking access() keeps the test valid for either kind of user.
  const bool canWriteAnything = access(locked.c_str(), W_OK) == 0;  // root
  const std::string program = std::string(program_invocation_short_name) + ": ";
  const struct {
    std::string windir;
    std::string used;
    std::string said;
  } cases[] = {
      {file, fallback,
       "TRAWLER_WINDIR=" + file + " is ignored (it is not a folder); the Windows directory is " +
           fallback},
      {file + "/sub", fallback,
       "TRAWLER_WINDIR=" + file + "/sub is ignored (the folder cannot be created); the Windows "
       "directory is " + fallback},
      {locked, locked,
       canWriteAnything ? ""
                        : "the Windows directory " + locked +
                              " is not writable: settings are read but not saved"},
      {(root_.path() / "new" / "dir").string(), (root_.path() / "new" / "dir").string(), ""},
  };
  // The cases are a plain file, a path below that file, which no folder can be created at, a
  // folder without write permission, and a path with two missing levels. The first two move to the
  // fallback, while the last two are used as given, the new one without a message.
  for (const auto& c : cases) {
    ScopedEnv windir("TRAWLER_WINDIR", c.windir);
    platform::ResetPlatformForTests();
    // Capturing starts before the lookup because the message is written during it. The whole
    // output is compared, program name and line end included, so a second message would fail the
    // test as well.
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::WindowsDirectoryHostPath(), c.used) << c.windir;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              c.said.empty() ? "" : program + c.said + "\n");
  }
  // Gives write permission back, without which an ordinary user could not remove entries from the
  // folder.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// The PDF printer is always installed and the default; the PostScript printer only when lp is on
// the PATH. A folder on the PATH whose "lp" is not an executable file does not count.
TEST_F(FirstStartTest, InstallsThePostScriptPrinterOnlyWithLp) {
  const std::string withLp = root_.write("with/lp", "#!/bin/sh\n").parent_path().string();
  // The execute permission is what makes this lp count; the one in the plain folder is left
  // without it.
  std::filesystem::permissions(withLp + "/lp", std::filesystem::perms::owner_all);
  const std::string plainLp = root_.write("plain/lp", "").parent_path().string();
  const struct {
    std::string path;
    bool postScript;
  } cases[] = {{withLp, true}, {plainLp + ":" + withLp, true}, {plainLp, false},
               {(root_.path() / "none").string(), false}};
  // With the plain folder ahead of the good one the printer must still be found, so the search has
  // to go on past an lp that cannot be run.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    ScopedEnv path("PATH", c.path);
    const std::string ini = platform::DefaultWinIni();
    // The line breaks at both ends make this match a whole line, so a longer value or a commented
    // line would not pass.
    EXPECT_NE(ini.find("\ndevice=PDF Printer,PDF,FILE:\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\nPDF Printer=PDF,FILE:,15,45\n"), std::string::npos) << ini;
    // The PostScript printer has a line in two sections. Both must be present or both missing,
    // since either one alone would describe half a printer.
    for (const char* line : {"\nPostScript Printer=PSCRIPT,CUPS:\n",
                             "\nPostScript Printer=PSCRIPT,CUPS:,15,45\n"})
      EXPECT_EQ(ini.find(line) != std::string::npos, c.postScript) << line << ini;
  }
}

TEST(IntlFromConventions, TranslatesLocalePictures) {
  struct Case {
    platform::LocaleConventions conventions;
    ProfileEntries expected;
  } cases[] = {
      {{"%m/%d/%y", "%r", "AM", "PM", ","},
       {{"iDate", "0"}, {"sDate", "/"}, {"sShortDate", "MM/dd/yy"},
        {"sLongDate", "dddd, MMMM d, yyyy"}, {"iTime", "0"}, {"iTLZero", "1"}, {"sTime", ":"},
        {"s1159", "AM"}, {"s2359", "PM"}, {"sThousand", ","}}},
      {{"%d.%m.%Y", "%T", "", "", "."},
       {{"iDate", "1"}, {"sDate", "."}, {"sShortDate", "dd.MM.yyyy"},
        {"sLongDate", "dddd, d MMMM yyyy"}, {"iTime", "1"}, {"iTLZero", "1"}, {"sTime", ":"},
        {"s1159", ""}, {"s2359", ""}, {"sThousand", "."}}},
      {{"%Y-%m-%d", "%k.%M.%S", "", "", "\xe2\x80\xaf"},
       {{"iDate", "2"}, {"sDate", "-"}, {"sShortDate", "yyyy-MM-dd"},
        {"sLongDate", "dddd, yyyy MMMM d"}, {"iTime", "1"}, {"iTLZero", "0"}, {"sTime", "."},
        {"s1159", ""}, {"s2359", ""}, {"sThousand", " "}}},
      {{"%-d/%-m/%y", "%-I:%M %p", "am", "pm", ""},
       {{"iDate", "1"}, {"sDate", "/"}, {"sShortDate", "d/M/yy"},
        {"sLongDate", "dddd, d MMMM yyyy"}, {"iTime", "0"}, {"iTLZero", "0"}, {"sTime", ":"},
        {"s1159", "am"}, {"s2359", "pm"}, {"sThousand", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conventions.dateFormat + " " + c.conventions.timeFormat);
    EXPECT_EQ(platform::IntlSettingsFromConventions(c.conventions), c.expected);
  }
  // A locale the host does not know gives the classic values.
  ProfileEntries unknown = platform::IntlSettingsForLocale("xx_NOWHERE.UTF-8", "C");
  // Entries 2 and 5 are sShortDate and iTLZero. The classic values differ here from those of the
  // first case above ("MM/dd/yy" and "1"), so the two checks tell the fallback from a translated
  // month-first picture.
  EXPECT_EQ(unknown[2].second, "M/d/yy");
  EXPECT_EQ(unknown[5].second, "0");
}

}  // namespace
}  // namespace trawltest
