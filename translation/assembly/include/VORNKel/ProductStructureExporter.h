#pragma once

#include <VORNBase/Result.h>
#include <VORNKel/Converter.h>
#include <VORNKel/Export.h>
#include <VORNKel/Result.h>

class VORNKelAsmPSReference;
class VORNKelInputPSReference;
class VORNKelOutputProductStructure;
class VORNKelPolicy;

/// Writes an assembly to a file, in the format that the file's extension names.
///
/// A failure goes to the system object's reporter; the result says nothing.
class VORNKEL_API VORNKelProductStructureExporter : public VORNKelConverter {
 public:
  VORNKelResult Export(VORNKelOutputProductStructure& output, const VORNString& target_path) const;
  VORNKelResult ExportWithPolicy(const VORNKelPolicy& policy, VORNKelOutputProductStructure& output,
                                 const VORNString& target_path) const;

 protected:
  /// `ExportBase`, and the report of its failure.
  virtual VORNKelResult ExportA(const VORNKelPolicy& policy, VORNKelOutputProductStructure& output,
                                const VORNString& target_path) const;

  /// Translates a part that is still undefined, from its file read anew. Not handled by this class;
  /// whatever comes of it, the export goes on.
  virtual VORNResult ImportPartReference(const VORNKelPolicy& policy,
                                         const VORNKelInputPSReference& input,
                                         VORNKelAsmPSReference* output) const;

  VORNResult ExportBase(const VORNKelPolicy& policy, VORNKelOutputProductStructure& output,
                        const VORNString& target_path) const;

 private:
  void ImportPSReferences(const VORNKelPolicy& policy, VORNKelOutputProductStructure& output,
                          const VORNString& target_path) const;
  void ImportFromStorage(const VORNKelPolicy& policy, VORNKelAsmPSReference& part,
                         const VORNString& storage_name) const;
};
