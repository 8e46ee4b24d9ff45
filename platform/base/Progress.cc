#include <VORNBase/Progress.h>

VORNProgressFunction VORNProgressReport_fct = nullptr;

bool VORNReportProgress(double fraction) {
  bool abort = false;
  if (VORNProgressReport_fct) VORNProgressReport_fct(fraction, abort);
  return !abort;
}
