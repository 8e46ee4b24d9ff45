#include <VORNKel/OutputPart.h>
#include <VORNKel/PartExporter.h>
#include <VORNVeltrax/DocumentImpl.h>

#include "core/PolicyQueries.h"
#include "core/Report.h"
#include "translation/parts/ExportConversion.h"

VORNKelResult VORNKelPartExporter::ExportWithPolicy(const VORNKelPolicy& policy,
                                                    const VORNKelOutputPart* part,
                                                    const VORNString& target_path) const {
  if (!part) return {};
  VORIDocumentImpl source("DxQMX", const_cast<VORNKelOutputPart*>(part), "VORNKelQMXOutputPart");
  const VORNResult result = vornkel::ConvertToFile(
      source, target_path, vornkel::ExportOptions(GetRequestedRepresentations(policy)), policy);
  if (vornkel::MustBeReported(result)) vornkel::Report(result);
  return {};
}

VORNRepTypes VORNKelPartExporter::GetRequestedRepresentations(const VORNKelPolicy& policy) const {
  return vornkel::PartRepresentations(policy, "+Visualization+DocumentFeature+Geometry");
}
