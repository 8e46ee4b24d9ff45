#pragma once

#include <VORNKel/Converter.h>
#include <VORNKel/Export.h>
#include <VORNKel/PSDataImportResult.h>

class VORNKelInputProductStructure;
class VORNKelPolicy;

/// Imports the data that an assembly has above its parts: its own PMI, with lengths in millimetres.
///
/// Call it after the parts are imported; only then do the annotations' owners name the parts'
/// entities. The result may outlive the structure. Its sets then have no reference, and of the
/// instances in its owners only the names (`GetInstanceNamePID`) may still be read.
class VORNKEL_API VORNKelProductStructureDataImporter : public VORNKelConverter {
 public:
  /// With an empty policy.
  VORNKelPSDataImportResult Import(VORNKelInputProductStructure& structure);

  /// A lone part, an empty structure and a source without PMI give an empty store. A structure that
  /// was restored together with its data gives that data, bound to the live instances. Throws a
  /// `VORNException` when the source's PMI cannot be read at all.
  VORNKelPSDataImportResult ImportWithPolicy(const VORNKelPolicy& policy,
                                             VORNKelInputProductStructure& structure);
};
