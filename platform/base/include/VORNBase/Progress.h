#pragma once

#include <VORNBase/Export.h>

/// Told how far a conversion is, from 0 to 1; sets `abort` to ask for its end.
using VORNProgressFunction = void (*)(double fraction, bool& abort);

/// The process-wide progress hook; null for none. It is not locked.
extern VORN_API VORNProgressFunction VORNProgressReport_fct;

/// Calls the hook, if there is one. False when it asks to abort.
VORN_API bool VORNReportProgress(double fraction);

/// Thrown by code that gives up because it was interrupted.
class VORN_API VORNAbortException {};
