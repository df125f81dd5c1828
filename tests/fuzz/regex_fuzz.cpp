// Fuzzes the regular-expression engine: compiles the input's pattern and matches its text.
//
// Input: the pattern, a NUL byte, then the text (without a NUL the whole input is the pattern and
// the text is empty). The pattern may be of any length, so the program's size limit is exercised;
// the text is cut to 32 bytes, well beyond the 12 characters of an 8.3 name: the work of a
// backtracking match grows steeply with the text (patterns with back references to groups full of
// repeats stay polynomial, but of high degree), and the unit tests cover names of hundreds of
// characters. Both live in buffers of their exact size, so any read beyond them is caught by
// AddressSanitizer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "search/regex/regex.h"

namespace {

constexpr size_t kLongestText = 32;

std::unique_ptr<char[]> Terminated(const uint8_t* data, size_t size) {
  std::unique_ptr<char[]> text(new char[size + 1]);
  std::memcpy(text.get(), data, size);
  text[size] = '\0';
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t* separator = static_cast<const uint8_t*>(std::memchr(data, 0, size));
  size_t patternSize = separator ? static_cast<size_t>(separator - data) : size;
  size_t textSize = separator ? size - patternSize - 1 : 0;
  if (textSize > kLongestText) textSize = kLongestText;
  std::unique_ptr<char[]> pattern = Terminated(data, patternSize);
  std::unique_ptr<char[]> text = Terminated(separator ? separator + 1 : data, textSize);

  LPCSTR error = CompileExpression(pattern.get());
  if (error != NULL && (expressionValid || compiledExpression[0] != OpEnd)) __builtin_trap();
  int matched = MatchExpression(text.get());
  if (error != NULL && matched) __builtin_trap();
  if (matched && (groupStart[0] < text.get() || groupEnd[0] > text.get() + textSize ||
                  groupEnd[0] < groupStart[0])) {
    __builtin_trap();
  }
  // An empty pattern reuses the program just compiled, or fails when there is none.
  if ((CompileExpression("") == NULL) != (error == NULL)) __builtin_trap();
  return 0;
}
