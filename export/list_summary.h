// The summary line that heads a copied or saved list.
#ifndef TRAWL_EXPORT_LIST_SUMMARY_H
#define TRAWL_EXPORT_LIST_SUMMARY_H

#include "platform/win16.h"

// Bytes of the buffer FormatListSummary fills (wsprintf's output size).
enum { SummaryLineSize = 1024 };

// Writes "N files found. Search time: T" into SUMMARY (SummaryLineSize bytes): N is filesFound,
// T the text of the Find panel's elapsed-time field (control 301, read with room for 9
// characters; empty without a Find panel). No line end is added and nothing is converted.
void FormatListSummary(LPSTR summary);

#endif
