#pragma once

namespace vorn::os {

/// Lets a child process keep the memory that a job frees, for the jobs that follow, rather than
/// hand it back to the system after each one and fault it in again. Only a process that does one
/// like task after another, as a child of the pool does, should ask for it.
void KeepFreedMemoryForNextJobs();

}  // namespace vorn::os
