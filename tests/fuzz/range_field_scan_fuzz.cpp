// Fuzzes the scans behind the date, time and size range fields with any text.
//
// Input: the first byte is the separator character, the rest the field's text (kept in a buffer of
// its exact size, so any read beyond its terminator is caught by AddressSanitizer). Each text is
// scanned as a date (three numbers), as a time (three numbers and a mark, then two and a mark)
// and as a size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "criteria/field_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char separator = static_cast<char>(data[0]);
  std::unique_ptr<char[]> text(new char[size]);
  std::memcpy(text.get(), data + 1, size - 1);
  text[size - 1] = '\0';

  WORD numbers[3] = {0, 0, 0};
  char mark = 'X';
  if (ScanFieldNumbers(text.get(), separator, 3, numbers, nullptr) > 3) std::abort();
  if (ScanFieldNumbers(text.get(), separator, 3, numbers, &mark) > 4) std::abort();
  if (ScanFieldNumbers(text.get(), separator, 2, numbers, &mark) > 3) std::abort();
  (void)ScanFieldLong(text.get());
  return 0;
}
