// Walking the items of the compiled program; internal to the regular-expression engine.
#ifndef TRAWL_SEARCH_REGEX_PROGRAM_ITEMS_H
#define TRAWL_SEARCH_REGEX_PROGRAM_ITEMS_H

#include "search/regex/regex.h"

// The size in bytes of the program item at ITEM: its opcode and operands, and for OpRepeat the
// repeated item and its closing OpEnd.
inline int ProgramItemSize(const BYTE* item) {
  switch (item[0]) {
    case OpChar:
    case OpGroupStart:
    case OpGroupEnd:
    case OpBackRef:
      return 2;
    case OpClass:
      return 1 + ClassSetSize;
    case OpRepeat:
      return 1 + ProgramItemSize(item + 1) + 1;
    default:
      return 1;
  }
}

#endif
