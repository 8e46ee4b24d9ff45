#pragma once

#include <VORNBase/UseCounted.h>
#include <VORNKel/Export.h>
#include <VORNKel/PMIAnnotationSet.h>

class VORNKelPMIDataImpl;

/// The handle through which a host reads a PMI store. Copies share the store and keep it alive. A
/// handle without a store reads as an empty one.
class VORNKEL_API VORNKelPMIData : public VORNUseCounted {
 public:
  VORNKelPMIData() = default;
  explicit VORNKelPMIData(VORNKelPMIDataImpl* store);

  VORNKelPMIAnnotationSetDataIter GetSetIterator() const;
  /// The annotations of all views; the targets that datums own do not count.
  int GetAnnotationTotalCount() const;

 private:
  VORNUseCountedHolder<VORNKelPMIDataImpl> store_;
};
