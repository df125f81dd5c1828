// SaveListToFile and GetProgramDirectory.
#include "export/save_list.h"

#include <cstring>

#include "app/app_state.h"
#include "common/globals.h"
#include "export/export_state.h"
#include "export/list_summary.h"
#include "results/result_store.h"
#include "search/result_lines.h"

namespace {

enum {
  PathSize = 2 * LineSize + 4,                  // a heading path, a name and two quotes
  QuotedSize = 2 * PathSize + 3,                // a path with every quote doubled, in quotes
  FilterSize = 256,
};

// Characters that make a command interpreter split or act on a batch line.
constexpr const char* kCharactersToQuote = " \t\"&|<>^;`$";

// The open list file and whether a write to it failed.
struct ListFile {
  HFILE file;
  bool failed;
};

void Write(ListFile& out, LPCSTR text) {
  UINT length = static_cast<UINT>(lstrlen(text));
  if (length != 0 && _lwrite(out.file, text, length) != length) out.failed = true;
}

// Writes PATH, in double quotes with each double quote doubled when it holds a character of
// kCharactersToQuote, else as it is.
void WritePath(ListFile& out, LPCSTR path) {
  if (std::strpbrk(path, kCharactersToQuote) == nullptr) {
    Write(out, path);
    return;
  }
  char quoted[QuotedSize];
  char* to = quoted;
  *to++ = '"';
  for (const char* from = path; *from != '\0'; ++from) {
    if (*from == '"') *to++ = '"';
    *to++ = *from;
  }
  *to++ = '"';
  *to = '\0';
  Write(out, quoted);
}

// Writes COMMAND_TEXT (ANSI) in the file's character set; nothing when it is empty.
void WriteCommandText(ListFile& out, LPCSTR commandText) {
  if (*commandText == '\0') return;
  char text[CommandTextSize];
  lstrcpyn(text, commandText, sizeof text);
  if (convertToOEM) AnsiToOem(text, text);
  Write(out, text);
}

// Writes the File line TEXT with the prefix and suffix, under the heading path HEADING_PATH.
void WriteFileLine(ListFile& out, LPCSTR text, LPCSTR headingPath) {
  WriteCommandText(out, commandPrefix);
  if (writePathOnEachFile) {
    char name[LineSize];
    int used = ReadListedName(text, name, sizeof name);
    char path[PathSize];
    lstrcpy(path, headingPath);
    lstrcat(path, name);
    WritePath(out, path);
    if (writeFileInformation) Write(out, text + used);
  } else {
    Write(out, text);
  }
  WriteCommandText(out, commandSuffix);
  Write(out, "\r\n");
}

// Writes every stored line by its kind. Stops at the first line with a failed write.
void WriteStoredLines(ListFile& out) {
  char headingPath[LineSize + 1] = "";
  char text[LineSize];
  WORD kind = 0;
  for (LineCursor line = MakeLineCursor(0, 0); line != NoLine && !out.failed;
       line = NextLine(line)) {
    if (ReadLine(text, nullptr, &kind, line) != 0) break;
    if (!convertToOEM) OemToAnsi(text, text);
    switch (kind) {
      case Info:
        if (writeListHeader) {
          Write(out, text);
          Write(out, "\r\n");
        }
        break;
      case File:
        WriteFileLine(out, text, headingPath);
        break;
      case Directory:
      case Archive:
        if (writePathOnEachFile) {
          lstrcpy(headingPath, text);
          int length = lstrlen(headingPath);
          if (length == 0 || headingPath[length - 1] != '\\') lstrcat(headingPath, "\\");
        } else {
          Write(out, text);
          Write(out, "\r\n");
        }
        break;
      default:
        break;
    }
  }
}

void ReportWriteError(LPCSTR fileName) {
  MessageBox(nullptr, fileName, "Error writing file", MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void GetProgramDirectory(LPSTR buffer) {
  GetModuleFileName(programInstance, buffer, ProgramDirectorySize);
  char* backslash = std::strrchr(buffer, '\\');
  if (backslash == nullptr) return;
  if (backslash > buffer && backslash[-1] == ':') {
    backslash[1] = '\0';
  } else {
    *backslash = '\0';
  }
}

void SaveListToFile() {
  char filter[FilterSize];
  lstrcpy(filter, "Batch File (*.BAT);*.bat;Text File (*.TXT);*.txt");
  int filterLength = lstrlen(filter);
  for (int i = 0; i < filterLength; ++i) {
    if (filter[i] == ';') filter[i] = '\0';
  }
  filter[filterLength + 1] = filter[filterLength + 2] = '\0';

  char programDirectory[ProgramDirectorySize];
  GetProgramDirectory(programDirectory);
  char fileName[SaveNameSize] = "";
  char fileTitle[SaveNameSize] = "";
  OPENFILENAME ofn;
  std::memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = mainWindow;
  ofn.lpstrFilter = filter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = fileName;
  ofn.nMaxFile = sizeof fileName;
  ofn.lpstrFileTitle = fileTitle;
  ofn.nMaxFileTitle = sizeof fileTitle;
  ofn.lpstrInitialDir = programDirectory;
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  if (!GetSaveFileName(&ofn)) return;

  searchBusy = 1;
  OFSTRUCT opened;
  ListFile out{OpenFile(fileName, &opened, OF_CREATE | OF_WRITE), false};
  if (out.file == HFILE_ERROR) {
    ReportWriteError(fileName);
    searchBusy = 0;
    return;
  }
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  if (writeListHeader) {
    char summary[SummaryLineSize];
    FormatListSummary(summary);
    Write(out, summary);
    Write(out, "\r\n");
  }
  WriteStoredLines(out);
  _lclose(out.file);
  SetCursor(previous ? previous : LoadCursor(nullptr, IDC_ARROW));
  if (out.failed) ReportWriteError(fileName);
  searchBusy = 0;
}
