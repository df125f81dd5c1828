// FormatListSummary.
#include "export/list_summary.h"

#include "common/globals.h"
#include "resources/resource_ids.h"

// Builds the line from the current count and whatever the Find panel's field shows at the call.
void FormatListSummary(LPSTR summary) {
  char elapsed[10] = "";
  if (findPanel) GetDlgItemText(findPanel, IDC_ELAPSED_TIME, elapsed, sizeof elapsed);
  wsprintf(summary, "%lu files found. Search time: %s", filesFound, elapsed);
}
