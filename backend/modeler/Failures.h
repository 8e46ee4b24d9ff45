#pragma once

#include <VORNBase/Result.h>
#include <VORNBase/String.h>

namespace vornkel::modeler {

/// Hands a failed translation to the system object's reporter, with a message that names `source`.
void ReportFailure(const VORNResult& result, const VORNString& source);

}  // namespace vornkel::modeler
