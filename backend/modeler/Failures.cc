/*
 * Passes a failure on to the system's reporter, putting the source's name before the message
 * unless the message already contains it.
 */
#include "backend/modeler/Failures.h"

#include <VORNKel/System.h>

namespace vornkel::modeler {

void ReportFailure(const VORNResult& result, const VORNString& source) {
  const VORNString message = result.GetMessage();
  const bool names_source = message.str().find(source.str()) != std::string::npos;
  VORNKelSystem::GetTheSystem().ReportResult(
      names_source ? result : VORNResult(result.GetCode(), source + ": " + message));
}

}  // namespace vornkel::modeler
