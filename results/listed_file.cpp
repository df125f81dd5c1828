// LocateListedFile, declared in results/listed_file.h.
#include "results/listed_file.h"

#include "search/result_lines.h"

// Resolves a result line to a file name and its heading by walking upwards, reading each line
// straight into the caller's heading buffer.
ListedFileResult LocateListedFile(LineCursor line, LPSTR name, LPSTR heading) {
  char text[ListedTextSize];
  WORD kind = Info;
  if (line == NoLine || ReadLine(text, nullptr, &kind, line) != 0 || kind != File)
    return ListedFileNotAFile;
  ReadListedName(text, name, ListedTextSize);
  for (LineCursor above = PrevLine(line); above != NoLine; above = PrevLine(above)) {
    if (ReadLine(heading, nullptr, &kind, above) != 0) break;
    if (kind == Directory || kind == Archive) return ListedFileFound;
  }
  // Without this the caller could get the last line passed as a heading.
  heading[0] = '\0';
  return ListedFileNoHeading;
}
