#include <VORNKel/AsmDataDocument.h>
#include <VORNKel/PMIDataImpl.h>

VORNKelAsmDataDocument::VORNKelAsmDataDocument(bool for_reading, bool for_writing)
    : VORNDocument(for_reading, for_writing, VORNUnit::Millimeter) {}

VORNResult VORNKelAsmDataDocument::GetType(VORNString& type) const {
  type = "VORNKelAsmDataDocument";
  return VORNResult::Success;
}

VORNKelPMIDataImpl* VORNKelAsmDataDocument::GetPMIDataImpl() {
  if (!store_) store_ = VORNMakeHolder<VORNKelPMIDataImpl>();
  return store_.get();
}
