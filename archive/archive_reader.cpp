// The reader frame shared by every archive format: open and close, the prompt, the listing of a
// member that passed the name test, and the file helpers.
#include "archive/archive_reader.h"

#include "results/result_store.h"

LPCSTR archiveDirText = "";

namespace {

// The prompt's reason texts, indexed by ArchiveReason.
const char* const ArchiveReasonTexts[] = {
    "Could not open archive.",
    "Error while reading archive header.",
    "Error while reading archive member header.",
    "Unknown archive format.",
};

// Whether NAME holds a control character, which would split the line it is listed on (and a
// saved list or a command line made from it).
bool HasControlCharacter(LPCSTR name) {
  for (const BYTE* p = (const BYTE*)name; *p; ++p) {
    if (*p < 0x20 || *p == 0x7F) return true;
  }
  return false;
}

}  // namespace

int ReportArchiveError(LPCSTR ansiName, WORD reason) {
  if (searchCriteria.options.skipBadArchives) return 0;
  if (reason > UnknownFormat) reason = BadArchiveHeader;  // stay inside the table
  char text[1024];
  wsprintf(text, "Error reading archive %s.:\n%s\nContinue search?", ansiName,
           ArchiveReasonTexts[reason]);
  int answer = MessageBox(progressDialog, text, NULL, MB_ICONEXCLAMATION | MB_YESNO);
  return answer == IDNO ? 1 : 0;
}

ArchiveWalkEnd EndArchiveWalk(ArchiveResult result) {
  return ArchiveWalkEnd{result, NoArchiveFault};
}

ArchiveWalkEnd FailArchiveWalk(ArchiveReason reason) {
  return ArchiveWalkEnd{WalkContinue, (WORD)reason};
}

ArchiveResult RunArchiveReader(LPCSTR archiveName, LPCSTR pattern, ArchiveHeaderWalk walk) {
  ArchiveReader reader;
  reader.archiveName = archiveName;
  reader.pattern = pattern;
  reader.headingWritten = FALSE;
  reader.lastMemberDir[0] = '\0';
  // The ANSI form is never longer than the OEM one, but a name too long for the buffer is cut
  // first so the conversion stays inside it.
  lstrcpyn(reader.ansiName, archiveName, ArchiveNameSize);
  OemToAnsi(reader.ansiName, reader.ansiName);

  OFSTRUCT openInfo;
  reader.file = OpenFile(reader.ansiName, &openInfo, OF_READ);
  if (reader.file == HFILE_ERROR) {
    return (ArchiveResult)ReportArchiveError(reader.ansiName, OpenFailed);
  }

  ArchiveWalkEnd end = walk(reader);
  _lclose(reader.file);
  if (end.fault != NoArchiveFault) {
    return (ArchiveResult)ReportArchiveError(reader.ansiName, end.fault);
  }
  return end.result;
}


ArchiveResult ListArchiveMember(ArchiveReader& reader, const ArchiveMember& member) {
  if (HasControlCharacter(member.name)) return WalkContinue;
  if (!currentNameTest(member.name, reader.pattern, member.date, member.time, member.size)) {
    return WalkContinue;
  }
  char line[ResultLineMax + 1];
  if (!reader.headingWritten) {
    reader.headingWritten = TRUE;
    FormatArchiveHeading(line, archiveDirText, reader.archiveName, "");
    if (AppendResultLine(line, Archive)) return WalkAbort;
  }
  filesFound++;
  WriteMemberDirHeading(archiveDirText, reader.archiveName, member.name, reader.lastMemberDir);

  char suffix[32] = "";
  if (member.crcWidth == Crc16) {
    wsprintf(suffix, " CRC:%04x", (UINT)(member.crc & 0xFFFF));
  } else if (member.crcWidth == Crc32) {
    wsprintf(suffix, " CRC:%08lx", member.crc);
  }
  WORD date = member.date;
  WORD time = member.time;
  const DWORD shownSize = member.padding < member.size ? member.size - member.padding : 0;
  if (WriteFileLine(member.name, shownSize, (date & 0x01E0) >> 5, date & 0x001F,
                    ((date & 0xFE00) >> 9) + 1980, (time & 0xFC00) >> 11, (time & 0x07E0) >> 5,
                    (time & 0x001F) * 2, suffix)) {
    return WalkAbort;
  }
  return searchCriteria.options.stopAtFirstFile ? WalkStop : WalkContinue;
}

long ReadArchiveBytes(ArchiveReader& reader, void* buffer, UINT count) {
  UINT got = _lread(reader.file, buffer, count);
  if (got == (UINT)HFILE_ERROR) return -1;
  return (long)got;
}

BOOL SeekArchive(ArchiveReader& reader, LONG position) {
  return position >= 0 && _llseek(reader.file, position, 0) == position;
}

BOOL SkipArchiveBytes(ArchiveReader& reader, DWORD count) {
  LONG here = ArchivePosition(reader);
  if (here < 0) return FALSE;
  long long target = (long long)here + count;
  if (target > 0x7FFFFFFFLL) return FALSE;
  return SeekArchive(reader, (LONG)target);
}

LONG ArchivePosition(ArchiveReader& reader) { return _llseek(reader.file, 0, 1); }
