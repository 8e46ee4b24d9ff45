#pragma once

#include <VORNBase/Result.h>
#include <VORNKel/Export.h>

class VORNKelInputProductStructure;
class VORNKelPSDataImportResult;

/// Binds assembly PMI that was restored, and so knows its instances only by name, to the live
/// instances of a product structure. Both arguments must outlive the solver.
class VORNKEL_API VORNKelRestoredAsmPMISolver {
 public:
  VORNKelRestoredAsmPMISolver(VORNKelInputProductStructure& structure,
                              VORNKelPSDataImportResult& result)
      : structure_(structure), result_(result) {}

  /// Gives each set the sub-assembly, or the top product, that has its reference name, and looks
  /// the owners' instances up from there: by persistent ID, else by name. A set or an owner that is
  /// not found stays as it is, and shows as a partial failure.
  VORNResult Solve();

 private:
  VORNKelInputProductStructure& structure_;
  VORNKelPSDataImportResult& result_;
};
