// The bounded wsprintf and wvsprintf.
//
// A conversion is '%', then any of the flags '-' (align left) and '0' (fill a number with zeros),
// then a width, then 'l', then one of s c d i u x X. The 'l' marks a 32-bit LONG or DWORD; WORD and
// int arguments are promoted to int, which is 32 bits here too, so both forms read an int or an
// unsigned int. There is no precision: after '%' and its flags and width, any character other
// than a conversion letter is written as it stands and takes no argument ("%.2d" writes ".2d").
#include <algorithm>
#include <cstring>

#include "platform/text/page_text.h"
#include "platform/text/utf8.h"
#include "platform/win16/text.h"

namespace {

// The largest result, terminator included.
constexpr std::size_t kResultLimit = 1024;
// Widths beyond this could never be written anyway.
constexpr int kWidthLimit = static_cast<int>(kResultLimit);

// Collects the result. It keeps three bytes beyond the limit, so that when the result has to be
// cut, the character that straddles the limit is whole and the cut can fall before it.
class Output {
 public:
  void Append(const char* text, std::size_t length) {
    const std::size_t room = sizeof buffer_ - used_;
    const std::size_t kept = length < room ? length : room;
    std::memcpy(buffer_ + used_, text, kept);
    used_ += kept;
  }

  void Repeat(char fill, int count) {
    for (; count > 0 && used_ < sizeof buffer_; --count) buffer_[used_++] = fill;
  }

  // Copies the result into OUT, cut to the limit (between characters when the text may be
  // UTF-8), and terminates it. Returns its length.
  int CopyTo(LPSTR out) const {
    std::size_t length = used_;
    if (length > kResultLimit - 1) {
      length = platform::TextMayBeUtf8()
                   ? platform::Utf8PrefixLength(buffer_, used_, kResultLimit - 1)
                   : kResultLimit - 1;
    }
    std::memcpy(out, buffer_, length);
    out[length] = '\0';
    return static_cast<int>(length);
  }

 private:
  char buffer_[kResultLimit - 1 + 3];
  std::size_t used_ = 0;
};

struct Conversion {
  bool alignLeft = false;
  bool fillWithZeros = false;
  int width = 0;
};

// Writes TEXT padded to the conversion's width; ZERO_FILL_AFTER is how many leading characters
// (a sign) come before any zeros.
void WritePadded(Output& output, const Conversion& conversion, const char* text,
                 std::size_t length, bool zeroFillAllowed, std::size_t zeroFillAfter) {
  const int padding = conversion.width - static_cast<int>(length);
  if (conversion.alignLeft) {
    output.Append(text, length);
    output.Repeat(' ', padding);
  } else if (conversion.fillWithZeros && zeroFillAllowed) {
    output.Append(text, zeroFillAfter);
    output.Repeat('0', padding);
    output.Append(text + zeroFillAfter, length - zeroFillAfter);
  } else {
    output.Repeat(' ', padding);
    output.Append(text, length);
  }
}

void WriteNumber(Output& output, const Conversion& conversion, unsigned int magnitude,
                 bool negative, unsigned int base, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  char text[16];
  char* end = text + sizeof text;
  char* start = end;
  do {
    *--start = digits[magnitude % base];
    magnitude /= base;
  } while (magnitude != 0);
  if (negative) *--start = '-';
  WritePadded(output, conversion, start, end - start, true, negative ? 1 : 0);
}

}  // namespace

int wvsprintf(LPSTR out, LPCSTR format, va_list args) {
  if (out == nullptr) return 0;
  Output output;
  const char* position = format == nullptr ? "" : format;
  while (*position != '\0') {
    if (*position != '%') {
      const char* literalEnd = std::strchr(position, '%');
      if (literalEnd == nullptr) literalEnd = position + std::strlen(position);
      output.Append(position, literalEnd - position);
      position = literalEnd;
      continue;
    }
    ++position;
    Conversion conversion;
    for (;; ++position) {
      if (*position == '-')
        conversion.alignLeft = true;
      else if (*position == '0')
        conversion.fillWithZeros = true;
      else
        break;
    }
    for (; *position >= '0' && *position <= '9'; ++position)
      conversion.width = std::min(conversion.width * 10 + (*position - '0'), kWidthLimit);
    if (*position == 'l') ++position;

    switch (*position) {
      case '\0':
        continue;  // a '%' at the very end writes nothing
      case 's': {
        const char* text = va_arg(args, const char*);
        if (text == nullptr) text = "(null)";
        WritePadded(output, conversion, text, std::strlen(text), false, 0);
        break;
      }
      case 'c': {
        // A NUL character is not written: it would end the text early.
        const char ch = static_cast<char>(va_arg(args, int));
        WritePadded(output, conversion, &ch, ch == '\0' ? 0 : 1, false, 0);
        break;
      }
      case 'd':
      case 'i': {
        const int value = va_arg(args, int);
        const unsigned int magnitude =
            value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
        WriteNumber(output, conversion, magnitude, value < 0, 10, false);
        break;
      }
      case 'u':
        WriteNumber(output, conversion, va_arg(args, unsigned int), false, 10, false);
        break;
      case 'x':
      case 'X':
        WriteNumber(output, conversion, va_arg(args, unsigned int), false, 16, *position == 'X');
        break;
      default:
        output.Append(position, 1);  // '%%' and anything that is not a conversion
        break;
    }
    ++position;
  }
  return output.CopyTo(out);
}

int wsprintf(LPSTR out, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  const int length = wvsprintf(out, format, args);
  va_end(args);
  return length;
}
