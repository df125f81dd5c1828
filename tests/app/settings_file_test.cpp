// trawl.ini through the running program: started in a private Windows directory, changed by keys
// and clicks, closed with Alt+F4, the file compared with its exact text, and started again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/settings_run.h"

namespace shelltest {
namespace {


// Client positions in the main window (quick buttons in one row).
const char kPatternField[] = "141 58";
const char kRegularExpressionButton[] = "197 104";
const char kFromDateField[] = "375 58";
// A click toggles drive C:, which is checked by default: the close after it stores diskc=C:\,No,
// and the next start shows the button not pushed.
const char kQuickButtonC[] = "20 11";
// The first entry of the starting-directory list, at the root of a drive.
const char kFirstDirectoryEntry[] = "20 55";

// Clicks at a client position of the main window and replaces the text of the field there.
std::string Retype(const char* position, const std::string& text) {
  // Home followed by Shift+End selects the whole text, so the typed characters replace it; without
  // the selection they would be added to the old value. TEXT goes on the script line as it stands,
  // so it must not hold a line break.
  return "click " + std::string(kMainTitle) + " " + position + "\nkey Home\nkey Shift+End\ntype " +
         text + "\n";
}

// A private Windows directory and drives C: and D: (D:\WORK exists); DRIVES() maps them.
struct Machine {
  trawltest::TempDir windir, c, d;
  // The folder has to exist before the program starts, since the restart test double-clicks it as
  // the first entry at the root of D:.
  Machine() { std::filesystem::create_directories(d.path() / "WORK"); }
  std::string Drives() const { return "C=" + c.path().string() + ";D=" + d.path().string(); }
  std::string Dump(const char* name) const { return "dump " + (windir.path() / name).string() + "\n"; }
  // The directories live as long as the Machine, so a second Run starts from the trawl.ini that
  // the first one left.
  int Run(const std::string& script) const { return RunProgramWithDrives(windir, Drives(), script); }
};

// The last line fails the run with status 2 when the program did not close.
const char kCloseAndCheck[] = "key Alt+F4\nclick \"No such window\" 1\n";

// The exact text of a close that found no file, sections and keys in writing order. The two disk
// lines come from the two drives of Machine, so another drive map needs another text. EndTime
// reads 23,59,60 because a packed DOS time counts seconds in twos: 30 units are written back as
// 60.
const char kDefaultFile[] =
    "[Config]\nSearchType=DOS Standard\nDOSSearchPattern=*.*\nREXSearchPattern=.\n\n"
    "[Printer]\nFont=Courier New\nFontSize=10\n\n"
    "[Options]\nSearchArchives=No\nSearchSubdirectories=Yes\nSkipBadArchives=Yes\n"
    "ShowQuickbuttons=Yes\nBeepWhenDone=Yes\nStopAtFirstFile=No\n\n"
    "[Directories]\ndiskc=C:\\,Yes\ndiskd=D:\\,Yes\n\n"
    "[Ranges]\nStartDate=1980,1,1\nEndDate=2099,12,31\nStartTime=0,0,0\nEndTime=23,59,60\n"
    "StartSize=0\nEndSize=2147483647\n\n"
    "[FileSaveOptions]\nWriteListHeader=No\nWriteFileInformation=No\nWritePathOnEachFile=Yes\n"
    "ConvertToOEM=Yes\nCommandPrefix=''\nCommandSuffix=''\n";

TEST(SettingsFile, WithoutAFileTheDefaultsShowAndCloseWritesEveryKeyInOrder) {
  Machine machine;
  ASSERT_EQ(machine.Run(machine.Dump("start.json") + kCloseAndCheck), 0);

  const std::string start = machine.windir.read("start.json");
  EXPECT_TRUE(HasText(ControlLine(start, "Edit", 102), "*.*"));
  // Button 117 is marked for DOS Standard and button 118 for Regular expression; the restart test
  // expects the marks the other way round.
  EXPECT_NE(ControlLine(start, "Button", 117).find("\"checked\": 1"), std::string::npos);
  // The fields show the defaults in another form than the file does: EndTime=23,59,60 appears as
  // 11:59:59P, and EndSize=2147483647 has its digits grouped.
  const struct {
    int id;
    const char* text;
  } kFields[] = {{108, "1/1/1980"}, {109, "12/31/2099"}, {111, "12:00:00A"},
                 {112, "11:59:59P"}, {114, "0"},        {115, "2,147,483,647"}};
  for (const auto& field : kFields)
    EXPECT_TRUE(HasText(ControlLine(start, "Edit", field.id), field.text)) << field.text;
  // Four backslashes in the source are two in the dump, which is JSON, and stand for the single
  // one in C:\... on the menu.
  EXPECT_NE(start.find(MenuItem("C:\\\\...", 421, true)), std::string::npos);
  EXPECT_EQ(machine.windir.read("trawl.ini"), kDefaultFile);
}

TEST(SettingsFile, EverythingTheUserChangesSurvivesARestart) {
  Machine machine;
  // Both search types share one pattern field. abc?.txt is typed while DOS Standard is set and
  // ^x.* after the click on the regular expression button, so each must end up in its own key. The
  // four option boxes start from the defaults and a click flips each: No, Yes, Yes, No become Yes,
  // No, No, Yes. In the Directories menu Down moves from C: to D:, where the double click enters
  // WORK.
  const std::string change =
      Retype(kPatternField, "abc?.txt") + "click " + kMainTitle + " " + kRegularExpressionButton +
      "\n" + Retype(kPatternField, "^x.*") +
      SetOptions({kSearchArchivesBox, kSubdirectoriesBox, kBeepBox, kStopAtFirstFileBox}) +
      Retype(kFromDateField, "5/17/2001") + "click " + kMainTitle + " " + kQuickButtonC +
      "\nkey Alt+D\nkey Down\nkey Enter\ndblclick \"Select starting directory\" " +
      kFirstDirectoryEntry + "\nclick \"Select starting directory\" 104\n" + kCloseAndCheck;
  ASSERT_EQ(machine.Run(change), 0);
  // Comparing the whole text also catches a change to a key the user did not touch. Both patterns
  // come back in upper case, even the regular expression, and 5/17/2001 is stored as year, month,
  // day.
  EXPECT_EQ(machine.windir.read("trawl.ini"),
            "[Config]\nSearchType=Regular expression\nDOSSearchPattern=ABC?.TXT\n"
            "REXSearchPattern=^X.*\n\n"
            "[Printer]\nFont=Courier New\nFontSize=10\n\n"
            "[Options]\nSearchArchives=Yes\nSearchSubdirectories=No\nSkipBadArchives=Yes\n"
            "ShowQuickbuttons=Yes\nBeepWhenDone=No\nStopAtFirstFile=Yes\n\n"
            "[Directories]\ndiskc=C:\\,No\ndiskd=D:\\WORK,Yes\n\n"
            "[Ranges]\nStartDate=2001,5,17\nEndDate=2099,12,31\nStartTime=0,0,0\n"
            "EndTime=23,59,60\nStartSize=0\nEndSize=2147483647\n\n"
            "[FileSaveOptions]\nWriteListHeader=No\nWriteFileInformation=No\n"
            "WritePathOnEachFile=Yes\nConvertToOEM=Yes\nCommandPrefix=''\nCommandSuffix=''\n");

  // The second run gets no new file, so the changed values it shows come from the first run's
  // close. Esc leaves the Options dialog before the closing keys, so that Alt+F4 goes to the main
  // window and no option changes on the way.
  ASSERT_EQ(machine.Run(machine.Dump("again.json") + "key Alt+O\n" + machine.Dump("options.json") +
                        "key Esc\n" + kCloseAndCheck),
            0);
  const std::string again = machine.windir.read("again.json");
  EXPECT_TRUE(HasText(ControlLine(again, "Edit", 102), "^X.*"));
  EXPECT_NE(ControlLine(again, "Button", 118).find("\"checked\": 1"), std::string::npos);
  EXPECT_NE(ControlLine(again, "Button", 117).find("\"checked\": 0"), std::string::npos);
  EXPECT_TRUE(HasText(ControlLine(again, "Edit", 108), "5/17/2001"));
  EXPECT_NE(again.find(MenuItem("C:\\\\...", 421, false)), std::string::npos) << again;
  EXPECT_NE(again.find(MenuItem("D:\\\\WORK...", 422, true)), std::string::npos) << again;
  // Quick buttons 501 and 502 belong to C: and D: and must agree with the check marks of menu
  // items 421 and 422, as both show the same stored Yes or No.
  EXPECT_NE(ControlLine(again, "Button", 501).find("\"pushed\": false"), std::string::npos);
  EXPECT_NE(ControlLine(again, "Button", 502).find("\"pushed\": true"), std::string::npos);
  const std::string options = machine.windir.read("options.json");
  // The expected marks follow the [Options] keys in file order: Yes, No, Yes, Yes, No, Yes.
  const struct {
    int id;
    int checked;
  } kBoxes[] = {{101, 1}, {102, 0}, {103, 1}, {104, 1}, {105, 0}, {106, 1}};
  for (const auto& box : kBoxes) {
    EXPECT_NE(ControlLine(options, "Button", box.id)
                  .find("\"checked\": " + std::to_string(box.checked)),
              std::string::npos)
        << box.id;
  }
  // Closing again without a change writes the same file.
  EXPECT_NE(machine.windir.read("trawl.ini").find("diskd=D:\\WORK,Yes"), std::string::npos);
}

// A file of the user's (or of an older run) is read as it stands, and what close makes of it.
TEST(SettingsFile, StoredValuesAreReadByTheirExactRules) {
  const std::string deep(60, 'L');
  // Numbers past their range wrap instead of being refused. EndSize 4294967297 is 2^32 + 1 and
  // becomes 1; FontSize 65548 is 65536 + 12 and becomes 12. StartDate=99999,99,99 packs to (99999
  // - 1980) * 512 + 99 * 32 + 99 = 50188995, whose low 16 bits are 53955: 105 years after 1980,
  // month 6, day 3, hence 6/3/2085. The long pattern is cut to 12 characters, and of two [Config]
  // sections the first one counts, so Z is not taken.
  const struct {
    const char* name;
    std::string file;
    std::vector<std::string> shown;      // in the start dump
    std::vector<std::string> written;    // in the file after close
    std::vector<std::string> notWritten;
  } kCases[] = {
      {"no SearchType: read, then the file is written afresh",
       "[Other]\nKeep=1\n[Config]\nDOSSearchPattern=A*.TXT\n[Directories]\ndiskq=Q:\\X,Yes\n",
       {"\"id\": 102, \"text\": \"A*.TXT\""},
       {"[Config]\nSearchType=DOS Standard\nDOSSearchPattern=A*.TXT\n"},
       {"[Other]", "Keep=1", "diskq"}},
      {"with SearchType, keys the program does not write stay",
       "[Other]\nKeep=1\n[Config]\nSearchType=DOS Standard\n[Directories]\ndiskq=Q:\\X,Yes\n",
       {},
       {"[Other]\nKeep=1\n", "diskq=Q:\\X,Yes\n", "diskc=C:\\,Yes\n"},
       {}},
      {"lower-case regular expression is DOS Standard",
       "[Config]\nSearchType=regular expression\nDOSSearchPattern=B*.*\nREXSearchPattern=^B\n",
       {"\"id\": 102, \"text\": \"B*.*\""},
       {"SearchType=DOS Standard\n"},
       {}},
      {"lower-case yes is off",
       "[Config]\nSearchType=DOS Standard\n[Options]\nSearchArchives=yes\nBeepWhenDone=YES\n",
       {},
       {"SearchArchives=No\n", "BeepWhenDone=No\n"},
       {}},
      {"octal parts: 1980,08,09 is no date of three numbers, 1980,010,011 is 9 August",
       "[Config]\nSearchType=DOS Standard\n[Ranges]\nStartDate=1980,08,09\nEndDate=1980,010,011\n",
       {"\"id\": 108, \"text\": \"1/1/1980\"", "\"id\": 109, \"text\": \"8/9/1980\""},
       {"StartDate=1980,1,1\nEndDate=1980,8,9\n"},
       {}},
      {"a prefix ending in a blank",
       "[Config]\nSearchType=DOS Standard\n[FileSaveOptions]\nCommandPrefix='copy '\n"
       "CommandSuffix=\"  x\"\n",
       {},
       {"CommandPrefix='copy '\nCommandSuffix='  x'\n"},
       {}},
      {"a starting directory, checked",
       "[Config]\nSearchType=DOS Standard\n[Directories]\ndiskc=C:\\,No\ndiskd=D:\\WORK,Yes\n",
       {MenuItem("C:\\\\...", 421, false), MenuItem("D:\\\\WORK...", 422, true)},
       {"diskc=C:\\,No\ndiskd=D:\\WORK,Yes\n"},
       {}},
      {"a deep starting directory comes back whole",
       "[Config]\nSearchType=DOS Standard\n[Directories]\ndiskd=D:\\WORK\\" + deep + "\\" + deep +
           ",Yes\n",
       {MenuItem("D:\\\\WORK\\\\" + deep + "\\\\" + deep + "...", 422, true)},
       {"diskd=D:\\WORK\\" + deep + "\\" + deep + ",Yes\n"},
       {}},
      {"another drive's folder is not taken",
       "[Config]\nSearchType=DOS Standard\n[Directories]\ndiskc=D:\\WORK,No\n",
       {MenuItem("C:\\\\...", 421, true)},
       {"diskc=C:\\,Yes\n"},
       {}},
      {"sizes with separators and past 2^32, font size",
       "[Config]\nSearchType=DOS Standard\n[Ranges]\nStartSize=1,024\nEndSize=4294967297\n"
       "[Printer]\nFontSize=65548\n",
       {"\"id\": 114, \"text\": \"1,024\"", "\"id\": 115, \"text\": \"1\""},
       {"StartSize=1024\nEndSize=1\n", "FontSize=12\n"},
       {}},
      {"junk, long lines and a date past every range",
       "\x01\xff\xfe[Config\nnoequals\n[Config]\nSearchType=DOS Standard\nDOSSearchPattern=" +
           std::string(10000, 'X') + "\n[Config]\nDOSSearchPattern=Z\n[Ranges]\n"
           "StartDate=99999,99,99\n",
       {"\"id\": 102, \"text\": \"XXXXXXXXXXXX\"", "\"id\": 108, \"text\": \"6/3/2085\""},
       {"DOSSearchPattern=XXXXXXXXXXXX\n", "StartDate=2085,6,3\n"},
       {}},
  };
  for (const auto& testCase : kCases) {
    SCOPED_TRACE(testCase.name);
    // A fresh machine for each case keeps the file written by one close from becoming the input of
    // the next.
    Machine machine;
    std::filesystem::create_directories(machine.d.path() / "WORK" / deep / deep);
    machine.windir.write("trawl.ini", testCase.file);
    // A refused date field answers its message with Enter.
    ASSERT_EQ(machine.Run(machine.Dump("start.json") + "key Alt+F4\n" + machine.Dump("close.json") +
                          "key Enter\nclick \"No such window\" 1\n"),
              0);
    const std::string start = machine.windir.read("start.json");
    for (const std::string& shown : testCase.shown)
      EXPECT_NE(start.find(shown), std::string::npos) << shown;
    const std::string file = machine.windir.read("trawl.ini");
    for (const std::string& written : testCase.written)
      EXPECT_NE(file.find(written), std::string::npos) << written << "\n" << file;
    // Only the case without SearchType fills this list: its file is written afresh, so the foreign
    // section and the key of the unmapped drive Q: must be gone.
    for (const std::string& gone : testCase.notWritten)
      EXPECT_EQ(file.find(gone), std::string::npos) << gone << "\n" << file;
  }
}

TEST(SettingsFile, ARangeRefusedWhileClosingShowsItsMessageAndTheEarlierValueIsStored) {
  Machine machine;
  // The stored date differs from the default 1980,1,1, so the last check can tell the earlier
  // value from a reset to the default.
  machine.windir.write("trawl.ini", "[Config]\nSearchType=DOS Standard\n[Ranges]\nStartDate=2001,5,17\n");
  // Month 13 and day 45 are still in the field when Alt+F4 arrives, so the refusal comes up during
  // the close. The dump has to be taken before Enter removes the message, and the close must then
  // go on without a second Alt+F4.
  ASSERT_EQ(machine.Run(Retype(kFromDateField, "13/45/2001") + "key Alt+F4\n" +
                        machine.Dump("message.json") + "key Enter\n" +
                        "click \"No such window\" 1\n"),
            0);
  const std::string message = machine.windir.read("message.json");
  EXPECT_NE(message.find("Invalid From Date."), std::string::npos) << message;
  EXPECT_NE(machine.windir.read("trawl.ini").find("StartDate=2001,5,17\n"), std::string::npos);
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsNamedOnceAndLeftAsItWas) {
  Machine machine;
  const std::string original = "[Config]\nSearchType=DOS Standard\nDOSSearchPattern=OLD.*\n";
  const std::filesystem::path ini = machine.windir.write("trawl.ini", original);
  chmod(ini.c_str(), 0444);
  // The new pattern differs from OLD.*, so an unchanged file shows that nothing was saved. A
  // single Enter answers the message; a second one would keep the program open, and the last click
  // would then fail the run.
  ASSERT_EQ(machine.Run(Retype(kPatternField, "new.*") + "key Alt+F4\n" +
                        machine.Dump("message.json") + "key Enter\n" + "wait\n" +
                        "click \"No such window\" 1\n"),
            0);
  const std::string message = machine.windir.read("message.json");
  EXPECT_NE(message.find("\"caption\": \"Trawler\", \"text\": \"The settings could not be saved in "),
            std::string::npos)
      << message;
  // The directory before the file name differs from run to run, so just the start and the end of
  // the message are compared.
  EXPECT_NE(message.find("trawl.ini.\""), std::string::npos) << message;
  EXPECT_EQ(machine.windir.read("trawl.ini"), original);
  // Nothing is left beside it.
  int files = 0;
  // Counts the entries whose names have eight characters; trawl.ini has nine and message.json
  // twelve, so the files that belong here do not count.
  for (const auto& entry : std::filesystem::directory_iterator(machine.windir.path()))
    files += entry.path().filename().string().size() == 8 ? 1 : 0;
  EXPECT_EQ(files, 0);
}

}  // namespace
}  // namespace shelltest
