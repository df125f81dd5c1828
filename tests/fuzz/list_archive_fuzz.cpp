// Fuzzes ListArchive: the first byte of the input picks one of the archive extensions, the rest
// is the archive. Every reader must end, without a crash or a leak, on any input.
#include "archive/archive_dispatch.h"
#include "archive/archive_formats.h"
#include "tests/fuzz/reader_fuzz_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char* extension = ArchiveFormats[data[0] % ArchiveFormatCount].extension;
  const std::string name = std::string("FUZZ.") + extension;
  readerfuzz::ListBytes(name.c_str(), data + 1, size - 1, [extension](const char* archive) {
    ListArchive(extension, archive, preparedPattern);
  });
  return 0;
}
