// Fuzzes ListLibarchiveArchive with arbitrary bytes as an archive (tar in any compression, 7z,
// RAR, CAB, ISO 9660, cpio): it must end, without a crash or a leak, on any input.
#include "tests/fuzz/reader_fuzz_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readerfuzz::ListBytes("FUZZ.TAR", data, size,
                        [](const char* name) { ListLibarchiveArchive(name, preparedPattern); });
  return 0;
}
