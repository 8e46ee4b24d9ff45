#pragma once

#include <VORNBase/Result.h>
#include <VORNBase/UseCounted.h>

namespace vornkel {

/// Hands `result` to the system object's reporter.
void Report(const VORNResult& result);

/// The implementation behind a handle. When there is none, reports that and answers null.
template <class Impl>
Impl* RequireImpl(const VORNUseCountedHolder<Impl>& impl) {
  if (!impl) Report(VORNResult::NoImplementation);
  return impl.get();
}

}  // namespace vornkel
