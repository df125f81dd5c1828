// The File line of a listed file or member, the Archive headings of directories inside archives,
// and the reading of a listed name back out of a File line.
#include "search/result_lines.h"

#include "locale/intl.h"
#include "results/result_store.h"
#include "search/name_tests.h"

namespace {

// Short names keep this many characters of a member's directory part in a heading.
const int ShortDirectoryMax = 65;

// Length of the directory part of PATH, its closing separator included.
int DirectoryLength(LPCSTR path) { return (int)(LastPathComponent(path) - path); }

// Whether NAME must be written in double quotes: it holds a space or a double quote.
bool NeedsQuotes(LPCSTR name) {
  for (LPCSTR p = name; *p; ++p) {
    if (*p == ' ' || *p == '"') return true;
  }
  return false;
}

// The length of NAME written in quotes with its quotes doubled.
int QuotedLength(LPCSTR name) {
  int length = 2;
  for (LPCSTR p = name; *p; ++p) length += (*p == '"') ? 2 : 1;
  return length;
}

// Writes NAME as the name column's text into OUT (ResultLineMax + 1 bytes), quoted when it needs
// quotes, cut to at most ROOM characters without splitting a character or losing the closing
// quote.
void WriteShownName(LPCSTR name, int room, LPSTR out) {
  if (room < 0) room = 0;
  if (!NeedsQuotes(name)) {
    lstrcpyn(out, name, (room < ResultLineMax ? room : ResultLineMax) + 1);
    return;
  }
  char kept[ResultLineMax + 1];
  int keep = lstrlen(name);
  if (keep > ResultLineMax) keep = ResultLineMax;
  for (;; --keep) {
    lstrcpyn(kept, name, keep + 1);
    if (QuotedLength(kept) <= room || keep == 0) break;
  }
  if (QuotedLength(kept) > room) {
    out[0] = '\0';
    return;
  }
  LPSTR to = out;
  *to++ = '"';
  for (LPCSTR p = kept; *p; ++p) {
    if (*p == '"') *to++ = '"';
    *to++ = *p;
  }
  *to++ = '"';
  *to = '\0';
}

// Width of a column: its minimum, or the text's length when that is longer.
int ColumnWidth(LPCSTR text, int minimum) {
  int length = lstrlen(text);
  return length > minimum ? length : minimum;
}

}  // namespace

int ResultLineLimit() { return DosUsesLongNames() ? int{ResultLineMax} : int{ShortResultLineMax}; }

int WriteFileLine(LPCSTR name, DWORD size, WORD month, WORD day, WORD year, WORD hours,
                  WORD minutes, WORD seconds, LPCSTR suffix) {
  char component[ResultLineMax + 1];
  if (DosUsesLongNames()) {
    lstrcpyn(component, LastPathComponent(name), sizeof component);
  } else {
    JoinShortName(name, component);
  }

  char sizeText[1024];
  wsprintf(sizeText, "%lu", size);
  InsertThousandsSeparators(sizeText);
  char dateText[64];
  FormatLongDate(dateText, year, month, day);
  char timeText[64];
  FormatListTime(timeText, hours, minutes, seconds);

  const int limit = ResultLineLimit();
  int columns = 5 + 1 + ColumnWidth(sizeText, 10) + 1 + ColumnWidth(dateText, 14) + 1 +
                ColumnWidth(timeText, 10) + lstrlen(suffix);
  char shown[ResultLineMax + 1];
  WriteShownName(component, limit - columns, shown);

  // The name may be longer than wsprintf's 1,024 characters: it is placed by hand, the short
  // columns after it by wsprintf.
  char line[ResultLineMax + 1024];
  lstrcpy(line, "     ");
  lstrcpy(line + 5, shown);
  int at = lstrlen(line);
  while (at < 5 + 12) line[at++] = ' ';
  wsprintf(line + at, " %10s %14s %10s%s", sizeText, dateText, timeText, suffix);
  line[limit] = '\0';
  return AppendResultLine(line, File) ? 1 : 0;
}

void FormatArchiveHeading(LPSTR out, LPCSTR dirText, LPCSTR archiveName, LPCSTR directory) {
  // DIR_TEXT, "(" and the archive name, leaving room for ")"; then room for the separator and
  // the directory.
  const int limit = ResultLineLimit();
  lstrcpyn(out, dirText, limit);
  int length = lstrlen(out);
  if (length < limit - 1) {
    out[length++] = '(';
    lstrcpyn(out + length, archiveName, limit - length);
    length = lstrlen(out);
  }
  int directoryLength = lstrlen(directory);
  int room = limit - length - 2;  // the separator and ")"
  if (directoryLength > 0 && room > 0) {
    LPSTR to = out + length;
    *to++ = directory[directoryLength - 1];
    lstrcpyn(to, directory, (room < directoryLength ? room : directoryLength) + 1);
  }
  lstrcat(out, ")");
}

int WriteMemberDirHeading(LPCSTR dirText, LPCSTR archiveName, LPCSTR memberPath,
                          LPSTR lastMemberDir) {
  char directory[MemberDirBufferSize];
  int length = DirectoryLength(memberPath);
  lstrcpyn(directory, memberPath,
           (length < MemberDirBufferSize - 1 ? length : MemberDirBufferSize - 1) + 1);
  if (lstrcmp(directory, lastMemberDir) == 0) return 0;
  lstrcpy(lastMemberDir, directory);

  if (!DosUsesLongNames() && lstrlen(directory) > ShortDirectoryMax) {
    // Keep the separator as the last character so the heading still names it.
    char separator[2] = {directory[lstrlen(directory) - 1], '\0'};
    char cut[MemberDirBufferSize];
    lstrcpyn(cut, directory, ShortDirectoryMax);
    lstrcat(cut, separator);
    lstrcpy(directory, cut);
  }
  char line[ResultLineMax + 1];
  FormatArchiveHeading(line, dirText, archiveName, directory);
  return AppendResultLine(line, Archive) ? 1 : 0;
}

int ReadListedName(LPCSTR line, LPSTR name, int nameSize) {
  int at = 0;
  int kept = 0;
  while (line[at] == ' ') ++at;
  auto keep = [&](char ch) {
    if (kept < nameSize - 1) name[kept++] = ch;
  };
  if (line[at] == '"') {
    ++at;
    while (line[at]) {
      if (line[at] == '"') {
        if (line[at + 1] != '"') {
          ++at;
          break;
        }
        keep('"');
        at += 2;
      } else {
        keep(line[at++]);
      }
    }
  } else {
    while (line[at] && line[at] != ' ') keep(line[at++]);
  }
  if (nameSize > 0) name[kept] = '\0';
  return kept > 0 ? at : 0;
}
