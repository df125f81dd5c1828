// OpenListedFile, ChooseExtraction, SELECTEXTRPROC and ReportLaunchError.
#include "results/open_listed_file.h"

#include <cstring>

#include "app/app_state.h"
#include "common/globals.h"
#include "resources/resource_ids.h"

WORD extractChoice;

namespace {

// A path: a heading as long as a line, a separator and a name. Messages are bounded by wsprintf.
enum { PathSize = OpenerPathSize, MessageSize = 1024, ExtensionSize = 80 };

constexpr UINT kFileNotFound = 2;

// The two names the Extract dialog shows while it is open.
const char* extractArchiveName = "";
const char* extractMemberName = "";

// Appends TEXT to the command line COMMAND (CommandLineSize bytes). Returns false, leaving
// COMMAND cut, when it does not fit.
bool Append(LPSTR command, LPCSTR text) {
  std::size_t used = std::strlen(command);
  std::size_t length = std::strlen(text);
  if (used + length >= CommandLineSize) return false;
  std::memcpy(command + used, text, length + 1);
  return true;
}

// Appends ARGUMENT as one word of the command line: in double quotes when it holds a blank.
// Returns false when it holds a double quote (no quoting can carry one) or does not fit.
bool AppendArgument(LPSTR command, LPCSTR argument) {
  if (std::strchr(argument, '"') != nullptr) return false;
  bool quote = std::strpbrk(argument, " \t") != nullptr;
  return (!quote || Append(command, "\"")) && Append(command, argument) &&
         (!quote || Append(command, "\""));
}

// PATH with a backslash added unless it ends in '\' or '/', then NAME, into FULL (PathSize).
void JoinPath(LPSTR full, LPCSTR path, std::size_t pathLength, LPCSTR name) {
  char joined[PathSize] = "";
  std::size_t length = pathLength < PathSize - 2 ? pathLength : PathSize - 2;
  std::memcpy(joined, path, length);
  joined[length] = '\0';
  if (length == 0 || (joined[length - 1] != '\\' && joined[length - 1] != '/'))
    std::strcat(joined, "\\");
  lstrcpyn(full, joined, PathSize);
  std::size_t used = std::strlen(full);
  lstrcpyn(full + used, name, static_cast<int>(PathSize - used));
}

// The extension of NAME without its dot (the text after its last dot), or "" without one.
LPCSTR ExtensionOf(LPCSTR name) {
  const char* dot = std::strrchr(name, '.');
  return dot != nullptr ? dot + 1 : "";
}

// Reads the [Extensions] association of EXTENSION into ASSOCIATION (AssociationSize). Returns
// false when none is defined ("(None)", or no extension at all).
bool ReadAssociation(LPCSTR extension, LPSTR association) {
  if (*extension == '\0') return false;
  GetProfileString("Extensions", extension, "(None)", association, AssociationSize);
  if (std::strcmp(association, "(None)") == 0) return false;
  if (char* caret = std::strchr(association, '^')) *caret = '\0';
  return true;
}

// True when EXTENSION occurs in the upper-cased [windows] Programs list.
bool IsProgramExtension(LPCSTR extension) {
  if (*extension == '\0') return false;
  char programs[ProgramListSize];
  GetProfileString("Windows", "Programs", "com exe bat pif", programs, sizeof programs);
  AnsiUpper(programs);
  char upper[ExtensionSize];
  lstrcpyn(upper, extension, sizeof upper);
  AnsiUpper(upper);
  return std::strstr(programs, upper) != nullptr;
}

void ReportNoAssociation(LPCSTR fileName, LPCSTR extension) {
  char message[MessageSize];
  char dotted[ExtensionSize + 1] = "";
  if (*extension != '\0') {
    dotted[0] = '.';
    lstrcpyn(dotted + 1, extension, ExtensionSize);
  }
  wsprintf(message, "File: %s\nNo association defined for %s files.\nUse File Manager to define one.",
           fileName, dotted);
  MessageBox(outputWindow, message, nullptr, MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
}

// True when the ANSI path PATH (LENGTH characters) names an existing directory.
bool IsExistingDirectory(LPCSTR path, std::size_t length) {
  char pattern[PathSize];
  JoinPath(pattern, path, length, "*.*");
  AnsiToOem(pattern, pattern);
  struct find_t found;
  unsigned result = _dos_findfirst(pattern, _A_SUBDIR | _A_HIDDEN | _A_SYSTEM, &found);
  return result == 0 || result == 2 || result == 5;
}

// The "(" that opens the archive part of HEADING: the first one whose text before it is an
// existing directory, else the first one; NULL when HEADING is a directory or holds none.
LPCSTR ArchiveOpening(LPCSTR heading) {
  const char* first = std::strchr(heading, '(');
  if (first == nullptr || IsExistingDirectory(heading, std::strlen(heading))) return nullptr;
  for (const char* open = first; open != nullptr; open = std::strchr(open + 1, '(')) {
    if (IsExistingDirectory(heading, static_cast<std::size_t>(open - heading))) return open;
  }
  return first;
}

void StartCommand(LPCSTR command) {
  UINT result = WinExec(command, SW_SHOW);
  if (result < 32) ReportLaunchError(result, command);
}

void OpenPlainFile(LPCSTR heading, LPCSTR name) {
  char command[CommandLineSize] = "";
  LPCSTR extension = ExtensionOf(name);
  if (!IsProgramExtension(extension)) {
    char association[AssociationSize];
    if (!ReadAssociation(extension, association)) {
      ReportNoAssociation(name, extension);
      return;
    }
    Append(command, association);
    Append(command, " ");
  }
  char path[PathSize];
  JoinPath(path, heading, std::strlen(heading), name);
  if (!AppendArgument(command, path)) {
    ReportLaunchError(kFileNotFound, path);
    return;
  }
  StartCommand(command);
}

// Starts COMMAND with the archive's directory DIRECTORY (ANSI) current, and puts the drive and
// directory that were current back afterwards.
void StartInDirectory(LPCSTR command, LPCSTR directory) {
  unsigned savedDrive = 0;
  unsigned driveCount = 0;
  char savedDirectory[PathSize];
  _dos_getdrive(&savedDrive);
  bool haveDirectory = _getcwd(savedDirectory, sizeof savedDirectory) != nullptr;
  char oemDirectory[PathSize];
  AnsiToOem(directory, oemDirectory);
  if (oemDirectory[0] != '\0' && oemDirectory[1] == ':') {
    char letter = oemDirectory[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter >= 'A' && letter <= 'Z') _dos_setdrive(static_cast<unsigned>(letter - 'A' + 1), &driveCount);
  }
  _chdir(oemDirectory);
  UINT result = WinExec(command, SW_SHOW);
  _dos_setdrive(savedDrive, &driveCount);
  if (haveDirectory) _chdir(savedDirectory);
  if (result < 32) ReportLaunchError(result, command);
}

void OpenArchiveMember(LPCSTR heading, LPCSTR opening, LPCSTR name) {
  // The archive part runs from after the "(" to the heading's closing ")".
  const char* partStart = opening + 1;
  const char* partEnd = heading + std::strlen(heading);
  if (partEnd > partStart && partEnd[-1] == ')') --partEnd;
  const char* separator = partStart;
  while (separator < partEnd && *separator != '\\' && *separator != '/') ++separator;
  char archiveName[PathSize];
  lstrcpyn(archiveName, partStart, static_cast<int>(separator - partStart) + 1);
  char memberPath[PathSize] = "";
  if (separator < partEnd) {
    lstrcpyn(memberPath, separator + 1, static_cast<int>(partEnd - separator));
  }
  std::size_t used = std::strlen(memberPath);
  lstrcpyn(memberPath + used, name, static_cast<int>(PathSize - used));

  char association[AssociationSize];
  LPCSTR extension = ExtensionOf(archiveName);
  if (!ReadAssociation(extension, association)) {
    ReportNoAssociation(archiveName, extension);
    return;
  }
  ChooseExtraction(archiveName, name);
  if (extractChoice == ExtractCancel) return;

  char directory[PathSize];
  lstrcpyn(directory, heading, static_cast<int>(opening - heading) + 1);
  char archivePath[PathSize];
  JoinPath(archivePath, directory, std::strlen(directory), archiveName);
  char command[CommandLineSize] = "";
  Append(command, association);
  bool built = AppendArgument(command, archivePath);
  if (built && extractChoice == ExtractMember) {
    built = Append(command, memberPath[0] == '-' ? " -- " : " ") &&
            AppendArgument(command, memberPath);
  }
  if (!built) {
    ReportLaunchError(kFileNotFound, extractChoice == ExtractMember ? memberPath : archivePath);
    return;
  }
  StartInDirectory(command, directory);
}

}  // namespace

void OpenListedFile(LPCSTR heading, LPCSTR name) {
  if (LPCSTR opening = ArchiveOpening(heading)) {
    OpenArchiveMember(heading, opening, name);
  } else {
    OpenPlainFile(heading, name);
  }
}

BOOL CALLBACK SELECTEXTRPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      char title[MessageSize];
      wsprintf(title, "Extract from %s:", extractArchiveName);
      SetDlgItemText(dialog, IDC_EXTRACT_TITLE, title);
      SetDlgItemText(dialog, IDC_EXTRACT_MEMBER, extractMemberName);
      CheckRadioButton(dialog, IDC_EXTRACT_MEMBER, IDC_EXTRACT_ALL, IDC_EXTRACT_MEMBER);
      extractChoice = ExtractMember;
      return TRUE;
    }
    case WM_COMMAND:
      switch (static_cast<WORD>(wParam)) {
        case IDC_EXTRACT_MEMBER:
          extractChoice = ExtractMember;
          return FALSE;
        case IDC_EXTRACT_ALL:
          extractChoice = ExtractAll;
          return FALSE;
        case IDC_EXTRACT_OK:
        case IDOK:
          EndDialog(dialog, TRUE);
          return TRUE;
        case IDC_EXTRACT_CANCEL:
        case IDCANCEL:
          extractChoice = ExtractCancel;
          EndDialog(dialog, FALSE);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

void ChooseExtraction(LPCSTR archiveName, LPCSTR memberName) {
  extractArchiveName = archiveName;
  extractMemberName = memberName;
  extractChoice = ExtractCancel;
  FARPROC thunk = MakeProcInstance(reinterpret_cast<FARPROC>(SELECTEXTRPROC), programInstance);
  DialogBox(programInstance, "EXTRACT", outputWindow, reinterpret_cast<DLGPROC>(thunk));
  FreeProcInstance(thunk);
  extractArchiveName = extractMemberName = "";
}

void ReportLaunchError(UINT code, LPCSTR command) {
  char message[MessageSize];
  switch (code) {
    case 0:
      lstrcpy(message, "System out of memory or resources.");
      break;
    case 2:
      wsprintf(message, "The system cannot find the specified file:\r'%s'", command);
      break;
    case 3:
      wsprintf(message, "The system cannot find the specified path:\r'%s'", command);
      break;
    case 11:
      wsprintf(message, "The application is not a valid one:\r'%s'", command);
      break;
    default:
      wsprintf(message, "Unknown error: %u\r'%s'", code, command);
      break;
  }
  MessageBox(outputWindow, message, nullptr, MB_OK | MB_ICONEXCLAMATION);
}
