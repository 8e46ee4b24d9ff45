#pragma once

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/Rep.h>

class VORNKelConverterMngr;
class VORNKelInputProductStructure;
class VORNKelInputProductStructureImpl;
class VORNKelPolicy;

/// The older spooler: it queues every part on the modeler's converter manager, from which the part
/// importers then take them. It starts no process itself.
class VORNKEL_API VORNKelMultiProcessSpooler : public VORNUseCounted {
 public:
  /// The structure must outlive the spooler.
  explicit VORNKelMultiProcessSpooler(VORNKelInputProductStructure& structure);

  /// Both answer false for `None`, while a pass is still running, and under a kernel other than QMX
  /// unless "KEL_ENABLE_MP_ORDO_OR_PARASOLID" was on when the library was loaded.
  bool InitiateConversion(VORNKelRep rep);
  bool InitiateConversionWithPolicy(const VORNKelPolicy& policy, VORNKelRep rep);

  // Before a conversion was initiated these report `NotAvailable`, and answer as after its end.
  bool IsComplete();
  /// Gives the unique ID of a part that is ready, if there is one.
  bool HasDataAvailableFor(unsigned& unique_id);
  VORNKelRep GetActiveRepresentation() const;

 private:
  bool WasConversionInitiated() const;
  /// Reports when there is none.
  VORNKelConverterMngr* GetConverterManager() const;

  VORNKelInputProductStructureImpl* structure_;
};
