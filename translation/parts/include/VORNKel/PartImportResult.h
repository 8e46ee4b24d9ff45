#pragma once

#include <VORNBase/UseCounted.h>
#include <VORNKel/BRepContainer.h>
#include <VORNKel/Export.h>
#include <VORNKel/WeakLink.h>

class VORNIPCInStream;
class VORNIPCOutStream;
class VORNKelEntityDataImpl;
class VORNKelInputPSReferenceImpl;
class VORNKelMappingDataImpl;
class VORNKelMfgDataImpl;
class VORNKelMiscDataImpl;
class VORNKelPMIDataImpl;
class VORNKelString;

/// Everything that the import of one part produced. Copies share the stores and the bodies.
class VORNKEL_API VORNKelPartImportResult : public VORNUseCounted {
 public:
  /// Empty stores, an empty log path and no bodies.
  VORNKelPartImportResult();

  /// The stores, never null. Each is handed out attached to the result's bodies, and keeps them
  /// alive if it is held beyond the result.
  VORNKelPMIDataImpl* GetPMIDataImpl() const;
  VORNKelMiscDataImpl* GetMiscDataImpl() const;
  VORNKelMappingDataImpl* GetMappingDataImpl() const;
  VORNKelMfgDataImpl* GetMfgDataImpl() const;
  VORNKelEntityDataImpl* GetEntityDataImpl() const;

  /// The path of the part's log, for the importer to fill and the host to read; never null.
  VORNKelString* GetLogFilePath() const { return log_file_path_.get(); }

  /// Takes the bodies over, in place of any earlier ones; see `VORNKelBRepContainer`.
  void SetImportedBrepContainer(int kind, void* data,
                                VORNKelBRepContainer::DeleteCallBack delete_callback);

  /// The reference whose part this is; may be null. The result may outlive it.
  void SetRelatedReference(const VORNKelInputPSReferenceImpl* reference);

 private:
  friend VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream&, VORNKelPartImportResult&);

  template <class Store>
  Store* Attached(const VORNUseCountedHolder<Store>& store) const;

  VORNUseCountedHolder<VORNKelPMIDataImpl> pmi_;
  VORNUseCountedHolder<VORNKelMiscDataImpl> misc_;
  VORNUseCountedHolder<VORNKelMappingDataImpl> mapping_;
  VORNUseCountedHolder<VORNKelMfgDataImpl> manufacturing_;
  VORNUseCountedHolder<VORNKelEntityDataImpl> entities_;
  VORNUseCountedHolder<VORNKelBRepContainer> container_;
  VORNUseCountedHolder<VORNKelString> log_file_path_;
  vornkel::WeakLink<const VORNKelInputPSReferenceImpl> reference_;
};

/// The five stores and the log's path. The bodies travel apart, in a file of the modeler's.
VORNKEL_API VORNIPCOutStream& operator<<(VORNIPCOutStream& out,
                                         const VORNKelPartImportResult& result);
/// Replaces what the record holds, and keeps the rest.
VORNKEL_API VORNIPCInStream& operator>>(VORNIPCInStream& in, VORNKelPartImportResult& result);
