// The attribute suffix of a file line in the result list.
#ifndef TRAWL_SEARCH_ATTRIBUTE_SUFFIX_H
#define TRAWL_SEARCH_ATTRIBUTE_SUFFIX_H

#include "platform/win16.h"

// Room for the longest suffix, " R/O HID SYS LAB DIR ARC", and its terminator.
enum { AttributeSuffixSize = 25 };

// Writes into SUFFIX (at least AttributeSuffixSize bytes) one text for each DOS attribute bit set
// in ATTRIBUTES, in this order: 0x01 " R/O", 0x02 " HID", 0x04 " SYS", 0x08 " LAB", 0x10 " DIR",
// 0x20 " ARC". Other bits add nothing; with none of these bits the suffix is empty. Returns SUFFIX.
LPSTR FormatAttributeSuffix(WORD attributes, LPSTR suffix);

#endif
