// Fuzzes ListZooArchive with arbitrary bytes as an archive: it must end, without a crash or a
// leak, on any input.
#include "tests/fuzz/reader_fuzz_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readerfuzz::ListBytes("FUZZ.ZOO", data, size,
                        [](const char* name) { ListZooArchive(name, preparedPattern); });
  return 0;
}
