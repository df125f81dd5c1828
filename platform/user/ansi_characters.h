// Characters of ANSI text for the controls that edit it. In the UTF-8 code page a character is a
// well-formed sequence of one to four bytes, and a byte that starts none is a character of its
// own (as the text layer reads it); in the single-byte code pages every byte is a character.
// Positions are byte offsets; a boundary is an offset where no character is split. Internal to
// the platform.
#ifndef TRAWL_PLATFORM_USER_ANSI_CHARACTERS_H
#define TRAWL_PLATFORM_USER_ANSI_CHARACTERS_H

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The boundary after the character that starts at boundary AT; the size of TEXT when AT is at
// or beyond its end.
std::size_t NextCharacter(std::string_view text, std::size_t at);
// The boundary before boundary AT: where the character that ends at AT starts; 0 when AT is 0.
// AT beyond the end of TEXT counts as its end.
std::size_t PreviousCharacter(std::string_view text, std::size_t at);
// The last boundary at or before AT; the size of TEXT when AT is beyond its end.
std::size_t CharacterBoundary(std::string_view text, std::size_t at);

// Puts typed characters together from the bytes that arrive one WM_CHAR each. In the UTF-8 code
// page the bytes of a sequence are held until it is complete; a stray continuation byte, a byte
// that can start no sequence, and an incomplete or ill-formed sequence are dropped, never handed
// on. In the single-byte code pages every byte is a character at once.
class TypedCharacter {
 public:
  // Takes the next typed BYTE. Returns the character it completes (its bytes), or an empty text
  // while a sequence is still incomplete or when the bytes were dropped. A byte that cannot
  // continue the held bytes drops them and is then taken as the start of a new character.
  std::string Take(unsigned char byte);
  // Forgets any held bytes (the typing was interrupted).
  void Reset() { pending_.clear(); }

 private:
  std::string pending_;
};

}  // namespace platform

#endif
