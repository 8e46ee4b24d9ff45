#pragma once

#include <VORNKel/Converter.h>
#include <VORNKel/Export.h>
#include <VORNKel/Result.h>
#include <VORNVeltrax/RepType.h>

class VORNKelOutputPart;
class VORNKelPolicy;

/// Writes one part to a file, in the format that the file's extension names.
class VORNKEL_API VORNKelPartExporter : public VORNKelConverter {
 public:
  /// A failure goes to the system object's reporter; the result says nothing. A null part is
  /// ignored.
  VORNKelResult ExportWithPolicy(const VORNKelPolicy& policy, const VORNKelOutputPart* part,
                                 const VORNString& target_path) const;

 protected:
  VORNRepTypes GetRequestedRepresentations(const VORNKelPolicy& policy) const;
};
