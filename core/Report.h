#pragma once

#include <VORNBase/Result.h>
#include <VORNBase/UseCounted.h>

namespace vornkel {

/// Hands `result` to the system object's reporter.
void Report(const VORNResult& result);
/// `Report(VORNResult::NoImplementation)`, out of the way of the handles' calls.
void ReportNoImplementation();

/// A success, or one of the two answers of pre-processing that every caller takes for one.
inline bool CountsAsDone(const VORNResult& result) {
  return result.IsSuccess() || result == VORNResult::AlreadyPreProcessed ||
         result == VORNResult::NothingToPreProcess;
}

/// Whether a conversion that ended so has failed for certain.
inline bool MustBeReported(const VORNResult& result) {
  return result.IsDeterminedFailure() && !CountsAsDone(result);
}

/// The implementation behind a handle. When there is none, reports that and answers null.
template <class Impl>
Impl* RequireImpl(const VORNUseCountedHolder<Impl>& impl) {
  if (!impl) [[unlikely]]
    ReportNoImplementation();
  return impl.get();
}

}  // namespace vornkel
