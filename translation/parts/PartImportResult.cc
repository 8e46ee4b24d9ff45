#include <VORNKel/EntityDataImpl.h>
#include <VORNKel/InputPSReferenceImpl.h>
#include <VORNKel/MappingDataImpl.h>
#include <VORNKel/MfgDataImpl.h>
#include <VORNKel/MiscDataImpl.h>
#include <VORNKel/PMIDataImpl.h>
#include <VORNKel/PartImportResult.h>
#include <VORNKel/StreamPrimitives.h>
#include <VORNKel/String.h>

namespace {

template <class Store>
void ReadStore(VORNIPCInStream& in, VORNUseCountedHolder<Store>& store) {
  bool present = false;
  in >> present;
  if (!present) return;
  const auto received = VORNMakeHolder<Store>();
  in >> *received;
  store = received;
}

}  // namespace

VORNKelPartImportResult::VORNKelPartImportResult()
    : pmi_(new VORNKelPMIDataImpl),
      misc_(new VORNKelMiscDataImpl),
      mapping_(new VORNKelMappingDataImpl),
      manufacturing_(new VORNKelMfgDataImpl),
      entities_(new VORNKelEntityDataImpl),
      log_file_path_(new VORNKelString) {}

template <class Store>
Store* VORNKelPartImportResult::Attached(const VORNUseCountedHolder<Store>& store) const {
  store->SetImportedBrepContainer(container_.get());
  return store.get();
}

VORNKelPMIDataImpl* VORNKelPartImportResult::GetPMIDataImpl() const {
  pmi_->SetRelatedReference(reference_.get());
  return Attached(pmi_);
}

VORNKelMiscDataImpl* VORNKelPartImportResult::GetMiscDataImpl() const { return Attached(misc_); }

VORNKelMappingDataImpl* VORNKelPartImportResult::GetMappingDataImpl() const {
  return Attached(mapping_);
}

VORNKelMfgDataImpl* VORNKelPartImportResult::GetMfgDataImpl() const {
  return Attached(manufacturing_);
}

VORNKelEntityDataImpl* VORNKelPartImportResult::GetEntityDataImpl() const {
  return Attached(entities_);
}

void VORNKelPartImportResult::SetImportedBrepContainer(
    int kind, void* data, VORNKelBRepContainer::DeleteCallBack delete_callback) {
  container_ = VORNMakeHolder<VORNKelBRepContainer>(kind, data, delete_callback);
}

void VORNKelPartImportResult::SetRelatedReference(const VORNKelInputPSReferenceImpl* reference) {
  reference_ = vornkel::WeakLink(reference);
}

VORNIPCOutStream& operator<<(VORNIPCOutStream& out, const VORNKelPartImportResult& result) {
  // Each field is optional on the wire, but a result always has all six.
  out << true << *result.GetPMIDataImpl();
  out << true << *result.GetMiscDataImpl();
  out << true << *result.GetMappingDataImpl();
  out << true << *result.GetMfgDataImpl();
  out << true << *result.GetEntityDataImpl();
  return out << true << result.GetLogFilePath()->GetManagedString();
}

VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelPartImportResult& result) {
  ReadStore(in, result.pmi_);
  ReadStore(in, result.misc_);
  ReadStore(in, result.mapping_);
  ReadStore(in, result.manufacturing_);
  ReadStore(in, result.entities_);

  StreamHasValue<VORNString> log_file_path;
  in >> log_file_path;
  if (log_file_path) result.log_file_path_ = VORNMakeHolder<VORNKelString>(*log_file_path);
  return in;
}
