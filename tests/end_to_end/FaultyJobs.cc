// The library from which a child process makes the twin of a `FaultyJob`.

#include <VORNBase/Library.h>

#include "tests/end_to_end/FaultyJob.h"

VORN_ENTRY_POINT VORNProcessJob* CreateFaultyJob() { return new vornkel::test::FaultyJob; }

VORN_ENTRY_POINT void DestroyFaultyJob(VORNProcessJob* job) { delete job; }

VORN_ENTRY_POINT void ShutDownFaultyJobs() {
  VORNLibrary("VORNKel", "ShutdownChildProcessJobLib").LoadAndInitialize(true);
}
