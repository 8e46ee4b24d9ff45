#pragma once

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNVeltrax/Document.h>

class VORNKelPMIDataImpl;

/// The target of the import of an assembly's own PMI. Its unit is the millimetre.
class VORNKEL_API VORNKelAsmDataDocument : public VORNDocument {
 public:
  VORNKelAsmDataDocument(bool for_reading, bool for_writing);

  VORNResult GetType(VORNString& type) const override;

  /// Made on first request. Whoever wants it beyond the document takes a reference.
  VORNKelPMIDataImpl* GetPMIDataImpl();

 private:
  VORNUseCountedHolder<VORNKelPMIDataImpl> store_;
};
