// The library from which a child process makes test jobs.

#include <VORNBase/Environment.h>
#include <VORNBase/FilePath.h>

#include "tests/platform/TestJob.h"

VORN_ENTRY_POINT VORNProcessJob* CreateTestJob() { return new vornkel::test::TestJob; }

// The job is freed by the library that allocated it.
VORN_ENTRY_POINT void DestroyTestJob(VORNProcessJob* job) { delete job; }

VORN_ENTRY_POINT void ShutDownTestJobs() {
  VORNString path;
  // Without the variable no record is wanted.
  if (VORNEnvironment::GetVariable(vornkel::test::kShutdownFileVariable, path).IsFailure()) return;
  // Appending lets several children leave their names in one file.
  VORNFilePath(path).WriteFile("a", VORNQ9System::GetSystemName(VORNQ9System::GetSystemType()));
}
