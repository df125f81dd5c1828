// Save As and Save Options: the saved file for the option combinations, the Save As dialog's
// questions and refusals, and failed writes.
#include <sys/mount.h>

#include <filesystem>
#include <string>

#include "export/save_list.h"
#include "export/save_options.h"
#include "tests/export/export_fixture.h"

namespace {

namespace fs = std::filesystem;
using exporttest::ExportTest;

// Types the name and confirms the dialog; C: is the drive_ folder. The closing newline lets a test
// append more script lines, as the replace test does with Esc.
const char* kSaveToOut = "type C:\\OUT.TXT\nkey Enter\n";

class SaveListTest : public ExportTest {
 protected:
  // Saves the current list through the dialog and returns the file's bytes. The old file goes
  // first: left in place it would raise the replace question, and a save that wrote nothing could
  // pass on the previous case's content.
  std::string SaveAndRead() {
    fs::remove(drive_.path() / "OUT.TXT");
    RunWithScript(kSaveToOut, SaveListToFile);
    return drive_.read("OUT.TXT");
  }
};

TEST_F(SaveListTest, OptionCombinationsWriteTheExpectedFile) {
  struct Case {
    WORD header, information, path, oem;
    const char* prefix;
    const char* suffix;
    std::string expected;
  };
  // The literals break after \x81 and \xfc because the B of BER is a hex digit and would be read
  // into the escape. The same letter is \x81 in OEM files and \xfc in ANSI ones. With the path
  // off, headings take no prefix, and \xe9 with its blank goes before the five blanks of each file
  // line.
  const Case cases[] = {
      {0, 0, 1, 1, "", "",
       "C:\\DOCS\\README.TXT\r\nC:\\DOCS\\\x81" "BER.TXT\r\n\"C:\\DOCS(FOO.ZIP/SUB/)\\A B.TXT\"\r\n"},
      {1, 1, 1, 1, "", "",
       "3 files found. Search time: 0:05\r\nSearch pattern: *.*\r\n"
       "C:\\DOCS\\README.TXT          12  R/O\r\nC:\\DOCS\\\x81" "BER.TXT            3\r\n"
       "\"C:\\DOCS(FOO.ZIP/SUB/)\\A B.TXT\"            5 CRC:1234\r\n"
       "----- Search cancelled -----\r\n"},
      {0, 0, 1, 0, "copy ", " A:\\",
       "copy C:\\DOCS\\README.TXT A:\\\r\ncopy C:\\DOCS\\\xfc" "BER.TXT A:\\\r\n"
       "copy \"C:\\DOCS(FOO.ZIP/SUB/)\\A B.TXT\" A:\\\r\n"},
      // Without the blanks typed, prefix, path and suffix run together.
      {0, 0, 1, 1, "x", "y",
       "xC:\\DOCS\\README.TXTy\r\nxC:\\DOCS\\\x81" "BER.TXTy\r\nx\"C:\\DOCS(FOO.ZIP/SUB/)\\A B.TXT\"y\r\n"},
      // An accented ANSI prefix is converted to OEM with the list.
      {0, 0, 1, 1, "\xe9 ", "", "\x82 C:\\DOCS\\README.TXT\r\n\x82 C:\\DOCS\\\x81" "BER.TXT\r\n"
                                "\x82 \"C:\\DOCS(FOO.ZIP/SUB/)\\A B.TXT\"\r\n"},
      {0, 0, 0, 0, "\xe9 ", "",
       "C:\\DOCS\r\n\xe9      README.TXT          12  R/O\r\n\xe9      \xfc" "BER.TXT            3\r\n"
       "C:\\DOCS(FOO.ZIP/SUB/)\r\n\xe9      \"A B.TXT\"            5 CRC:1234\r\n"},
      // Without the path, file information changes nothing: the lines are written as listed.
      {0, 1, 0, 1, "", "",
       "C:\\DOCS\r\n     README.TXT          12  R/O\r\n     \x81" "BER.TXT            3\r\n"
       "C:\\DOCS(FOO.ZIP/SUB/)\r\n     \"A B.TXT\"            5 CRC:1234\r\n"},
      {1, 0, 0, 1, "", "",
       "3 files found. Search time: 0:05\r\nSearch pattern: *.*\r\nC:\\DOCS\r\n"
       "     README.TXT          12  R/O\r\n     \x81" "BER.TXT            3\r\n"
       "C:\\DOCS(FOO.ZIP/SUB/)\r\n     \"A B.TXT\"            5 CRC:1234\r\n"
       "----- Search cancelled -----\r\n"},
  };
  // One list serves the whole table, so a save that changed the stored lines would fail the next
  // case.
  AppendSmallList();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.header << c.information << c.path << c.oem << " ["
                                    << c.prefix << "|" << c.suffix << "]");
    writeListHeader = c.header;
    writeFileInformation = c.information;
    writePathOnEachFile = c.path;
    convertToOEM = c.oem;
    lstrcpy(commandPrefix, c.prefix);
    lstrcpy(commandSuffix, c.suffix);
    EXPECT_EQ(SaveAndRead(), c.expected);
    EXPECT_EQ(searchBusy, 0);
  }
  EXPECT_TRUE(shown_.empty());
}

// A name that a command interpreter would split or act on stays inside one quoted argument.
TEST_F(SaveListTest, NamesThatCouldAddACommandAreQuoted) {
  // AppendLine returns 0 on success, and a Directory line is the folder for the File lines after
  // it. The & gets a&b.txt quoted. The second name is listed with quotes already, so its folder
  // goes inside the opening quote and the doubled quotes stay.
  ASSERT_EQ(AppendLine("C:\\DOCS", Directory), 0);
  ASSERT_EQ(AppendLine("     a&b.txt            1", File), 0);
  ASSERT_EQ(AppendLine("     \"x\"\" & del *.* & \"\".txt\"            1", File), 0);
  ASSERT_EQ(AppendLine("     -n.txt            1", File), 0);
  EXPECT_EQ(SaveAndRead(), "\"C:\\DOCS\\a&b.txt\"\r\n\"C:\\DOCS\\x\"\" & del *.* & \"\".txt\"\r\n"
                           "C:\\DOCS\\-n.txt\r\n");
}

// A heading 4,000 characters deep and a long name: the batch line holds the whole path.
TEST_F(SaveListTest, LinesPastTheShortLimitAreSavedWhole) {
  // Each round adds 12 characters to the 2 of the drive, so the loop stops at 4,010. With a
  // backslash and the 254 characters of the name, the saved path is 4,265 long.
  std::string heading = "C:";
  while (heading.size() < 4000) heading += "\\deep_folder";
  const std::string name = std::string(250, 'n') + ".txt";
  ASSERT_EQ(AppendLine(heading.c_str(), Directory), 0);
  ASSERT_EQ(AppendLine(("     " + name + "          1").c_str(), File), 0);
  EXPECT_EQ(SaveAndRead(), heading + "\\" + name + "\r\n");
}

TEST_F(SaveListTest, NameWithoutExtensionIsUsedAsTyped) {
  AppendSmallList();
  RunWithScript("type C:\\LIST\nkey Enter\n", SaveListToFile);
  EXPECT_TRUE(fs::exists(drive_.path() / "LIST"));
}

TEST_F(SaveListTest, CancelWritesNothingAndAMissingFolderIsRefused) {
  AppendSmallList();
  RunWithScript("type C:\\OUT.TXT\nkey Esc\n", SaveListToFile);
  // The refusal leaves the dialog open, so the script needs Esc to close it.
  RunWithScript("type C:\\NOPE\\OUT.TXT\nkey Enter\nkey Esc\n", SaveListToFile);
  EXPECT_FALSE(fs::exists(drive_.path() / "OUT.TXT"));
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "C:\\NOPE\\OUT.TXT\nPath does not exist.\nCheck the path and try again.");
}

TEST_F(SaveListTest, AnExistingFileIsReplacedOnlyAfterYes) {
  AppendSmallList();
  drive_.write("OUT.TXT", "old");
  // The hook answers the replace question with OK, which is not Yes.
  RunWithScript(std::string(kSaveToOut) + "key Esc\n", SaveListToFile);
  EXPECT_EQ(drive_.read("OUT.TXT"), "old");
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "C:\\OUT.TXT already exists.\nDo you want to replace it?");
  // Takes the place of the fixture's hook, so this time the question is answered Yes and is not
  // added to shown_.
  platform::SetMessageBoxHookForTests([](HWND, LPCSTR, LPCSTR, UINT) { return IDYES; });
  RunWithScript(kSaveToOut, SaveListToFile);
  EXPECT_EQ(drive_.read("OUT.TXT").substr(0, 19), "C:\\DOCS\\README.TXT\r");
}

TEST_F(SaveListTest, WildcardsTypedFilterTheFileList) {
  drive_.write("A.TXT", "");
  drive_.write("B.BAT", "");
  drive_.write("My Notes.txt", "");
  std::string dump = (windowsDirectory_.path() / "dump.json").string();
  RunWithScript("type C:\\\nkey Enter\ntype *.txt\nkey Enter\nwait\ndump " + dump + "\nkey Esc\n", SaveListToFile);
  std::string text = windowsDirectory_.read("dump.json");
  EXPECT_NE(text.find("A.TXT"), std::string::npos);
  EXPECT_NE(text.find("My Notes.txt"), std::string::npos);
  EXPECT_EQ(text.find("B.BAT"), std::string::npos);
}

TEST_F(SaveListTest, AFailedWriteShowsTheFileNameAndKeepsWhatWasWritten) {
  fs::path small = windowsDirectory_.path() / "small";
  fs::create_directories(small);
  // Mounting needs rights that a test host may not give, so a failure skips the test.
  if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=16k") != 0)
    GTEST_SKIP() << "a small tmpfs cannot be mounted here";
  trawltest::ScopedEnv drives("TRAWLER_DRIVES",
                              "C=" + drive_.path().string() + ";D=" + small.string());
  platform::ReloadPlatformSettingsForTests();
  // A saved line such as C:\DIR0\SOME.TXT takes 18 bytes with its line end, and the thousand lines
  // come to 19,890, more than the 16,384 the mount holds.
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(AppendLine(("C:\\DIR" + std::to_string(i)).c_str(), Directory), 0);
    ASSERT_EQ(AppendLine("     SOME.TXT            1", File), 0);
  }
  RunWithScript("type D:\\BIG.TXT\nkey Enter\n", SaveListToFile);
  // One message for the whole save: writing must stop at the first failure, not report each later
  // line.
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "D:\\BIG.TXT");
  EXPECT_TRUE(shown_[0].hasCaption);
  EXPECT_GT(fs::file_size(small / "BIG.TXT"), 8000u);
  EXPECT_EQ(searchBusy, 0);
  umount(small.c_str());
}

TEST_F(SaveListTest, SaveOptionsTakesTheFieldsOnOkAndNothingOnCancel) {
  // The click turns the list header on, four tabs lead to the prefix field and one more to the
  // suffix. Blanks after the one that follows type are typed too, hence the one ending the copy
  // line and the one before A:.
  RunWithScript("click \"Save Options\" 101\nkey Tab\nkey Tab\nkey Tab\nkey Tab\ntype copy \n"
                "key Tab\ntype  A:\\\nkey Enter\n",
                [] { ShowSaveOptions(mainWindow); });
  EXPECT_EQ(writeListHeader, 1);
  EXPECT_STREQ(commandPrefix, "copy ");
  EXPECT_STREQ(commandSuffix, " A:\\");
  // Both options are on at this point, so clicks that took effect despite Esc would turn them to
  // 0.
  RunWithScript("click \"Save Options\" 101\nclick \"Save Options\" 104\nkey Esc\n",
                [] { ShowSaveOptions(mainWindow); });
  EXPECT_EQ(writeListHeader, 1);
  EXPECT_EQ(convertToOEM, 1);
}

TEST_F(SaveListTest, SaveAsInSaveOptionsSavesWithTheOptionsAsTheyWere) {
  std::string dump = (windowsDirectory_.path() / "dump.json").string();
  // With no file found the button stays disabled: clicking it does nothing.
  RunWithScript("dump " + dump + "\nclick \"Save Options\" 301\nkey Esc\n",
                [] { ShowSaveOptions(mainWindow); });
  std::string text = windowsDirectory_.read("dump.json");
  size_t button = text.find("\"id\": 301");
  ASSERT_NE(button, std::string::npos);
  // Only the rest of the line with id 301 is searched, so a disabled control on another line
  // cannot satisfy the check.
  EXPECT_NE(text.substr(button, text.find('\n', button) - button).find("\"enabled\": false"),
            std::string::npos);

  AppendSmallList();
  RunWithScript("click \"Save Options\" 101\nclick \"Save Options\" 301\n" + std::string(kSaveToOut),
                [] { ShowSaveOptions(mainWindow); });
  // The header box was clicked but not confirmed with OK, so the global stays 0 and the file
  // starts with the first path, not with the count of files found.
  EXPECT_EQ(writeListHeader, 0);
  EXPECT_EQ(drive_.read("OUT.TXT").substr(0, 7), "C:\\DOCS");
}

}  // namespace
