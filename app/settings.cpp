// MakeIniPath, ReadYesNo, WriteYesNo, LoadSettings and SaveSettings.
#include "app/settings.h"

#include "app/settings_values.h"
#include "common/globals.h"
#include "criteria/drives.h"
#include "criteria/find_panel.h"
#include "criteria/range_fields.h"
#include "criteria/field_scan.h"
#include "export/export_state.h"
#include "resources/resource_ids.h"

namespace {

// Read sizes of the values, terminator included.
enum {
  FlagSize = 20,
  SearchTypeSize = 20,
  FontSizeTextSize = 160,
  RangeValueSize = 20,
  CommandValueSize = CommandTextSize + 2,  // the text in its two apostrophes
  CopyBlockSize = 512,
};

constexpr char kIniName[] = "trawl.ini";
constexpr char kDosStandard[] = "DOS Standard";
constexpr char kRegularExpression[] = "Regular expression";
constexpr char kUnlink[] = "Unlink";

constexpr char kConfig[] = "Config";
constexpr char kPrinter[] = "Printer";
constexpr char kOptions[] = "Options";
constexpr char kDirectories[] = "Directories";
constexpr char kRanges[] = "Ranges";
constexpr char kFileSaveOptions[] = "FileSaveOptions";

// A Yes/No key and the flag it holds, in the order the keys are read and written.
struct FlagKey {
  LPCSTR key;
  LPCSTR defaultValue;
  WORD* flag;
};

const FlagKey kOptionKeys[] = {
    {"SearchArchives", "No", &searchCriteria.options.searchArchives},
    {"SearchSubdirectories", "Yes", &searchCriteria.options.searchSubdirectories},
    {"SkipBadArchives", "Yes", &searchCriteria.options.skipBadArchives},
    {"ShowQuickbuttons", "Yes", &searchCriteria.options.showQuickbuttons},
    {"BeepWhenDone", "Yes", &searchCriteria.options.beepWhenDone},
    {"StopAtFirstFile", "No", &searchCriteria.options.stopAtFirstFile},
};

const FlagKey kSaveOptionKeys[] = {
    {"WriteListHeader", "No", &writeListHeader},
    {"WriteFileInformation", "No", &writeFileInformation},
    {"WritePathOnEachFile", "Yes", &writePathOnEachFile},
    {"ConvertToOEM", "Yes", &convertToOEM},
};

// The two apostrophe-enclosed texts of "FileSaveOptions".
const struct {
  LPCSTR key;
  LPSTR text;
} kCommandKeys[] = {{"CommandPrefix", commandPrefix}, {"CommandSuffix", commandSuffix}};

// The file being written by SaveSettings, and whether every write into it so far succeeded.
char newFile[DOS_MAX_PATH + 1];
BOOL everyWriteDone;

// Writes KEY = VALUE of SECTION into newFile, remembering a failure.
void Store(LPCSTR section, LPCSTR key, LPCSTR value) {
  if (newFile[0] == '\0' || !WritePrivateProfileString(section, key, value, newFile))
    everyWriteDone = FALSE;
}

void StoreFlags(LPCSTR section, const FlagKey* keys, int count) {
  for (int i = 0; i < count; ++i) {
    if (newFile[0] == '\0' || !WriteYesNo(section, keys[i].key, *keys[i].flag, newFile))
      everyWriteDone = FALSE;
  }
}

void LoadFlags(LPCSTR section, const FlagKey* keys, int count, LPCSTR path) {
  for (int i = 0; i < count; ++i) *keys[i].flag = ReadYesNo(section, keys[i].key, keys[i].defaultValue, path);
}

// "diska" to "diskz": the Directories key of the item text ITEM, by its first character.
void MakeDriveKey(LPSTR key, LPCSTR item) {
  char letter = item[0];
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  wsprintf(key, "disk%c", letter);
}

// Bytes read of a Directories value: the longest the program writes in the current name mode, a
// DOS path, a comma and "Yes", and the terminator. A shorter read would cut a deep starting
// directory into one that does not exist; a longer directory is refused by SetDriveItem.
int DirectoryReadSize() { return DosMaxPath() + 5; }

// Gives every Directories item the starting directory and check stored for its drive, with the
// item's own text and check as the default.
void LoadDirectories(LPCSTR path) {
  HMENU menu = DirectoriesMenu();
  const int count = GetMenuItemCount(menu);
  for (int k = 0; k < count; ++k) {
    char item[DriveItemTextSize];
    GetMenuString(menu, k, item, sizeof item, MF_BYPOSITION);
    if (item[0] == '\0') continue;
    const BOOL checked = (GetMenuState(menu, k, MF_BYPOSITION) & MF_CHECKED) != 0;
    char defaultValue[DriveItemTextSize + 4];
    lstrcpy(defaultValue, item);
    lstrcat(defaultValue, checked ? ",Yes" : ",No");
    char key[8];
    MakeDriveKey(key, item);
    char value[DriveItemTextSize];
    GetPrivateProfileString(kDirectories, key, defaultValue, value, DirectoryReadSize(), path);
    char directory[DriveItemTextSize];
    BOOL storedCheck = FALSE;
    if (SplitDirectoryValue(value, item[0], directory, &storedCheck))
      SetDriveItem(static_cast<WORD>(GetMenuItemID(menu, k)), directory, storedCheck);
  }
}

void StoreDirectories() {
  HMENU menu = DirectoriesMenu();
  for (int k = 0; k < DriveLetterCount; ++k) {
    char item[DriveItemTextSize];
    if (GetMenuString(menu, k, item, sizeof item, MF_BYPOSITION) <= 0 || item[0] == '\0') continue;
    char value[DriveItemTextSize];
    WriteDirectoryValue(value, item, (GetMenuState(menu, k, MF_BYPOSITION) & MF_CHECKED) != 0);
    char key[8];
    MakeDriveKey(key, item);
    Store(kDirectories, key, value);
  }
}

DosDate LoadDate(LPCSTR key, LPCSTR defaultValue, DosDate fallback, LPCSTR path) {
  char value[RangeValueSize];
  GetPrivateProfileString(kRanges, key, defaultValue, value, sizeof value, path);
  return ReadDateValue(value, fallback);
}

DosTime LoadTime(LPCSTR key, LPCSTR defaultValue, DosTime fallback, LPCSTR path) {
  char value[RangeValueSize];
  GetPrivateProfileString(kRanges, key, defaultValue, value, sizeof value, path);
  return ReadTimeValue(value, fallback);
}

LONG LoadSize(LPCSTR key, LPCSTR defaultValue, LPCSTR path) {
  char value[RangeValueSize];
  GetPrivateProfileString(kRanges, key, defaultValue, value, sizeof value, path);
  return ReadSizeValue(value);
}

void LoadRanges(LPCSTR path) {
  SearchRanges& ranges = searchCriteria.ranges;
  ranges.startDate = LoadDate("StartDate", "1980,1,1", FirstDosDate, path);
  ranges.endDate = LoadDate("EndDate", "2099,12,31", LastDosDate, path);
  ShowDateRange(findPanel);
  ranges.startTime = LoadTime("StartTime", "0,0,0", 0, path);
  ranges.endTime = LoadTime("EndTime", "23,59,60", EndOfDayDosTime, path);
  ShowTimeRange(findPanel);
  ranges.startSize = LoadSize("StartSize", "0", path);
  ranges.endSize = LoadSize("EndSize", "2147483647", path);
  ShowSizeRange(findPanel);
}

// Reads the range fields again (a refused one shows its message and keeps its earlier value) and
// stores the six bounds.
void StoreRanges() {
  const SearchRanges& ranges = searchCriteria.ranges;
  char value[RangeValueSize];
  ReadDateRange(findPanel);
  WriteDateValue(value, ranges.startDate);
  Store(kRanges, "StartDate", value);
  WriteDateValue(value, ranges.endDate);
  Store(kRanges, "EndDate", value);
  ReadTimeRange(findPanel);
  WriteTimeValue(value, ranges.startTime);
  Store(kRanges, "StartTime", value);
  WriteTimeValue(value, ranges.endTime);
  Store(kRanges, "EndTime", value);
  ReadSizeRange(findPanel);
  WriteSizeValue(value, ranges.startSize);
  Store(kRanges, "StartSize", value);
  WriteSizeValue(value, ranges.endSize);
  Store(kRanges, "EndSize", value);
}

// Copies the file FROM into the existing file TO. Returns FALSE when FROM exists but cannot be
// read whole, or TO cannot be written; a missing FROM copies as empty.
BOOL CopySettingsFile(LPCSTR from, LPCSTR to) {
  OFSTRUCT source, target;
  HFILE in = OpenFile(from, &source, OF_READ);
  if (in == HFILE_ERROR) return source.nErrCode == 2;
  HFILE out = OpenFile(to, &target, OF_WRITE);
  BOOL copied = out != HFILE_ERROR;
  char block[CopyBlockSize];
  UINT count;
  while (copied && (count = _lread(in, block, sizeof block)) > 0) {
    if (count == static_cast<UINT>(HFILE_ERROR) || _lwrite(out, block, count) != count)
      copied = FALSE;
  }
  _lclose(in);
  if (out != HFILE_ERROR) _lclose(out);
  return copied;
}

// Makes newFile, a fresh file beside PATH: a copy of PATH when KEEP_OLD_KEYS, else empty.
BOOL StartNewFile(LPCSTR path, BOOL keepOldKeys) {
  lstrcpy(newFile, path);
  int folderLength = lstrlen(newFile);
  while (folderLength > 0 && newFile[folderLength - 1] != '\\' && newFile[folderLength - 1] != ':')
    --folderLength;
  newFile[folderLength] = '\0';
  if (DosCreateUniqueFile(newFile) != 0) {
    newFile[0] = '\0';
    return FALSE;
  }
  return !keepOldKeys || CopySettingsFile(path, newFile);
}

void TellSettingsNotSaved(LPCSTR path) {
  char shown[IniPathSize];
  OemToAnsi(path, shown);
  char text[IniPathSize + 64];
  wsprintf(text, "The settings could not be saved in %s.", shown);
  MessageBox(mainWindow, text, "Trawler", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void MakeIniPath(LPSTR path) {
  const UINT length = GetWindowsDirectory(path, IniPathSize);
  if (length + 11 > IniPathSize) {
    lstrcpy(path, "\\");
  } else if (length == 0 || path[length - 1] != '\\') {
    lstrcat(path, "\\");
  }
  lstrcat(path, kIniName);
}

WORD ReadYesNo(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPCSTR path) {
  char value[FlagSize];
  GetPrivateProfileString(section, key, defaultValue, value, sizeof value, path);
  return IsYes(value);
}

BOOL WriteYesNo(LPCSTR section, LPCSTR key, WORD flag, LPCSTR path) {
  return WritePrivateProfileString(section, key, flag ? "Yes" : "No", path);
}

void LoadSettings() {
  char path[IniPathSize];
  MakeIniPath(path);

  char type[SearchTypeSize];
  GetPrivateProfileString(kConfig, "SearchType", kDosStandard, type, sizeof type, path);
  if (lstrcmp(type, kDosStandard) == 0) searchCriteria.patternType = PatternDosStandard;
  if (lstrcmp(type, kRegularExpression) == 0) searchCriteria.patternType = PatternRegularExpression;
  GetPrivateProfileString(kConfig, "DOSSearchPattern", "*.*", searchCriteria.dosPattern,
                          sizeof searchCriteria.dosPattern, path);
  GetPrivateProfileString(kConfig, "REXSearchPattern", ".", searchCriteria.rexPattern,
                          sizeof searchCriteria.rexPattern, path);
  ShowPatternType();

  GetPrivateProfileString(kPrinter, "Font", "Courier New", printerFont, sizeof printerFont, path);
  char fontSize[FontSizeTextSize];
  GetPrivateProfileString(kPrinter, "FontSize", "10", fontSize, sizeof fontSize, path);
  printerFontSize = static_cast<WORD>(static_cast<DWORD>(ScanFieldLong(fontSize)));

  LoadFlags(kOptions, kOptionKeys, sizeof kOptionKeys / sizeof kOptionKeys[0], path);
  LoadRanges(path);

  DetectDrives();
  BuildDirectoriesMenu();
  LoadDirectories(path);

  LoadFlags(kFileSaveOptions, kSaveOptionKeys, sizeof kSaveOptionKeys / sizeof kSaveOptionKeys[0],
            path);
  for (const auto& command : kCommandKeys)
    GetPrivateProfileString(kFileSaveOptions, command.key, "", command.text, CommandTextSize, path);
}

void SaveSettings() {
  char path[IniPathSize];
  MakeIniPath(path);
  char type[SearchTypeSize];
  GetPrivateProfileString(kConfig, "SearchType", kUnlink, type, sizeof type, path);
  // Without the key the file is written afresh, and keys the program does not write are dropped.
  everyWriteDone = StartNewFile(path, lstrcmp(type, kUnlink) != 0);

  if (searchCriteria.patternType == PatternRegularExpression) {
    GetDlgItemText(findPanel, IDC_PATTERN, searchCriteria.rexPattern,
                   sizeof searchCriteria.rexPattern);
    Store(kConfig, "SearchType", kRegularExpression);
  } else {
    GetDlgItemText(findPanel, IDC_PATTERN, searchCriteria.dosPattern,
                   sizeof searchCriteria.dosPattern);
    Store(kConfig, "SearchType", kDosStandard);
  }
  Store(kConfig, "DOSSearchPattern", searchCriteria.dosPattern);
  Store(kConfig, "REXSearchPattern", searchCriteria.rexPattern);

  Store(kPrinter, "Font", printerFont);
  char number[RangeValueSize];
  wsprintf(number, "%i", static_cast<short>(printerFontSize));
  Store(kPrinter, "FontSize", number);

  StoreFlags(kOptions, kOptionKeys, sizeof kOptionKeys / sizeof kOptionKeys[0]);
  StoreDirectories();
  StoreRanges();

  StoreFlags(kFileSaveOptions, kSaveOptionKeys, sizeof kSaveOptionKeys / sizeof kSaveOptionKeys[0]);
  for (const auto& command : kCommandKeys) {
    char quoted[CommandValueSize];
    wsprintf(quoted, "'%s'", command.text);
    Store(kFileSaveOptions, command.key, quoted);
  }

  if (everyWriteDone && DosReplaceFile(newFile, path) != 0) everyWriteDone = FALSE;
  if (!everyWriteDone) {
    if (newFile[0] != '\0') _unlink(newFile);
    TellSettingsNotSaved(path);
  }
}
