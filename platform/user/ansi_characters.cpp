#include "platform/user/ansi_characters.h"

#include <algorithm>

#include "platform/text/codepage.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

bool Utf8Page() { return AnsiCodePage() == CodePage::Utf8; }

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence that BYTE starts, or 0 when no well-formed sequence starts with it.
std::size_t SequenceLength(unsigned char byte) {
  if (byte < 0x80) return 1;
  if (byte >= 0xC2 && byte <= 0xDF) return 2;
  if (byte >= 0xE0 && byte <= 0xEF) return 3;
  if (byte >= 0xF0 && byte <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::size_t NextCharacter(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  if (!Utf8Page()) return at + 1;
  return at + static_cast<std::size_t>(DecodeUtf8(text.data() + at, text.size() - at).length);
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  if (at == 0) return 0;
  if (!Utf8Page()) return at - 1;
  // The character ending at AT is either a well-formed sequence whose lead byte stands at most
  // three bytes back, or the single byte before AT.
  for (std::size_t back = 2; back <= 4 && back <= at; ++back) {
    Utf8Char c = DecodeUtf8(text.data() + at - back, back);
    if (c.valid && static_cast<std::size_t>(c.length) == back) return at - back;
  }
  return at - 1;
}

std::size_t CharacterBoundary(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  if (!Utf8Page()) return at;
  return Utf8PrefixLength(text.data(), text.size(), at);
}

std::string TypedCharacter::Take(unsigned char byte) {
  if (!Utf8Page()) return std::string(1, static_cast<char>(byte));
  if (IsContinuation(byte)) {
    if (pending_.empty()) return "";  // a stray continuation byte
    pending_ += static_cast<char>(byte);
    if (pending_.size() < SequenceLength(static_cast<unsigned char>(pending_[0]))) return "";
    std::string complete;
    Utf8Char c = DecodeUtf8(pending_.data(), pending_.size());
    if (c.valid && static_cast<std::size_t>(c.length) == pending_.size()) complete = pending_;
    pending_.clear();
    return complete;
  }
  pending_.clear();  // whatever was held is cut short
  std::size_t length = SequenceLength(byte);
  if (length == 1) return std::string(1, static_cast<char>(byte));
  if (length > 1) pending_ += static_cast<char>(byte);
  return "";
}

}  // namespace platform
